/*
 * Reads the match state from GameConstants and LevelManager each frame and writes it to widgets,
 * whose references are checked before use because they may be unset. Start and OnEnable fill what
 * seldom changes and Update the rest, while the life bars follow on a slower repeating call that
 * reads the static copies Update makes. The pin count is a chain of delayed calls by name, from
 * StartCountdown to StartPin to StopCountdown, with countPinTime as the flag Update watches. A
 * refill opens its panel and stops time, then either a purchase or the continue button closes it
 * and lets time run.
 */
#include "match/HUDMenu.hpp"

#include "match/MatchHooks.hpp"
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "match/LevelManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenScale.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/NumberText.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<HUDMenu> HUDMenu::Share;
float HUDMenu::eLife = 0.0f;
float HUDMenu::pLife = 0.0f;
float HUDMenu::eStamina = 0.0f;
float HUDMenu::pStamina = 0.0f;

void HUDMenu::resetStatics() {
    Share.reset();
    eLife = pLife = eStamina = pStamina = 0.0f;
}

namespace {
// Initializing this constant is what hands resetStatics to the platform; its value is not read.
const bool registered = platform::Statics::add(&HUDMenu::resetStatics);

// An empty meter needs about 250 such steps to fill: a little over 4 s at 60 frames a second, over
// 8 s at 30.
constexpr float kComboGrowth = 0.004f; // per frame, not per second

void show(const platform::Ref<GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

void fill(const platform::Ref<platform::Sprite>& s, float amount) {
    if (s) s->setFillAmount(amount);
}

void text(const platform::Ref<platform::Label>& l, std::string_view t) {
    // A label that already shows the text keeps it (the HUD writes its labels every frame).
    if (platform::Label* label = l.get(); label && label->text() != t) label->setText(std::string(t));
}

// A number as std::to_string writes it, with an optional tail, built without the heap.
class Number {
public:
    // A 64-bit number takes at most 20 characters with its sign, so kDigits always leaves enough
    // room.
    explicit Number(long long value) { end_ = std::to_chars(buffer_, buffer_ + kDigits, value).ptr; }
    // Appends at end_ and returns the object, so a call can follow another: 2 with the tail " /"
    // and the value 3 reads "2 /3". The tail is copied as it is and must fit, with the number
    // after it, in what is left of the 56 bytes.
    Number& then(std::string_view tail, long long value) {
        for (char c : tail) *end_++ = c;
        end_ = std::to_chars(end_, buffer_ + sizeof buffer_, value).ptr;
        return *this;
    }
    // The view points into this object's buffer and must not outlive it; a temporary Number passed
    // straight to text() lives until that call ends.
    operator std::string_view() const { return {buffer_, static_cast<std::size_t>(end_ - buffer_)}; }

private:
    static constexpr std::size_t kDigits = 24;
    char buffer_[2 * kDigits + 8];
    char* end_ = buffer_;
};

// The face picture of a wrestler by its entry in the registry's face list. An entry outside
// the list (a stored wrestler 0 gives entry -1) takes the nearest one, with a log line.
std::string faceAt(int entry, const char* whose) {
    PrefabsContainer* prefabs = PrefabsContainer::instance.get();
    if (!prefabs || prefabs->playerAvatars.empty()) {
        Log::warning(std::string("HUDMenu: no face pictures for ") + whose);
        // An empty name tells the callers to leave the picture as it is.
        return {};
    }
    const int last = static_cast<int>(prefabs->playerAvatars.size()) - 1;
    if (entry < 0 || entry > last) {
        Log::warning(std::string("HUDMenu: face ") + std::to_string(entry) + " of " + whose + " is not in the list of " +
                     std::to_string(last + 1) + ": the nearest is shown");
        // In a list of 8, entry -1 becomes 0 and entry 12 becomes 7.
        entry = entry < 0 ? 0 : last;
    }
    return prefabs->playerAvatars[static_cast<std::size_t>(entry)];
}

void setFace(const platform::Ref<platform::Sprite>& s, int entry, const char* whose) {
    if (!s) return;
    const std::string face = faceAt(entry, whose);
    if (!face.empty()) s->setSpriteName(face);
}

// Null when the button has no such child or the child no sprite; the callers then skip that
// picture.
platform::Sprite* childSprite(GameObject& button, int child) {
    platform::Transform* c = button.transform()->child(child);
    return c ? c->gameObject()->getComponent<platform::Sprite>() : nullptr;
}

// An entry outside the five stored lives counts as 0, which draws an empty life image.
float memberLife(const std::array<float, 5>& lives, int entry) {
    if (entry < 0 || entry >= static_cast<int>(lives.size())) return 0.0f;
    return lives[static_cast<std::size_t>(entry)];
}
} // namespace

void HUDMenu::Awake() {
    Share = this;
    GameConstants::playerComboStamina = 0.0f;
}

void HUDMenu::OnEnable() {
    setBench();
    ShowJoystick();
}

void HUDMenu::OnDisable() { HideJoystick(); }

void HUDMenu::setBench() {
    for (int k = 0; k < GameConstants::TotalPlayers; ++k) {
        // The first missing button ends the loop instead of being skipped, so the buttons after it
        // are not set up and one call logs at most one such warning.
        if (k >= static_cast<int>(enemySubButtons.size()) || !enemySubButtons[static_cast<std::size_t>(k)]) {
            Log::warning("HUDMenu: no bench button for opponent " + std::to_string(k));
            break;
        }
        GameObject& button = *enemySubButtons[static_cast<std::size_t>(k)];
        if (platform::Sprite* face = childSprite(button, 1)) {
            const std::string picture = faceAt(GameConstants::GetSelectedEnemy(k), "the opponent's bench");
            if (!picture.empty()) face->setSpriteName(picture);
        }
        // Lives run to 100 and fill amounts to 1: a life of 45 fills 0.45.
        if (platform::Sprite* life = childSprite(button, 2)) life->setFillAmount(memberLife(GameConstants::Enemies_Life, k) / 100.0f);
    }
    if (GameConstants::TotalPlayers <= 1) show(enemySubstituteButton, false);
}

void HUDMenu::Start() {
    show(totalCoinsWidget, false);
    show(continueButtonWidget, false);
    show(weaponArrow, false);
    text(playerNameLabel, GameConstants::getPlayerName());
    // The stored player number counts from 1 and the face list from 0, hence the -1; the
    // opponent's number already serves as a list entry.
    setFace(ownFace1, GameConstants::GetSelectedPlayer(0) - 1, "the player");
    const int opponent = GameConstants::GetSelectedEnemy(0);
    setFace(oppFace1, opponent, "the opponent");
    text(enemyNameLabel, ControllerScript::getPlayerNameInt(ControllerScript::team2));
    // The first Update replaces the stamina values set here; the life bars stay full until
    // updateFightersLife first runs.
    fill(enemyLifeBar, 1.0f);
    fill(playerLifeBar, 1.0f);
    fill(enemySBar, 1.0f);
    fill(playerSBar, 1.0f);
}

void HUDMenu::Update() {
    // Without a LevelManager the round and clock labels keep their text, and the rest of the frame
    // still runs.
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm) {
        Number round(lm->currentRound);
        if (GameConstants::mode != GameConstants::GameMode::SUDDEN_DEATH) round.then(" /", LevelManager::roundsPerGame);
        text(roundNumberHUDLabel, round);
        text(RoundTime, Number(lm->currentSecond));
    }
    text(playerComboRemaining, Number(static_cast<long long>(GameConstants::SelectedCombos.size())));
    if (lm && lm->currentSecond != 0 && GameConstants::playerStamina < 50.0f && playerHeart) {
        if (auto* pulse = playerHeart->getComponent<platform::TweenScale>()) pulse->setEnabled(true);
    }

