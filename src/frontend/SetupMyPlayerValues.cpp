/*
 * Fills a panel's labels, texts and bars from values held in GameConstants. Start and
 * LoadGymValues both reload those values, then run showValues and showWinPercentage, with a flag
 * that picks the number format. While the panel is enabled it also listens for name changes and
 * rewrites the name alone. The static share lets other code reach one panel through current, and
 * the two button handlers set the menu sub-state before they create the next screen and close this
 * one.
 */
#include "frontend/SetupMyPlayerValues.hpp"

#include "frontend/HeaderMenuListener.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Text.hpp"
#include "screens/NumberText.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PrefabsContainer.hpp"

platform::Ref<SetupMyPlayerValues> SetupMyPlayerValues::share;

void SetupMyPlayerValues::resetStatics() { share.reset(); }

namespace {
const bool registered = platform::Statics::add(&SetupMyPlayerValues::resetStatics);

void setBar(const platform::Ref<platform::ProgressBar>& bar, float value) {
    if (platform::ProgressBar* b = bar.get()) b->setValue(value);
}
} // namespace

SetupMyPlayerValues* SetupMyPlayerValues::current(const char* caller) {
    if (!share) {
        // The search runs only when share is empty, and its result is kept, so later calls skip it
        // while that panel lives.
        if (auto* panel = platform::GameObject::findObjectOfType<SetupMyPlayerValues>()) share = panel;
    }
    if (!share) {
        platform::Log::warning(std::string("There is no wrestler stats panel to refresh: ") + caller + " skips it");
    }
    // Still null when the search found nothing, so callers test the result before using it.
    return share.get();
}

void SetupMyPlayerValues::Awake() {
    if (!share) share = this;
}

void SetupMyPlayerValues::Start() {
    // Repeats the test from Awake, because the panel that held the slot then may be gone by now.
    if (!share) share = this;
    // Has to come before showValues, which reads the PLAYER_ values as they stand and loads
    // nothing itself.
    GameConstants::LoadAllGymValues();
    if (platform::Label* label = playerName.get()) label->setText("" + GameConstants::getPlayerName());
    if (platform::Text* text = _playerName.get()) text->setText(GameConstants::getPlayerName());
    showValues(false);
    showWinPercentage();
}

void SetupMyPlayerValues::LoadGymValues() {
    GameConstants::LoadAllGymValues();
    showValues(true);
    showWinPercentage();
}

void SetupMyPlayerValues::showValues(bool general) {
    const auto write = [general](float v) { return general ? NumberText::general(v) : NumberText::noDecimals(v); };
    const float stamina = GameConstants::PLAYER_STAMINA_VALUE;
    const float defence = GameConstants::PLAYER_DEFENCE_VALUE;
    const float strength = GameConstants::PLAYER_STRENGTH_VALUE;
    // The values run on a scale of 100 and the bars on a scale of 1: a stamina of 65 fills 0.65 of
    // the bar, while the number beside it is written undivided. Nothing is clamped here.
    setBar(PlayerStamina, stamina / 100.0f);
    if (platform::Image* fill = _PlayerStamina.get()) fill->setFillAmount(stamina / 100.0f);
    if (platform::Label* label = PlayerStaminaVal.get()) label->setText(write(stamina));
    if (platform::Text* text = _playerStaminalVal.get()) text->setText(write(stamina));
    setBar(PlayerDefence, defence / 100.0f);
    if (platform::Label* label = PlayerDefenceVal.get()) label->setText(write(defence));
    if (!general) {
        if (platform::Text* text = _playerDefenceVal.get()) text->setText(write(defence));
    }
    setBar(PlayerStrength, strength / 100.0f);
    if (platform::Label* label = PlayerStrengthVal.get()) label->setText(write(strength));
}

void SetupMyPlayerValues::showWinPercentage() {
    const int played = GameConstants::totalNumberOfMatchesPlayed();
    const int won = GameConstants::totalNumberOfMatchesWon();
    // Keeps the division below from running on zero matches, where 0 / 0 in floats would give NaN
    // for both the label and the bar.
    if (played <= 0) {
        winPercentage = 0.0f;
        setBar(progressSlider, 0.0f);
        if (platform::Label* label = percentageSliderLabel.get()) label->setText(NumberText::noDecimals(0.0f) + "%");
        return;
    }
    // The casts come before the division because integers would drop the fraction: 3 wins in 8
    // matches give 0.375 * 100 = 37.5, and the bar gets 0.375 back.
    winPercentage = static_cast<float>(won) / static_cast<float>(played) * 100.0f;
    if (platform::Label* label = percentageSliderLabel.get()) label->setText(NumberText::noDecimals(winPercentage) + "%");
    setBar(progressSlider, winPercentage / 100.0f);
}

// OnDisable removes the same object and method pair, so the two must stay in step if the handler
// changes.
void SetupMyPlayerValues::OnEnable() { HeaderMenuListener::PlayerNameChanged.add(this, &SetupMyPlayerValues::UpdateName); }

void SetupMyPlayerValues::OnDisable() {
    HeaderMenuListener::PlayerNameChanged.remove(this, &SetupMyPlayerValues::UpdateName);
}

void SetupMyPlayerValues::UpdateName() {
    if (platform::Label* label = playerName.get()) label->setText("" + GameConstants::getPlayerName());
    if (platform::Text* text = _playerName.get()) text->setText(GameConstants::getPlayerName());
}

void SetupMyPlayerValues::playerGymButton() {
    // Set before the line-up is created, so the new screen finds the sub-state and the advice text
    // in place from its first call.
    MenuManager::subState = MenuManager::SubMenuState::VERSUS;
    ManagerConstants::managerAdvice = "you can replace tired player with fresh wrestler";
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the stats panel's line-up")) {
        platform::instantiate(prefabs->PlayerLineUpMenu);
    }
    ScreenHandover::closeRoot(*this);
}

void SetupMyPlayerValues::editPlayerButton() {
    MenuManager::subState = MenuManager::SubMenuState::VERSUS;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the stats panel's carousel")) {
        platform::instantiate(prefabs->PlayerSelectionMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& SetupMyPlayerValues::methods() const {
    // Built once, on the first call, and shared by every panel.
    static const auto table = platform::MethodTable::of<SetupMyPlayerValues>({
        {"LoadGymValues", &SetupMyPlayerValues::LoadGymValues},
        {"UpdateName", &SetupMyPlayerValues::UpdateName},
        {"playerGymButton", &SetupMyPlayerValues::playerGymButton},
        {"editPlayerButton", &SetupMyPlayerValues::editPlayerButton},
    });
    return table;
}
