/*
 * Edits a name, an age bracket and a team, and stores them only when okBtnClicked accepts the
 * input. Start loads the stored values into the widgets. The arrows move indexOfTeam1, and
 * showTeam copies it to ControllerScript::team1 at once, while GameConstants::mySelectedTeam keeps
 * the saved team until OK. Awake notes the screens lying underneath, and handOver destroys them
 * along with this one after the next screen has been created.
 */
#include "frontend/UserProfileData.hpp"

#include "frontend/MainMenuListener.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
// Full screens stand on panels of depth 1 to 4, under the header (5) and the dialogs (20).
constexpr int kLowestScreenDepth = 1;
constexpr int kHeaderDepth = 5;

// A toggle that is not assigned counts as off.
bool on(const platform::Ref<platform::Toggle>& toggle) { return toggle && toggle->value(); }
} // namespace

void UserProfileData::Awake() {
    platform::GameObject* own = transform()->root()->gameObject();
    for (platform::Panel* panel : platform::GameObject::findObjectsOfType<platform::Panel>()) {
        platform::GameObject* root = panel->transform()->root()->gameObject();
        // Skips this screen's own panels, and panels nested inside another screen, so that only a
        // panel on the root object itself speaks for its screen.
        if (root == own || panel->gameObject() != root) continue;
        if (panel->depth() >= kLowestScreenDepth && panel->depth() < kHeaderDepth) screensBelow_.emplace_back(root);
    }
}

void UserProfileData::Start() {
    // Must run first: the lines below copy mySelectedTeam into the shown team and the arrow
    // position.
    GameConstants::loadMySelectedTeam();
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    const auto teams = ControllerScript::getArrayOfTeams();
    arrayOfTeamLogo.assign(teams.begin(), teams.end());
    indexOfTeam1 = GameConstants::mySelectedTeam;
    if (platform::Sprite* logo = team1Logo.get()) logo->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team1));
    if (platform::Label* teamName = team1Name.get()) teamName->setText(ControllerScript::getTeamNameInt(ControllerScript::team1));
    // The default separates two cases. A key that was never stored gives "You" and the close
    // button stays; a name stored as empty removes the button and leaves the fields as the
    // template has them.
    const std::string stored = platform::PlayerPrefs::getString("playerName", "You");
    if (stored.empty()) {
        platform::destroy(closeBtn);
        return;
    }
    if (platform::Label* label = nameLabel.get()) label->setText(stored);
    const int storedAge = GameConstants::getPlayerAge();
    // Brackets 1 and 2 have their own toggles, and any other stored number falls to the third.
    platform::Toggle* chosen = storedAge == 1 ? option1.get() : storedAge == 2 ? option2.get() : option3.get();
    if (chosen) chosen->setValue(true);
}

void UserProfileData::showTeam(bool bounce) {
    platform::Sprite* logo = team1Logo.get();
    // Set ahead of the logo test, so the choice takes effect even where no logo is assigned.
    ControllerScript::team1 = indexOfTeam1;
    if (platform::Label* teamName = team1Name.get()) teamName->setText(ControllerScript::getTeamNameInt(indexOfTeam1));
    if (!logo) return;
    logo->setSpriteName(ControllerScript::getTeamNameInt(indexOfTeam1));
    // Shrinking to zero first gives the tween something to grow from; at full size it would have
    // no visible effect.
    logo->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    platform::TweenOptions options{{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.05}};
    if (bounce) options.set("easetype", "easeOutBounce");
    platform::Tween::scaleTo(logo->gameObject(), options);
}

// The arrows run over every team, 1 to 30, and wrap at both ends.
void UserProfileData::downArrowClicked() {
    const int count = static_cast<int>(arrayOfTeamLogo.size());
    // Team numbers start at 1, so the count itself is a valid team: with 30 teams, 29 moves to 30,
    // and 30 moves to 1 because 31 > 30.
    indexOfTeam1 = indexOfTeam1 + 1 > count ? 1 : indexOfTeam1 + 1;
    showTeam(false);
}

void UserProfileData::upArrowClicked() {
    const int count = static_cast<int>(arrayOfTeamLogo.size());
    indexOfTeam1 = indexOfTeam1 - 1 <= 0 ? count : indexOfTeam1 - 1;
    showTeam(true);
}

