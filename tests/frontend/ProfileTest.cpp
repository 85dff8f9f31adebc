// The profile screen: the home-team arrows, OK's checks, what OK stores and resets, and
// where the player goes next.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/HeaderMenuListener.hpp"
#include "frontend/MainMenuListener.hpp"
#include "frontend/UserProfileData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Toggle.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Works the profile screen as it stands over the main menu, or alone when the router opens it for
// an empty stored name. Tests fill in the name and age, press OK, and compare what is shown, what
// is stored and which screen comes next. Preferences that steer the screen, such as "Tutorial",
// are set before OK is pressed, and values the screen shows at its start are stored before it
// opens. A relaunch separates the cases and also drops preferences that were not saved.
class Profile : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The wrestler-choice screen belongs to the squad screens; a stand-in where it is
        // not registered.
        if (!platform::Resources::has<platform::Template>("Menus/PlayerCustomizationMenu")) {
            // Registered under its resource path, while the object made from it bears the short
            // name that exists() looks up. An empty builder will do, since the tests only ask
            // whether the screen stands.
            platform::Resources::add<platform::Template>("Menus/PlayerCustomizationMenu",
                                                         platform::makeTemplate("PlayerCustomizationMenu", [](GameObject&) {}));
        }
    }
    // The profile over the main menu, as the header's profile button opens it.
    void openFromHeader() {
        openMenuScene(State::MAIN_MENU);
        engine->step();
        tap("Header/ProfileButton");
        // One frame after the tap, so that the profile has started before a test reads or changes
        // its fields.
        engine->step();
        ASSERT_TRUE(exists("PlayerProfileMenu"));
    }
    static UserProfileData* profile() { return GameObject::find("PlayerProfileMenu")->getComponent<UserProfileData>(); }
    static std::string status() {
        // The screen may be gone after OK. The substitute text then makes a comparison fail with a
        // readable message instead of using a null object.
        GameObject* line = GameObject::find("PlayerProfileMenu/Status");
        return line ? line->getComponent<platform::Label>()->text() : "(no profile)";
    }
    static std::string flag() {
        return GameObject::find("PlayerProfileMenu/Team/TeamLogo")->getComponent<platform::Sprite>()->spriteName();
    }
    // Writes the label directly, without any keyboard input; OK takes the name from this label.
    static void typeName(const std::string& name) {
        GameObject::find("PlayerProfileMenu/NameField/NameLabel")->getComponent<platform::Label>()->setText(name);
    }
    void chooseAge(int bracket) { tap("PlayerProfileMenu/Ages/Option" + std::to_string(bracket)); }
    // Counts components rather than looking up a name, so that two main menus at once would show
    // as 2.
    static int mainMenus() { return static_cast<int>(GameObject::findObjectsOfType<MainMenuListener>().size()); }
};

TEST_F(Profile, TheArrowsRunOverAllThirtyTeamsAndWrap) {
    struct Case {
        int stored;
        const char* arrow;
        int presses;
        int shown;
    };
    // Down adds one and up takes one away within 1 to 30. From 2, two presses up go to 1 and then
    // wrap to 30; from 7, three presses down give 10.
    const Case cases[] = {
        {29, "DownArrow", 1, 30}, {30, "DownArrow", 1, 1}, {1, "UpArrow", 1, 30},
        {2, "UpArrow", 2, 30},    {7, "DownArrow", 3, 10}, {30, "UpArrow", 1, 29},
    };
    openFromHeader();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.arrow + " x" + std::to_string(c.presses));
        // The start index is set on the open screen and not in the preferences. One profile serves
        // all rows, and "mySelectedTeam" stays unwritten for the last check.
        profile()->indexOfTeam1 = c.stored;
        for (int i = 0; i < c.presses; ++i) tap(std::string("PlayerProfileMenu/Team/") + c.arrow);
        EXPECT_EQ(profile()->indexOfTeam1, c.shown);
        EXPECT_EQ(ControllerScript::team1, c.shown) << "the shown team is applied at once";
        EXPECT_EQ(flag(), ControllerScript::getTeamNameInt(c.shown));
    }
    EXPECT_EQ(PlayerPrefs::getInt("mySelectedTeam", -1), -1) << "stored only on OK";
}