    eLife = GameConstants::enemyLife;
    pLife = GameConstants::playerLife;
    eStamina = GameConstants::enemyStamina;
    pStamina = GameConstants::playerStamina;
    fill(enemySBar, eStamina / 100.0f);
    fill(playerSBar, pStamina / 100.0f);

    fill(playerComboCircle, GameConstants::playerComboStamina);
    fill(playerComboBar, GameConstants::playerComboStamina);
    // The meter grows until the bar itself reports full; when no bar is set, the stored value
    // decides.
    const float shown = playerComboBar ? playerComboBar->fillAmount() : GameConstants::playerComboStamina;
    if (shown < 1.0f) {
        // Leaves Update altogether, so while time stands still and the meter is not full, the
        // weapon arrow and the pin count below are not touched either.
        if (platform::Time::timeScale() == 0.0f) return;
        GameConstants::playerComboStamina += kComboGrowth;
        // Drawn again so that this frame already shows the step.
        fill(playerComboCircle, GameConstants::playerComboStamina);
        fill(playerComboBar, GameConstants::playerComboStamina);
    }

    // Asked every frame, but it starts the repeat only when none is pending; the life bars then
    // refresh twice a second.
    if (!isInvoking("updateFightersLife")) invokeRepeating("updateFightersLife", 0.5f, 0.5f);

