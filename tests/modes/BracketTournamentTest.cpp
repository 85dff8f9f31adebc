// The four-stage bracket tournament: its screen, its quit and its match-end screen, and the
// keep-alive opponent drawer.
#include <set>

#include "ModesFixture.hpp"
#include "modes/TorunamentLevelsMenuManager.hpp"
#include "modes/TorunametManagerScript.hpp"
#include "modes/TournamentMatchEndMenuManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameModeManager.hpp"

namespace modes_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// The tests run in the menu scene in the sudden death menu state and create the bracket's screens
// directly, without going through the versus screen.
class BracketTournament : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        openMenuScene(State::SUDDEN_DEATH_MENU);
    }
    // Clears the record of opened screens first, so that wasOpened() afterwards speaks only of
    // what this opening and later taps brought up.
    TorunamentLevelsMenuManager* openLevels() {
        opened.clear();
        create("Menus/TorunamentLevelsMenu");
        return screen<TorunamentLevelsMenuManager>("TorunamentLevelsMenu");
    }
    // For example, row(0, "Flag") gives "TorunamentLevelsMenu/Stages/Stage0/Flag". Stages count
    // from 0 to 3.
    static std::string row(int stage, const std::string& part) {
        return "TorunamentLevelsMenu/Stages/Stage" + std::to_string(stage) + "/" + part;
    }
};

// Sixty fixed seeds make the random draw repeatable while still covering many outcomes. The skill
// figures are gathered over all passes, because their range can be judged only at the end.
TEST_F(BracketTournament, TheFirstOpeningDrawsFourOtherCountriesAndShowsOnlyTheFirstStage) {
    const auto teams = ControllerScript::getArrayOfTeams();
    std::set<int> skills;
    for (int seed = 1; seed <= 60; ++seed) {
        platform::Random::seed(static_cast<std::uint64_t>(seed));
        // Empties the last draw. An opening that finds opponents already drawn keeps them, so
        // without this the later seeds would test nothing new.
        GameModeManager::tournamentQuitAndResetStaticVariables();
        // The player's own country must be among those that can be drawn, or its exclusion would
        // go untested. Seed 8 gives 1 + 8 = 9 and seed 9 gives 1 + 0 = 1, so all nine come up.
        ControllerScript::team1 = 1 + seed % 9; // one of the nine countries that can be drawn
        const std::string own = ControllerScript::getTeamNameInt(ControllerScript::team1);
        ASSERT_NE(openLevels(), nullptr);
        const auto& drawn = GameModeManager::tornamentPlayingTeams;
        ASSERT_EQ(drawn.size(), 4u) << seed;
        // A set drops duplicates, so four entries in it mean four different countries.
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 4u) << seed << ": distinct";
        for (const std::string& name : drawn) {
            EXPECT_NE(name, own) << seed;
            // Only the first nine names can be drawn. The iterator nine places in is the end of
            // that range, which std::find returns when the name is not in it.
            EXPECT_NE(std::find(teams.begin(), teams.begin() + 9, name), teams.begin() + 9) << name;
        }
        EXPECT_EQ(labelText("TorunamentLevelsMenu/MatchTitle"), "Qualifying");
        EXPECT_EQ(labelText(row(0, "Country/Label")), drawn[0]);
        const std::string skill = labelText(row(0, "Skill/Label"));
        ASSERT_EQ(skill.back(), '%') << skill;
        // std::stoi stops at the percent sign, so "64%" becomes 64.
        skills.insert(std::stoi(skill));
        EXPECT_FALSE(exists(row(0, "Cover")));
        const char* titles[] = {"Qualifying", "First Round", "Semi Final", "Final"};
        for (int stage = 0; stage < 4; ++stage) {
            EXPECT_EQ(labelText(row(stage, "Title")), titles[stage]);
            // The flags of all four stages show the drawn teams from the start; the name and skill
            // of the later three stay hidden behind dashes and a cover.
            EXPECT_EQ(GameObject::find(row(stage, "Flag"))->getComponent<platform::Sprite>()->spriteName(),
                      drawn[static_cast<std::size_t>(stage)]);
            if (stage > 0) {
                EXPECT_EQ(labelText(row(stage, "Country/Label")), "---");
                EXPECT_EQ(labelText(row(stage, "Skill/Label")), "---");
                EXPECT_TRUE(exists(row(stage, "Cover")));
            }
        }
        platform::destroy(GameObject::find("TorunamentLevelsMenu"));
        engine->step();
    }
    // The set is sorted, so its two ends are the lowest and highest skill seen. The skill is 60
    // plus a random 0 to 8, and the sixty seeds have to reach both 60 and 68.
    EXPECT_EQ(*skills.begin(), 60) << "random 0";
    EXPECT_EQ(*skills.rbegin(), 68) << "random 8";
}

