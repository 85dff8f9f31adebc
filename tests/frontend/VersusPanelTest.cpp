// The quick-match versus screen: the opponent draw, the way back by mode, the mode panel and
// the start of the match with the opponent's shorts.
#include <set>
#include <string>

#include "MenuFixture.hpp"
#include "frontend/LooksMaterials.hpp"
#include "frontend/VersusMenuListener.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using Mode = GameConstants::GameMode;
using State = MenuManager::MenuState;

// Opens the versus screen for a given mode and own team, and checks the opponent draw, the way
// back, the mode panel and the start of the match. The mode and both team numbers are global state
// that has to be set before the screen is created, which openVersus does for the mode and the own
// team. In a quick match the screen draws the opponent itself over about two and a half seconds
// and then shows the next button; in the World Cup it keeps the team already chosen. Tests that
// open the screen repeatedly remove it between passes, because it is looked up by name.
class VersusPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        engine->step();
        // The tournaments' own screens belong to their modes; stand-ins where none is registered.
        for (const char* path : {"Menus/TorunamentLevelsMenu", "Menus/wcGroupStage"}) {
            if (!platform::Resources::has<platform::Template>(path)) {
                platform::Resources::add<platform::Template>(path, platform::makeTemplate(path, [](GameObject&) {}));
            }
        }
    }
    // Sets the globals first and creates the screen last. The record of opened screens is emptied
    // in between, so a later wasOpened speaks only of what this screen led to. The opponent is
    // left alone: a test of a mode without a draw sets team2 before calling this.
    void openVersus(Mode mode, int ownTeam) {
        GameConstants::mode = mode;
        ControllerScript::team1 = ownTeam;
        opened.clear();
        platform::instantiate(platform::Resources::loadTemplate("Menus/VersusMenu"));
    }
    // Works only while the versus screen exists, as the result of the lookup is used unchecked.
    static VersusMenuListener* versus() { return GameObject::find("VersusMenu")->getComponent<VersusMenuListener>(); }
    // Looked up with findAny because the button is inactive until the draw has ended.
    static GameObject* next() { return findAny("VersusMenu/NextButton"); }
    static std::string team2Flag() {
        return GameObject::find("VersusMenu/Team2Flag")->getComponent<platform::Sprite>()->spriteName();
    }
};

// Twelve seeds with three own teams give 36 draws. Teams 3 and 8 lie within the drawn range and
// must be left out; 20 lies outside it, so there the range itself is what counts.
TEST_F(VersusPanel, TheDrawShowsThirtyFlagsOfTeamsOneToEightNeverThePlayersOwn) {
    for (int seed = 1; seed <= 12; ++seed) {
        for (int own : {3, 8, 20}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", own team " + std::to_string(own));
            // A fixed seed makes a failing draw repeatable from the numbers in the trace.
            platform::Random::seed(static_cast<std::uint64_t>(seed));
            openVersus(Mode::QUICK_MATCH, own);
            engine->step();
            std::set<int> drawn;
            int flags = 0;
            std::string lastFlag = team2Flag();
            const float start = platform::Time::time();
            // Samples the opponent and the flag once a frame until the next button appears. The 5
            // s limit, about twice the expected length, keeps a draw that never ends from hanging
            // the test.
            while (!next()->activeSelf() && platform::Time::time() - start < 5.0f) {
                drawn.insert(ControllerScript::team2);
                if (team2Flag() != lastFlag) ++flags, lastFlag = team2Flag();
                engine->step();
            }
            // 30 flags 0.08 s apart (each delay ends on a frame of 1/60 s).
            EXPECT_NEAR(platform::Time::time() - start, 2.4f, 0.2f) << "the next button waits for the end of the draw";
            EXPECT_EQ(versus()->randonmAnimationCount, 30);
            // Another second has room for about twelve more steps, so a draw that failed to stop
            // would push the count past 30.
            run(1.0f);
            EXPECT_EQ(versus()->randonmAnimationCount, 30) << "no step after the 30th";
            for (int team : drawn) {
                EXPECT_GE(team, 1);
                EXPECT_LE(team, 8);
                EXPECT_NE(team, own);
            }
            // The count rises only when the flag differs from the one before. With seven or eight
            // teams to draw from, an even draw changes it in most of the 30 steps, so 10 leaves
            // wide room for repeats.
            EXPECT_GE(flags, 10) << "a flag a step (repeats of the same team show no change)";
            EXPECT_EQ(team2Flag(), ControllerScript::getTeamNameInt(ControllerScript::team2))
                << "the flag on screen is the opponent drawn";
            EXPECT_EQ(GameObject::find("VersusMenu/Team1Flag")->getComponent<platform::Sprite>()->spriteName(),
                      ControllerScript::getTeamNameInt(own));
            EXPECT_EQ(GameConstants::OpponentPlayerName, "OPPONENTS");
            // The screen is removed and a frame run before the next pass, which opens another one
            // under the same name.
            platform::destroy(GameObject::find("VersusMenu"));
            engine->step();
        }
    }
}