    show(weaponArrow, GameConstants::canAttackWithWeapon);

    if (countPinTime) {
        if (pinCounter) pinCounter->gameObject()->setActive(true);
        countTime += platform::Time::deltaTime();
        // Rounding up turns the elapsed time into the number called: 0.4 s shows 1, 1.2 s shows 2
        // and 2.9 s shows 3.
        const int shownCount = static_cast<int>(std::ceil(countTime));
        // Entered once per new number, not once per frame; otherwise every frame of a count would
        // schedule another delayed call.
        if (shownCount != lastCount) {
            lastCount = shownCount;
            if (lastCount <= 2) invoke("changeRefereeSprite", 0.2f);
        }
        if (countTime < 4.0f) text(pinCounter, Number(shownCount));
    } else {
        if (pinCounter) pinCounter->gameObject()->setActive(false);
        // Cleared while no count runs, so the next one begins at 0 again.
        countTime = 0.0f;
    }
}

void HUDMenu::OnDestroy() {
    // The driver removes the HUD at the moment the count ends: the count still closes with
    // its bell.
    if (countPinTime && !called) StopCountdown();
}

void HUDMenu::HideJoystick() {
    if (joystick) joystick->setActive(false);
}

void HUDMenu::ShowJoystick() {
    if (joystick) joystick->setActive(true);
}

void HUDMenu::UpdateEnemySubs() {
    // Both numbers count from 1 and the lists from 0. The incoming wrestler's button takes the
    // face and life of the one going out: with substitute 3 and active 1, button 2 shows member 0
    // and the large face shows member 2. That is why this must run before the two numbers swap;
    // afterwards it would draw the old line-up.
    const int incoming = GameConstants::Enemy_SelectedSubstitute - 1;
    const int outgoing = GameConstants::Enemy_CurrentActive - 1;
    if (incoming < 0 || incoming >= static_cast<int>(enemySubButtons.size()) || !enemySubButtons[static_cast<std::size_t>(incoming)]) {
        Log::warning("HUDMenu: no bench button for the opponent's substitute " + std::to_string(incoming + 1));
    } else {
        GameObject& button = *enemySubButtons[static_cast<std::size_t>(incoming)];
        if (platform::Sprite* face = childSprite(button, 1)) {
            const std::string picture = faceAt(GameConstants::GetSelectedEnemy(outgoing), "the opponent's bench");
            if (!picture.empty()) face->setSpriteName(picture);
        }
        if (platform::Sprite* life = childSprite(button, 0)) life->setFillAmount(memberLife(GameConstants::Enemies_Life, outgoing) / 100.0f);
    }
    // Stands outside the branch, so the large face is updated even when the bench button is
    // missing.
    setFace(oppFace1, GameConstants::GetSelectedEnemy(incoming), "the opponent");
}

// ---- Pin count ------------------------------------------------------------------------------