TEST_F(BracketTournament, TheArrowPointsAtTheCurrentStageAndPulses) {
    openLevels();
    GameObject* arrow = GameObject::find("TorunamentLevelsMenu/Arrow");
    const platform::Vector3 flag = GameObject::find(row(0, "Flag"))->transform()->position();
    // The arrow stands 0.28 to the left of the flag of the current stage, at the same height.
    EXPECT_NEAR(arrow->transform()->position().x, flag.x - 0.28f, 1e-3f);
    EXPECT_NEAR(arrow->transform()->position().y, flag.y, 1e-3f);
    // One tween now and one after two seconds: the pulse neither runs out nor gets a second one
    // stacked on top of it.
    EXPECT_EQ(platform::Tween::count(arrow), 1);
    run(2.0f);
    EXPECT_EQ(platform::Tween::count(arrow), 1) << "it pulses without end";
}

TEST_F(BracketTournament, ReopeningKeepsTheOpponentsAndNextMeetsTheStagesTeam) {
    // 30 lies outside the nine countries that can be drawn, so the player's own team takes none of
    // them out of the draw.
    ControllerScript::team1 = 30;
    openLevels();
    // A copy, not a reference: the list is compared with itself after the reopening, and a
    // reference would match whatever happened to it.
    const auto drawn = GameModeManager::tornamentPlayingTeams;
    platform::destroy(GameObject::find("TorunamentLevelsMenu"));
    engine->step();
    openLevels();
    EXPECT_EQ(GameModeManager::tornamentPlayingTeams, drawn);
    tap("TorunamentLevelsMenu/NextButton");
    EXPECT_TRUE(wasOpened("VersusMenuPrefab"));
    EXPECT_FALSE(exists("TorunamentLevelsMenu"));
    EXPECT_EQ(ControllerScript::getTeamNameInt(ControllerScript::team2), drawn[0]) << "a real team, not the stage number";
}

// OK in the dialog clears the draw and the stage number before the player leaves, so the next
// visit starts with a new draw at the first stage.
TEST_F(BracketTournament, BackAsksAndOkQuitsToTheHubWithAnEmptyDraw) {
    openLevels();
    tap("TorunamentLevelsMenu/BackButton");
    ASSERT_TRUE(exists("AlertDialog"));
    EXPECT_EQ(labelText("AlertDialog/Body/Message"), "are you sure you want to quit tournament ?");
    EXPECT_FALSE(exists("AlertDialog/Body/CoinWidget"));
    EXPECT_TRUE(exists("AlertDialog/Body/CloseButton"));
    platform::LogCapture log;
    tapDialog("AlertDialog/Body/OkButton");
    EXPECT_TRUE(log.contains("onclick Event recieved in button listener"));
    EXPECT_TRUE(GameModeManager::tornamentPlayingTeams.empty());
    EXPECT_EQ(GameModeManager::tournamentMatchNumber, 0);
    // The log tells of the fallback: the team selection screen can't be opened, and the career hub
    // takes its place.
    EXPECT_TRUE(log.contains("The screen \"Menus/TeamSelectMenu\" is not built: the career hub opens instead"));
    EXPECT_TRUE(wasOpened("CareerMenu")) << "never left without a screen";
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
    EXPECT_FALSE(exists("TorunamentLevelsMenu"));
    EXPECT_TRUE(log.contains("Removed From Listener"));
    // The confirm event is shared by all alert dialogs. A handler left behind would quit the
    // tournament on the OK of some later question.
    EXPECT_FALSE(AlertDialogManager::AlertDialogConfirmButtonClicked.hasSubscribers());
}

