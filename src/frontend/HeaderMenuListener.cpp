/*
 * Draws the top bar from the stored game state and turns its taps into screens, ad states or a
 * saved name. Each redraw asks GameConstants for the values again and keeps no copy, so a caller
 * that changes coins, name or wrestlers must store the change before it asks for the redraw.
 * Widgets are reached through references that may be empty, and a missing one is skipped or
 * logged. The method table pairs the handlers with names, such as the "ShowPlayerName" that the
 * main menu sends to the header.
 */
#include "frontend/HeaderMenuListener.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

// One event for all headers: a subscriber is not tied to the header object that raises it, so the
// list is emptied by resetStatics and not by a header going away.
platform::Event<> HeaderMenuListener::PlayerNameChanged;

void HeaderMenuListener::resetStatics() { PlayerNameChanged.clear(); }

namespace {
// The value is never read; initialising it is what registers the reset.
const bool registered = platform::Statics::add(&HeaderMenuListener::resetStatics);

// Half brightness at full alpha: a disabled button looks dimmed, not see-through.
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Wrestler 3 gives "w_3"; the sprite names must follow this pattern.
std::string faceOf(int wrestler) { return "w_" + std::to_string(wrestler); }
} // namespace

void HeaderMenuListener::Start() {
    GameConstants::loadMySelectedTeam();
    // Must follow the load above, which refreshes mySelectedTeam; copied earlier, team1 would get
    // the old selection.
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    updateCoins();
    writeTexts();
}

// The pop needs the coin label, but the texts are written either way, so name and faces still
// refresh on a header without coins.
void HeaderMenuListener::updateCoins() {
    if (platform::Label* coins = coinsLabel.get()) {
        platform::GameObject* label = coins->gameObject();
        ScreenHandover::popIn(label);
        // Brings the label to full size after the pop: it waits 1 second and then bounces for 0.6,
        // so it rests about 1.6 seconds after the call. Ignoring the time scale lets it finish
        // while the game is paused.
        platform::Tween::scaleTo(label, {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.6}, {"easetype", "easeOutBounce"},
                                         {"ignoretimescale", true}, {"delay", 1}});
    }
    writeTexts();
}

// Each widget is optional and written on its own, so one that is missing does not keep the others
// from updating. Only a missing coin label is logged.
void HeaderMenuListener::writeTexts() {
    if (platform::Label* coins = coinsLabel.get()) {
        coins->setText(std::to_string(GameConstants::getCoins()));
    } else {
        platform::Log::warning("HeaderMenuListener on " + name() + " has no coin label");
    }
    if (platform::Label* label = playerName.get()) label->setText(GameConstants::getPlayerName());
    if (platform::Sprite* face = ownFace1.get()) face->setSpriteName(faceOf(GameConstants::GetSelectedPlayer()));
    if (platform::Sprite* face = ownFace2.get()) face->setSpriteName(faceOf(GameConstants::GetSecondaryPlayer()));
}

// Switches the label's parent, not the label, so whatever else sits in the name panel appears and
// disappears with it. A label without a parent counts as having no panel.
void HeaderMenuListener::setNameShown(bool shown) {
    platform::Label* label = playerName.get();
    platform::GameObject* holder = label ? label->gameObject()->parentObject() : nullptr;
    if (!holder) {
        platform::Log::warning("HeaderMenuListener on " + name() + " has no name panel to show or hide");
        return;
    }
    holder->setActive(shown);
}

void HeaderMenuListener::ShowPlayerName() { setNameShown(true); }
void HeaderMenuListener::HidePlayerName() { setNameShown(false); }

// The collider decides whether taps arrive and the colour shows it, so both change together.
// Either component may be absent; the other is still set. The last argument only names the button
// in the log.
void HeaderMenuListener::setButtonUsable(platform::GameObject* button, bool usable, const char* what) {
    if (!button) {
        platform::Log::warning(std::string("The header has no ") + what + " button");
        return;
    }
    if (auto* collider = button->getComponent<platform::TapCollider>()) collider->setEnabled(usable);
    if (auto* widgetButton = button->getComponent<platform::Button>()) {
        widgetButton->setDefaultColor(usable ? platform::Color::white() : kGrey);
    }
}