void HUDMenu::StartCountdown() {
    ++countdownsStarted;
    // The match camera orbits the pinned wrestlers, when the main camera carries it.
    if (GameObject* camera = GameObject::findWithTag("MainCamera")) {
        camera->sendMessage("enableTweenerOnTargets", {}, platform::MessageOptions::DontRequireReceiver);
    }
    // The action buttons and the joystick go at once, without waiting for the count to show.
    if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) show(panel->ActionButtons, false);
    HideJoystick();
    // With the 3 s that StartPin adds, the bell rings about 5 s after this call.
    invoke("StartPin", 2.0f);
}

void HUDMenu::StartPin() {
    countPinTime = true;
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playPinSoundClip();
    invoke("StopCountdown", 3.0f);
}

void HUDMenu::StopCountdown() {
    // Both the delayed call and OnDestroy can end the count; the flag lets only the first of them
    // ring.
    if (!called) {
        if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playBellSoundClip();
        called = true;
    }
    countPinTime = false;
}

void HUDMenu::changeRefereeSprite() {}

void HUDMenu::updateFightersLife() {
    fill(enemyLifeBar, eLife / 100.0f);
    fill(playerLifeBar, pLife / 100.0f);
}

// Grows the label to full size in 0.7 s; the tween then calls hideTimesUpLabel by name on this
// object.
void HUDMenu::playTimesUpAnimation() {
    if (!roundUpLabel) return;
    roundUpLabel->setActive(true);
    platform::Tween::scaleTo(roundUpLabel.get(), {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.7}, {"oncomplete", "hideTimesUpLabel"},
                                                  {"oncompletetarget", gameObject()}});
}

void HUDMenu::hideTimesUpLabel() {
    if (!roundUpLabel) return;
    roundUpLabel->setActive(false);
    platform::Tween::scaleTo(roundUpLabel.get(), {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.1}, {"delay", 0.5}});
}

// ---- Combo shop and refills -------------------------------------------------------------------

void HUDMenu::ComboSelectionMenu() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop")) platform::instantiate(prefabs->ComboSelectionMenu);
    MatchHooks::setMenuState(MenuStates::MenuState::COMBO_SELECTION);
    MatchHooks::setMenuSubState(MenuStates::SubMenuState::GAME);
    // The freeze outlasts this call and holds until something sets the time scale again.
    platform::Time::setTimeScale(0.0f);
}

void HUDMenu::openPanel(const platform::Ref<GameObject>& panel) {
    show(totalCoinsWidget, true);
    // The balance may have changed while the widget was hidden, so the label is written anew at
    // each opening.
    updateCoins();
    show(continueButtonWidget, true);
    platform::Time::setTimeScale(0.0f);
    if (panel) {
        // The time scale has just become 0: without ignoretimescale the panel would never slide
        // in.
        platform::Tween::moveTo(panel.get(), {{"x", kPanelOpenX}, {"y", 0}, {"z", 0}, {"islocal", true}, {"time", 1},
                                              {"easetype", "easeOutBounce"}, {"ignoretimescale", true}});
    }
}

// The buy buttons call this while time still stands and continueButton after it runs again;
// ignoring the time scale gives the same slide in both cases.
void HUDMenu::closePanel(const platform::Ref<GameObject>& panel) {
    if (!panel) return;
    platform::Tween::moveTo(panel.get(), {{"x", kPanelClosedX}, {"y", 0}, {"z", 0}, {"islocal", true}, {"delay", 0.01},
                                          {"time", 1}, {"easetype", "easeOutBounce"}, {"ignoretimescale", true}});
}

// A balance equal to the price is enough. With 30 coins and a price of 50, neededCoins becomes 20
// and nothing is taken; with 80 coins the new balance is 30.
bool HUDMenu::pay(int price) {
    const int balance = GameConstants::getCoins();
    if (balance < price) {
        // The text and the missing amount are set before the dialog is created, so they are there
        // from its first moment.
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        GameConstants::neededCoins = price - balance;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the not-enough-coins dialog")) {
            platform::instantiate(prefabs->InsufficientAmountDialogue);
        }
        return false;
    }
    GameConstants::updateCoins(balance - price);
    return true;
}