// Next needs both a win and a stage still to come. A win at stage 2 leads on to stage 3, while a
// win at stage 3, the last of the four, does not.
TEST_F(BracketTournament, TheMatchEndKeepsNextOnlyForTheWinnerOfAStageBeforeTheLast) {
    ControllerScript::team1 = 3;
    ControllerScript::team2 = 7;
    struct Case {
        // The winner is compared by country name: team 3 is Japan and team 7 Argentina. An empty
        // name counts as not won.
        const char* winner;
        int stage;
        bool next;
    } cases[] = {{"Japan", 0, true}, {"Argentina", 0, false}, {"", 1, false}, {"Japan", 2, true}, {"Japan", 3, false}};
    for (const Case& c : cases) {
        ControllerScript::winningTeam = c.winner;
        GameModeManager::tournamentMatchNumber = c.stage;
        platform::LogCapture log;
        create("SubMenus/MatchEndMenu_Tournament");
        auto* end = screen<TournamentMatchEndMenuManager>("MatchEndMenu_Tournament");
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->isPlayerWonMatch, std::string(c.winner) == "Japan") << c.winner << c.stage;
        EXPECT_EQ(exists("MatchEndMenu_Tournament/Body/NextButton"), c.next) << c.winner << c.stage;
        if (c.next) {
            EXPECT_EQ(platform::Tween::count(GameObject::find("MatchEndMenu_Tournament/Body/NextButton/Face")), 1);
        }
        // The logged pair is the current stage and the number of stages, "0 4" in the first row.
        EXPECT_TRUE(log.contains(std::to_string(c.stage) + " 4"));
        EXPECT_EQ(labelText("MatchEndMenu_Tournament/Body/Title"), GameModeManager::tournamentMatchTitle(c.stage));
        EXPECT_EQ(labelText("MatchEndMenu_Tournament/Body/Team1"), "Japan");
        EXPECT_EQ(labelText("MatchEndMenu_Tournament/Body/Team2"), "Argentina");
        EXPECT_EQ(end->team2Sprite->spriteName(), "Argentina");
        EXPECT_EQ(labelText("MatchEndMenu_Tournament/Body/Goals"), "0 - 0");
        platform::destroy(end->gameObject());
        engine->step();
    }
}

TEST_F(BracketTournament, QuittingTheMatchEndResetsTheLadderAndReturnsToTheMainMenu) {
    PlayerPrefs::setInt("SuddenDeathMatchNumber", 4);
    PlayerPrefs::setInt("KO_Unlock", 1);
    // The quit asks or not according to the sudden death ladder's counter, not the bracket's own
    // stage. It is set here together with the saved value, and OK puts the saved one back to 1 and
    // KO_Unlock to 0.
    GameConstants::suddenDeathMatchNumber = 4;
    create("SubMenus/MatchEndMenu_Tournament");
    tap("MatchEndMenu_Tournament/Body/QuitButton");
    ASSERT_TRUE(exists("AlertDialog")) << "the ladder is not at its last match: the quit asks";
    EXPECT_EQ(labelText("AlertDialog/Body/Message"), "quit tournament?");
    tapDialog("AlertDialog/Body/OkButton");
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 1);
    // The state changes with the tap, but the menu itself appears only after the scene has
    // settled.
    settle();
    EXPECT_TRUE(exists("MainMenu"));

    // With the ladder's counters at 7 of 8 the quit does not ask.
    GameConstants::suddenDeathMatchNumber = 7;
    opened.clear();
    create("SubMenus/MatchEndMenu_Tournament");
    tap("MatchEndMenu_Tournament/Body/QuitButton");
    EXPECT_FALSE(wasOpened("AlertDialog"));
    settle();
    EXPECT_TRUE(exists("MainMenu"));
}

