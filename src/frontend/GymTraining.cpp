/*
 * Sells training for stamina, defence and strength in steps of 10, as long as the value is below
 * 90. row gathers a skill's value, labels and bars into one Row, which showRow uses to fill the
 * screen and buyStep to carry out a purchase. A purchase raises the value, stores it, takes the
 * coins and then refreshes the widgets; a refused one goes to the coin dialog.
 */
#include "frontend/GymTraining.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/NumberText.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "state/itemsPriceMenu.hpp"

namespace {
constexpr float kTrainingLimit = 90.0f;
constexpr float kStep = 10.0f;

// The price label sits directly under its button, so destroying the parent removes both.
void destroyBuyButton(platform::Label* priceLabel) {
    if (!priceLabel) return;
    if (platform::GameObject* button = priceLabel->gameObject()->parentObject()) platform::destroy(button);
}
} // namespace

// The index is one past the value's tens: 0 reads entry 1 and 35 reads entry 4. The clamp keeps it
// within the table, whose last entry serves all higher values, and needs at least one entry to
// work.
int GymTraining::priceFor(float value) {
    const auto& table = itemsPriceMenu::playerGymUpgradeLevel;
    const int index = std::clamp(static_cast<int>(std::floor(value / 10.0f)) + 1, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)];
}

// Row holds the address of the GameConstants value, not a copy, so writing through it changes the
// shared skill value. Widget pointers may be null, and the users of a Row test them before use.
GymTraining::Row GymTraining::row(Skill skill) {
    switch (skill) {
    case Skill::Stamina:
        return {&GameConstants::PLAYER_STAMINA_VALUE, player_current_staminaValue.get(), buyStaminaLabel.get(),
                currentStamina.get(), nextStamina.get(), 0.4f};
    case Skill::Defence:
        return {&GameConstants::PLAYER_DEFENCE_VALUE, player_current_defenseValue.get(), buyDefenceLabel.get(),
                currentDefense.get(), nextDefense.get(), 0.4f};
    // Strength leaves the switch for the return below, which gives the function a result on every
    // path.
    case Skill::Strength: break;
    }
    return {&GameConstants::PLAYER_STRENGTH_VALUE, player_current_strengthValue.get(), buyStrengthLabel.get(),
            currentStrength.get(), nextStrength.get(), 0.3f};
}

void GymTraining::showRow(const Row& r) {
    const float v = *r.value;
    if (r.valueLabel) r.valueLabel->setText(NumberText::general(v));
    // Bars run from 0 to 1: a value of 40 shows 0.4 now and 0.5 as the next step.
    if (r.current) r.current->setValue(v / 100.0f);
    // At the limit there is nothing left to buy, so the button goes, and the return keeps the code
    // below from writing to its price label.
    if (v >= kTrainingLimit) {
        destroyBuyButton(r.priceLabel);
        return;
    }
    if (r.next) r.next->setValue(v / 100.0f + 0.1f);
    if (r.priceLabel) r.priceLabel->setText(std::to_string(priceFor(v)));
}

void GymTraining::showRows() {
    for (Skill s : {Skill::Stamina, Skill::Defence, Skill::Strength}) showRow(row(s));
}

void GymTraining::buyStep(Skill skill) {
    const Row r = row(skill);
    const float v = *r.value;
    const int price = priceFor(v);
    const int balance = GameConstants::getCoins();
    if (!(v < kTrainingLimit && balance >= price)) {
        difference = price - balance;
        insufficientAmountPopUp();
        return;
    }
    *r.value = v + kStep;
    storeRaise(skill, *r.value);
    GameConstants::updateCoins(balance - price);
    if (*r.value >= kTrainingLimit) destroyBuyButton(r.priceLabel);
    if (r.valueLabel) {
        platform::GameObject* label = r.valueLabel->gameObject();
        // The label shrinks from zero and pops to full size after popDelay. Both tweens ignore the
        // time scale, so they also run while the game is frozen.
        platform::Tween::scaleFrom(label, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.3}, {"easetype", "easeOutBounce"},
                                           {"ignoretimescale", true}});
        platform::Tween::scaleTo(label, {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.3}, {"easetype", "easeOutBounce"},
                                         {"ignoretimescale", true}, {"delay", r.popDelay}});
        r.valueLabel->setText(NumberText::general(*r.value));
    }
    if (r.current) r.current->setValue(*r.value / 100.0f);
    updateCoins();
    // The next bar still holds the target from before this purchase. Going from 70 to 80 it reads
    // 0.8 and moves to 0.9; going from 80 to 90 it already reads about 0.9, so it stays and the
    // price label, whose button was just destroyed, is left alone.
    if (r.next && r.next->value() < 0.9f) {
        r.next->setValue(*r.value / 100.0f + 0.1f);
        if (r.priceLabel) r.priceLabel->setText(std::to_string(priceFor(*r.value)));
    }
}

void GymTraining::insufficientAmountPopUp() {
    // The amount, the handler and the text are static data of other classes and are set before the
    // dialog is created, so they are in place from its first moment.
    GameConstants::neededCoins = difference;
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(this, &GymTraining::AlertDialogConfirmButtonClicked);
    InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
    AlertDialogManager::enableCloseButton = true;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the gym's coin dialog")) {
        platform::instantiate(prefabs->InsufficientAmountDialogue);
    }
}

void GymTraining::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    // Undoes the add made in insufficientAmountPopUp, so that a later confirmation does not call
    // this object again for the same dialog.
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &GymTraining::AlertDialogConfirmButtonClicked);
}

const platform::MethodTable& GymTraining::methods() const {
    static const auto table = platform::MethodTable::of<GymTraining>({
        {"increaseStaminaButton", &GymTraining::increaseStaminaButton},
        {"increaseDefenceButton", &GymTraining::increaseDefenceButton},
        {"increaseStrengthButton", &GymTraining::increaseStrengthButton},
        {"insufficientAmountPopUp", &GymTraining::insufficientAmountPopUp},
        {"AlertDialogConfirmButtonClicked", &GymTraining::AlertDialogConfirmButtonClicked},
    });
    return table;
}