void HUDMenu::energyGainButtonClicked() {
    // An open panel holds the time scale at 0, so this check also keeps a second one from opening
    // over it. The refill is offered only below 30 life.
    if (platform::Time::timeScale() == 0.0f || GameConstants::playerLife >= 30.0f) return;
    // Hidden while the life panel is open; energyBuyButton and continueButton bring it back.
    show(staminaGainBtn, false);
    openPanel(energyWidget);
}

void HUDMenu::energyBuyButton() {
    // A refused payment leaves the panel open and the match frozen, so the player can still buy or
    // continue.
    if (!pay(GameConstants::neededCoinsToBuyEnergy)) return;
    // Only marks the refill as granted; the life value itself is not changed here.
    GameConstants::canGetEnergy = true;
    show(continueButtonWidget, false);
    closePanel(energyWidget);
    platform::Time::setTimeScale(1.0f);
    show(staminaGainBtn, true);
    show(totalCoinsWidget, false);
    updateCoins();
}

void HUDMenu::staminaGainButtonClicked() {
    // Logged ahead of the check, so refused clicks show up too.
    Log::info("Stamina b4: " + NumberText::plain(GameConstants::playerStamina));
    if (platform::Time::timeScale() == 0.0f || GameConstants::playerStamina >= 50.0f) return;
    openPanel(staminaWidget);
}

// Takes the same steps as the life refill except for staminaGainBtn, which opening this panel did
// not hide.
void HUDMenu::staminaBuyButton() {
    if (!pay(GameConstants::neededCoinsToBuyStamina)) return;
    GameConstants::canGetStamina = true;
    show(continueButtonWidget, false);
    closePanel(staminaWidget);
    platform::Time::setTimeScale(1.0f);
    show(totalCoinsWidget, false);
    updateCoins();
}

// Closes without buying. Which panel is open is not recorded, so both are sent to the closed
// position; the one already there has no way to go.
void HUDMenu::continueButton() {
    show(totalCoinsWidget, false);
    updateCoins();
    platform::Time::setTimeScale(1.0f);
    closePanel(staminaWidget);
    closePanel(energyWidget);
    show(continueButtonWidget, false);
    show(staminaGainBtn, true);
}

void HUDMenu::energyButton() { GameConstants::playerLife += 5.0f; }

void HUDMenu::staminaButton() { GameConstants::playerLife -= 5.0f; }

void HUDMenu::updateCoins() { text(totalCoinsLabel, std::to_string(GameConstants::getCoins())); }

// The names given to invoke, invokeRepeating and the tween callbacks are plain strings that the
// compiler cannot check against this table, so a renamed method needs its entry and those strings
// changed together. The table is built on the first call and shared by all HUDs.
const platform::MethodTable& HUDMenu::methods() const {
    static const auto table = platform::MethodTable::of<HUDMenu>({
        {"ShowJoystick", &HUDMenu::ShowJoystick},
        {"HideJoystick", &HUDMenu::HideJoystick},
        {"UpdateEnemySubs", &HUDMenu::UpdateEnemySubs},
        {"StartCountdown", &HUDMenu::StartCountdown},
        {"StartPin", &HUDMenu::StartPin},
        {"StopCountdown", &HUDMenu::StopCountdown},
        {"changeRefereeSprite", &HUDMenu::changeRefereeSprite},
        {"updateFightersLife", &HUDMenu::updateFightersLife},
        {"playTimesUpAnimation", &HUDMenu::playTimesUpAnimation},
        {"hideTimesUpLabel", &HUDMenu::hideTimesUpLabel},
        {"ComboSelectionMenu", &HUDMenu::ComboSelectionMenu},
        {"energyGainButtonClicked", &HUDMenu::energyGainButtonClicked},
        {"energyBuyButton", &HUDMenu::energyBuyButton},
        {"staminaGainButtonClicked", &HUDMenu::staminaGainButtonClicked},
        {"staminaBuyButton", &HUDMenu::staminaBuyButton},
        {"continueButton", &HUDMenu::continueButton},
        {"energyButton", &HUDMenu::energyButton},
        {"staminaButton", &HUDMenu::staminaButton},
        {"updateCoins", &HUDMenu::updateCoins},
    });
    return table;
}