void UserProfileData::setStatus(const std::string& text, bool localized) {
    platform::Label* label = status.get();
    if (!label) {
        platform::Log::warning("UserProfileData on " + gameObject()->name() + " has no status line: " + text);
        return;
    }
    label->setText(text);
    if (localized) {
        // The text just set doubles as the translation key. The reload follows so that it takes in
        // the new key.
        label->setKey(label->text());
        platform::Localization::reload();
    }
}

void UserProfileData::okBtnClicked() {
    // The toggles are tested in order, so the lowest one wins if several are on; 0 means none is.
    age = on(option1) ? 1 : on(option2) ? 2 : on(option3) ? 3 : 0;
    const std::string typed = nameLabel ? nameLabel->text() : std::string();
    // Leaving here keeps the stored values and the selected team as they were.
    if (typed.empty() || age == 0) {
        setStatus("enter all fields", true);
        return;
    }
    name = typed;
    // Compared before the assignment below, while mySelectedTeam still holds the old team;
    // afterwards a new team could not be told from it. A change of age alone resets neither
    // competition.
    if (indexOfTeam1 != GameConstants::mySelectedTeam || name != GameConstants::getPlayerName()) {
        GameConstants::wcQuitAndResetStaticVariables();
        GameConstants::SuddenDeathQuitAndResetStaticVariables();
    }
    GameConstants::mySelectedTeam = indexOfTeam1;
    platform::PlayerPrefs::setString("playerName", name);
    platform::PlayerPrefs::setInt("playerAge", age);
    // The team goes to disk with the name and the age.
    GameConstants::saveMySelectedTeam();
    platform::PlayerPrefs::save();
    setStatus("updated", true);
    ScreenHandover::refreshHeader();

    if (!GameConstants::isItemUnlocked("Tutorial")) {
        handOver("Menus/PlayerCustomizationMenu");
    } else if (MenuManager::state != MenuManager::MenuState::MAIN_MENU) {
        // The two seconds leave "updated" on screen for a while. By then a name is stored, so
        // backButtonClicked passes its own check and hands over.
        invoke("backButtonClicked", 2.0f);
    } else if (platform::GameObject::findObjectOfType<MainMenuListener>()) {
        // Opened over the main menu: it is still there below.
        ScreenHandover::closeRoot(*this);
    } else if (PrefabsContainer* prefabs = PrefabsContainer::registry("the profile's main menu")) {
        platform::instantiate(prefabs->MainMenuPrefab);
        ScreenHandover::closeRoot(*this);
    }
}

void UserProfileData::backButtonClicked() {
    // Asks storage, not the label, so a name typed but not confirmed with OK does not count.
    if (platform::PlayerPrefs::getString("playerName", "You").empty()) {
        setStatus("Enter all fields", false);
        return;
    }
    handOver("Menus/PlayerCustomizationMenu");
}

void UserProfileData::countryClicked() { handOver("Menus/TeamSelectMenu"); }

void UserProfileData::infoUpdateClicked() { platform::Log::info("Your Info Updated :)"); }

void UserProfileData::handOver(const std::string& path) {
    // Without the next screen the profile stays, so the player is never left without one.
    if (!platform::instantiate(platform::Resources::loadTemplate(path))) return;
    // Reached only after the next screen was created; that screen is not in this list, which Awake
    // filled earlier. Each entry is tested because a screen may have gone since then.
    for (const auto& screen : screensBelow_) {
        if (screen) platform::destroy(screen);
    }
    screensBelow_.clear();
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& UserProfileData::methods() const {
    static const auto table = platform::MethodTable::of<UserProfileData>({
        {"upArrowClicked", &UserProfileData::upArrowClicked},
        {"downArrowClicked", &UserProfileData::downArrowClicked},
        {"okBtnClicked", &UserProfileData::okBtnClicked},
        {"backButtonClicked", &UserProfileData::backButtonClicked},
        {"countryClicked", &UserProfileData::countryClicked},
        {"infoUpdateClicked", &UserProfileData::infoUpdateClicked},
    });
    return table;
}