TEST_F(Profile, StartShowsTheStoredNameAgeAndTeam) {
    PlayerPrefs::setString("playerName", "Rey");
    PlayerPrefs::setInt("mySelectedTeam", 30);
    for (int age : {1, 2, 3, 7}) {
        SCOPED_TRACE(age);
        PlayerPrefs::setInt("playerAge", age);
        openFromHeader();
        EXPECT_EQ(GameObject::find("PlayerProfileMenu/NameField/NameLabel")->getComponent<platform::Label>()->text(), "Rey");
        EXPECT_EQ(flag(), "Nicaragua") << "team 30";
        // Ages 1 and 2 have their own option and any other number here falls to the third, so a
        // stored 7 turns on option 3 and leaves 1 and 2 off.
        const int on = age == 1 ? 1 : age == 2 ? 2 : 3;
        for (int option = 1; option <= 3; ++option) {
            auto* toggle = GameObject::find("PlayerProfileMenu/Ages/Option" + std::to_string(option))->getComponent<platform::Toggle>();
            EXPECT_EQ(toggle->value(), option == on) << "option " << option;
        }
        killAndRelaunch();
        listen();
    }
}

TEST_F(Profile, OkRefusesAMissingNameOrAgeAndStoresNothing) {
    // The stored empty name makes the router open the profile in place of the main menu, so there
    // is no screen below to go back to.
    PlayerPrefs::setString("playerName", "");
    PlayerPrefs::save();
    openMenuScene(State::INSUFFICIENT_COIN_MENU); // a state without a screen of its own
    ASSERT_TRUE(exists("PlayerProfileMenu")) << "the router opens the profile without a name";
    engine->step();
    EXPECT_FALSE(exists("PlayerProfileMenu/CloseButton")) << "no way out but OK";

    // Three presses cover the ways to fall short: neither field filled, then a name without an
    // age, then an age without a name.
    tap("PlayerProfileMenu/OkButton");
    EXPECT_EQ(status(), "enter all fields");
    typeName("Rey");
    tap("PlayerProfileMenu/OkButton");
    EXPECT_EQ(status(), "enter all fields") << "no age bracket chosen";
    typeName("");
    chooseAge(2);
    // Switched before the press, so the same refusal now comes out in French.
    platform::Localization::setLanguage("FRENCH");
    tap("PlayerProfileMenu/OkButton");
    EXPECT_EQ(status(), "remplissez tous les champs") << "the status line shows translated";
    // The default "?" would show if the key were missing. An empty result means the stored name is
    // still the one set at the top.
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "");
    EXPECT_FALSE(PlayerPrefs::hasKey("playerAge"));

    tap("PlayerProfileMenu/BackButton");
    // A different string from OK's "enter all fields", with a capital, and it shows as written
    // while the language is French.
    EXPECT_EQ(status(), "Enter all fields");
    EXPECT_TRUE(exists("PlayerProfileMenu")) << "back without a stored name keeps the screen";
}

TEST_F(Profile, OkStoresTheProfileTogetherAndANewTeamOrNameResetsTheTournaments) {
    struct Case {
        const char* what;
        const char* name;
        int downPresses;
        // Whether "wcSave" and "KO_Unlock" are expected to go from 1 to 0.
        bool resets;
    };
    const Case cases[] = {
        {"only the age", "Rey", 0, false},
        {"a new team", "Rey", 1, true},
        {"a new name", "Mysterio", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::setString("playerName", "Rey");
        PlayerPrefs::setInt("playerAge", 1);
        PlayerPrefs::setInt("mySelectedTeam", 4);
        // With the tutorial done, OK returns to the main menu below instead of going on to the
        // wrestler choice.
        PlayerPrefs::setInt("Tutorial", 1);
        PlayerPrefs::setInt("wcSave", 1);
        PlayerPrefs::setInt("KO_Unlock", 1);
        PlayerPrefs::save();
        openFromHeader();
        typeName(c.name);
        // The age goes from 1 to 3 in each row, so the first row shows that a new age alone resets
        // nothing.
        chooseAge(3);
        for (int i = 0; i < c.downPresses; ++i) tap("PlayerProfileMenu/Team/DownArrow");
        tap("PlayerProfileMenu/OkButton");
        EXPECT_FALSE(exists("PlayerProfileMenu")) << "back to the main menu it stood over";
        EXPECT_EQ(GameObject::find("Header/NamePanel/PlayerName")->getComponent<platform::Label>()->text(), c.name)
            << "the header shows the new name";

        killAndRelaunch(); // whatever was not saved is gone
        listen();
        EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), c.name);
        EXPECT_EQ(PlayerPrefs::getInt("playerAge", -1), 3);
        // Team 4 stays 4 without a press and becomes 5 after one press down.
        EXPECT_EQ(PlayerPrefs::getInt("mySelectedTeam", -1), 4 + c.downPresses) << "the team is saved with the rest";
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), c.resets ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), c.resets ? 0 : 1);
    }
}