TEST_F(BracketTournament, NextMatchReturnsToTheVersusScreen) {
    // The player's own team has to be the winner, or the Next button would not be there to tap.
    ControllerScript::winningTeam = ControllerScript::getTeamNameInt(ControllerScript::team1);
    create("SubMenus/MatchEndMenu_Tournament");
    // Stands for a game stopped at the match's end. Next must bring the scale back to 1, or the
    // versus screen would open in a frozen game.
    platform::Time::setTimeScale(0.0f);
    tap("MatchEndMenu_Tournament/Body/NextButton");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(MenuManager::state, State::VERSUS_MENU);
    opened.clear();
    settle();
    EXPECT_TRUE(wasOpened("VersusMenuPrefab"));
}

// First without the flag, then with it: the drawer removes itself, then draws until no country is
// left, then turns away a second one and outlives a scene load.
TEST_F(BracketTournament, TheKeepAliveDrawerWorksOnlyWhileTheFlagIsSet) {
    GameObject* off = GameObject::create("Drawer");
    off->addComponent<TorunametManagerScript>();
    engine->step();
    EXPECT_FALSE(exists("Drawer")) << "without the flag it removes itself";
    platform::LogCapture log;
    // Asking for an instance that is not there is allowed: the call logs the fact and returns
    // null.
    EXPECT_EQ(TorunametManagerScript::instance(), nullptr);
    EXPECT_TRUE(log.contains("Instance is null"));

    ControllerScript::isTorunament = true;
    ControllerScript::team1 = 2;
    GameObject::create("Drawer")->addComponent<TorunametManagerScript>();
    // No step comes before this check, so the component registers itself and makes its first draw
    // while it is being added.
    ASSERT_NE(TorunametManagerScript::instance(), nullptr);
    EXPECT_TRUE(log.contains("DontDestroyOnLoad"));
    // A reference to the live list, so the sizes checked below grow with the later draws.
    const auto& drawn = TorunametManagerScript::instance()->arrayOfTeams;
    ASSERT_EQ(drawn.size(), 1u);
    // Mexico is team 2, the player's own country.
    EXPECT_NE(drawn[0], "Mexico");
    EXPECT_EQ(ControllerScript::getTeamNameInt(ControllerScript::team2), drawn[0]);
    EXPECT_TRUE(log.contains("2 VS " + std::to_string(ControllerScript::team2)));
    // One drawn at the start plus seven here makes eight, which is all nine countries without the
    // player's own.
    for (int i = 0; i < 7; ++i) TorunametManagerScript::instance()->selectRandomTeamsForTournament();
    EXPECT_EQ(drawn.size(), 8u) << "every country but the player's own";
    TorunametManagerScript::instance()->selectRandomTeamsForTournament();
    EXPECT_EQ(drawn.size(), 8u) << "nothing is left to draw, and the draw does not hang";

    // A second drawer gives way to the first one. It logs this at once, but its object is gone
    // only after the step.
    GameObject::create("Second")->addComponent<TorunametManagerScript>();
    EXPECT_TRUE(log.contains("DESTROY"));
    engine->step();
    EXPECT_FALSE(exists("Second"));
    platform::SceneManager::loadScene("MainMenuScene");
    finishLoad();
    engine->step();
    EXPECT_TRUE(exists("Drawer")) << "it lives across scene loads";
}

} // namespace
} // namespace modes_testing