void HeaderMenuListener::enableHomeButton() { setButtonUsable(homeButton.get(), true, "home"); }
void HeaderMenuListener::disableHomeButton() { setButtonUsable(homeButton.get(), false, "home"); }

// The settings button also carries a rotation tween, which runs only while the button is usable;
// disableSettingButton is the exact counterpart.
void HeaderMenuListener::enableSettingButton() {
    setButtonUsable(settingButon.get(), true, "settings");
    if (platform::GameObject* button = settingButon.get()) {
        if (auto* spin = button->getComponent<platform::TweenRotation>()) spin->setEnabled(true);
    }
}

void HeaderMenuListener::disableSettingButton() {
    setButtonUsable(settingButon.get(), false, "settings");
    if (platform::GameObject* button = settingButon.get()) {
        if (auto* spin = button->getComponent<platform::TweenRotation>()) spin->setEnabled(false);
    }
}

void HeaderMenuListener::homeButtonClicked() {
    // Already on the main menu, a tap must not load the scene again. This relies on other screens
    // setting the state when they open.
    if (MenuManager::state == MenuManager::MenuState::MAIN_MENU) return;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMainMenuScene();
}

// Opens on top of the current screen: nothing is closed and the menu state stays, so the screen
// below is still the current one.
void HeaderMenuListener::settingsButtonClicked() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the header's settings")) {
        platform::instantiate(prefabs->SettingsMenu);
    }
}

void HeaderMenuListener::updateProfileButtonClicked() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the header's profile")) {
        platform::instantiate(prefabs->PlayerProfileMenu);
    }
}

// Only sets the ad state and opens nothing itself; without the UI the state is left alone.
void HeaderMenuListener::moreGamesButtonClicked() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

void HeaderMenuListener::showRewardedVideo() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnRewarded;
}

void HeaderMenuListener::SubmitMyName() {
    platform::Label* label = playerName.get();
    if (!label) {
        platform::Log::warning("HeaderMenuListener on " + name() + " has no name label: the name is kept");
        return;
    }
    if (label->text().empty()) {
        // An empty name would send the next menu start to the profile: the stored one stays.
        platform::Log::warning("An empty name is not taken: the name stays \"" + GameConstants::getPlayerName() + "\"");
        // Puts the stored name back, so the label does not stay blank while the old name is still
        // in force.
        label->setText(GameConstants::getPlayerName());
        return;
    }
    // Saved before the event is raised, so a subscriber that reads the stored name gets the new
    // one.
    platform::PlayerPrefs::setString("playerName", label->text());
    if (PlayerNameChanged.hasSubscribers()) PlayerNameChanged.raise();
}

void HeaderMenuListener::changeMyName() {}

const platform::MethodTable& HeaderMenuListener::methods() const {
    // Built on the first call and shared by all headers. The strings are the lookup names, so
    // renaming a method here must leave its string as the callers spell it.
    static const auto table = platform::MethodTable::of<HeaderMenuListener>({
        {"updateCoins", &HeaderMenuListener::updateCoins},
        {"ShowPlayerName", &HeaderMenuListener::ShowPlayerName},
        {"HidePlayerName", &HeaderMenuListener::HidePlayerName},
        {"enableHomeButton", &HeaderMenuListener::enableHomeButton},
        {"disableHomeButton", &HeaderMenuListener::disableHomeButton},
        {"enableSettingButton", &HeaderMenuListener::enableSettingButton},
        {"disableSettingButton", &HeaderMenuListener::disableSettingButton},
        {"homeButtonClicked", &HeaderMenuListener::homeButtonClicked},
        {"settingsButtonClicked", &HeaderMenuListener::settingsButtonClicked},
        {"updateProfileButtonClicked", &HeaderMenuListener::updateProfileButtonClicked},
        {"moreGamesButtonClicked", &HeaderMenuListener::moreGamesButtonClicked},
        {"showRewardedVideo", &HeaderMenuListener::showRewardedVideo},
        {"SubmitMyName", &HeaderMenuListener::SubmitMyName},
        {"changeMyName", &HeaderMenuListener::changeMyName},
    });
    return table;
}