TEST_F(Profile, TheNextScreenFollowsTheTutorialAndWhereTheProfileStood) {
    // Before the tutorial is done: the wrestler choice at once, in place of the main menu.
    openFromHeader();
    typeName("Rey");
    chooseAge(1);
    tap("PlayerProfileMenu/OkButton");
    EXPECT_FALSE(exists("PlayerProfileMenu"));
    EXPECT_TRUE(exists("PlayerCustomizationMenu"));
    EXPECT_EQ(mainMenus(), 0) << "handed over once: the main menu below gave way too";

    // Tutorial done, over the main menu: back to that main menu, no second one.
    killAndRelaunch();
    listen();
    PlayerPrefs::setInt("Tutorial", 1);
    openFromHeader();
    typeName("Rey");
    chooseAge(1);
    tap("PlayerProfileMenu/OkButton");
    EXPECT_FALSE(exists("PlayerProfileMenu"));
    EXPECT_EQ(mainMenus(), 1);

    // Tutorial done, over another screen: "updated" for 2 s, then the wrestler choice.
    killAndRelaunch();
    listen();
    PlayerPrefs::setInt("Tutorial", 1);
    openFromHeader();
    // The main menu is still below in the scene. The profile goes by the state, so this alone
    // makes it count as standing over another screen.
    MenuManager::state = State::LINEUP_MENU;
    typeName("Rey");
    chooseAge(1);
    tap("PlayerProfileMenu/OkButton");
    // 1.9 s and then 0.2 s more bracket the 2 s wait: still open at 1.9 s, gone by 2.1 s.
    run(1.9f);
    EXPECT_TRUE(exists("PlayerProfileMenu"));
    EXPECT_EQ(status(), "updated");
    EXPECT_FALSE(exists("PlayerCustomizationMenu"));
    run(0.2f);
    EXPECT_FALSE(exists("PlayerProfileMenu"));
    EXPECT_TRUE(exists("PlayerCustomizationMenu"));
    EXPECT_EQ(mainMenus(), 0);

    // Without a stored name the router's profile leads to a new main menu.
    killAndRelaunch();
    listen();
    PlayerPrefs::setInt("Tutorial", 1);
    PlayerPrefs::setString("playerName", "");
    openMenuScene(State::INSUFFICIENT_COIN_MENU);
    engine->step();
    // An ASSERT, because the main menu counted at the end must be one that OK created.
    ASSERT_EQ(mainMenus(), 0);
    MenuManager::state = State::MAIN_MENU; // as the wrestler choice leaves it when it opens the profile
    typeName("Rey");
    chooseAge(1);
    tap("PlayerProfileMenu/OkButton");
    engine->step();
    EXPECT_EQ(mainMenus(), 1);
}

TEST_F(Profile, AMissingNextScreenKeepsTheProfile) {
    openFromHeader();
    platform::LogCapture log;
    // Leads to a screen that is not registered. The profile must stay open, and the log must name
    // the path that was not found.
    tap("PlayerProfileMenu/Team/CountryButton");
    EXPECT_TRUE(exists("PlayerProfileMenu")) << "the country screen does not exist: the player is not stranded";
    EXPECT_TRUE(log.containsPart("Menus/TeamSelectMenu"));
}

TEST_F(Profile, TheHeaderRefusesAnEmptyName) {
    PlayerPrefs::setString("playerName", "Rey");
    openMenuScene(State::MAIN_MENU);
    engine->step();
    auto* header = GameObject::findWithTag("Header")->getComponent<HeaderMenuListener>();
    // Emptying the label stands for a player who deletes the name. The refusal leaves the stored
    // name alone and writes it back into the label.
    header->playerName->setText("");
    platform::LogCapture log;
    header->SubmitMyName();
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "Rey");
    EXPECT_EQ(header->playerName->text(), "Rey");
    EXPECT_TRUE(log.containsPart("An empty name is not taken"));
    // The same call with a name in the label stores it, so the refusal above was due to the empty
    // text.
    header->playerName->setText("Mysterio");
    header->SubmitMyName();
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "Mysterio");
}

} // namespace
} // namespace frontend_testing