TEST_F(VersusPanel, TheTournamentsShowTheOpponentTheModeChose) {
    // The opponent is set beforehand, as the tournament would have done; team 12 is England.
    ControllerScript::team2 = 12;
    openVersus(Mode::WORLDCUP, 1);
    engine->step();
    EXPECT_EQ(team2Flag(), "England");
    EXPECT_EQ(GameObject::find("VersusMenu/Team2Name")->getComponent<platform::Label>()->text(), "England");
    // Three seconds outlast a whole quick-match draw, so one started by mistake would have changed
    // the team or the step count.
    run(3.0f);
    EXPECT_EQ(ControllerScript::team2, 12) << "no draw outside the quick match";
    EXPECT_EQ(versus()->randonmAnimationCount, 0);
}

TEST_F(VersusPanel, BackReturnsToTheScreenOfEveryMode) {
    struct Case {
        Mode mode;
        const char* screen; // template name of the screen it opens
    };
    const Case cases[] = {
        {Mode::QUICK_MATCH, "MainMenu"},
        {Mode::DAILY_CHALLENGE, "MainMenu"},
        {Mode::TUTORIAL, "MainMenu"},
        {Mode::SUDDEN_DEATH, "TorunamentLevelsMenu"}, // the four-stage bracket's only way in
        {Mode::TOURNAMENT, "MainMenu"},
        {Mode::WORLDCUP, "wcGroupStage"},
        {Mode::LEAGUE, "CountrySelectionMenu"},
        {Mode::CLASHMODE, "clashModeMenu"},
        {Mode::MAP_MATCH, "ComboSelectionMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Gives the modes without a draw a valid opponent to show.
        ControllerScript::team2 = 2;
        openVersus(c.mode, 1);
        engine->step();
        tap("VersusMenu/BackButton");
        EXPECT_FALSE(exists("VersusMenu"));
        EXPECT_TRUE(wasOpened(c.screen));
    }
    // Holds for the last case of the table, so the map match has to stay at its end.
    EXPECT_EQ(MenuManager::state, State::COMBO_SELECTION) << "the map match goes back to its combo shop";
}

// In the three modes with an entry of their own, that entry alone stays active. Other modes touch
// none of them, so all three remain as the template has them.
TEST_F(VersusPanel, TheModePanelShowsTheCurrentModeOnly) {
    struct Case {
        Mode mode;
        bool quick, tournament, worldCup;
    };
    const Case cases[] = {
        {Mode::QUICK_MATCH, true, false, false},
        {Mode::SUDDEN_DEATH, false, true, false},
        {Mode::WORLDCUP, false, false, true},
        {Mode::MAP_MATCH, true, true, true}, // other modes: as the template has them
        {Mode::CLASHMODE, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        openVersus(c.mode, 1);
        engine->step();
        // The entries are looked up with findAny because the hidden ones are inactive.
        EXPECT_EQ(findAny("VersusMenu/ModePanel/QuickMode")->activeSelf(), c.quick);
        EXPECT_EQ(findAny("VersusMenu/ModePanel/TournamentMode")->activeSelf(), c.tournament);
        EXPECT_EQ(findAny("VersusMenu/ModePanel/WorldCupMode")->activeSelf(), c.worldCup);
        platform::destroy(GameObject::find("VersusMenu"));
        engine->step();
    }
}

TEST_F(VersusPanel, StartPutsOnTheOpponentsShortsAndLoadsTheMatch) {
    platform::Random::seed(5);
    openVersus(Mode::QUICK_MATCH, 1);
    // Waits out the draw of about 2.5 s, since the next button appears only after it.
    run(2.6f);
    // Noted before the start, so the shorts are compared with the opponent that was on screen.
    const int opponent = ControllerScript::team2;
    tap("VersusMenu/NextButton");
    EXPECT_FALSE(exists("VersusMenu"));
    // Only the request to load the match is checked; the test does not run the match scene.
    EXPECT_TRUE(platform::SceneManager::loadPending());
    const auto shorts = LooksMaterials::get("OpponentShortsMaterial");
    ASSERT_NE(shorts->mainTexture(), nullptr);
    EXPECT_EQ(shorts->mainTexture()->name, "Textures/Shorts/Shorts_" + std::to_string(opponent));
}

TEST_F(VersusPanel, AMissingShortsTextureKeepsTheOldOne) {
    const auto shorts = LooksMaterials::get("OpponentShortsMaterial");
    // Gives the material a known texture first, so that keeping the old one can be told from
    // having none.
    shorts->setMainTexture(platform::Resources::load<platform::Texture>("Textures/Shorts/Shorts_4"));
    // There are no shorts for team 31, so the load fails and its path must appear in the log. The
    // World Cup mode keeps this team, where a quick match would draw another.
    ControllerScript::team2 = 31;
    openVersus(Mode::WORLDCUP, 1);
    engine->step();
    platform::LogCapture log;
    tap("VersusMenu/NextButton");
    ASSERT_NE(shorts->mainTexture(), nullptr);
    EXPECT_EQ(shorts->mainTexture()->name, "Textures/Shorts/Shorts_4");
    EXPECT_TRUE(log.containsPart("Textures/Shorts/Shorts_31"));
    EXPECT_TRUE(platform::SceneManager::loadPending()) << "the match still loads";
}

TEST_F(VersusPanel, TheMatchLengthButtonOpensTheMatchLengthScreen) {
    openVersus(Mode::QUICK_MATCH, 1);
    engine->step();
    tap("VersusMenu/MatchLengthButton");
    EXPECT_FALSE(exists("VersusMenu"));
    EXPECT_TRUE(exists("PlayModeMenu"));
}

} // namespace
} // namespace frontend_testing
