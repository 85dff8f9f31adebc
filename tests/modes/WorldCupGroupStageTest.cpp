// The world cup's group stage as the player works it: the table it builds, the opponents it
// draws, where its next and back buttons lead and its reset.
#include <set>
#include <string>
#include <vector>

#include "WorldCupFixture.hpp"
#include "modes/wcGroupStage.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/services/Host.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "state/GameStorage.hpp"
#include "state/RecordLists.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using Winner = GameConstants::Winner;
using How = GameConstants::WinStatus;

// Works the group stage screen through its buttons and labels, then checks what it leaves in the
// static cup state, the stored preferences and the log. Most tests open the screen once to have
// the table built, close it, change match counts, marks or points in GameConstants, and open it
// again so that it acts on the new state. That order matters, because there are no rows to change
// before the first opening. The cup state is static and outlives a screen, so tests that loop over
// cases reset it or relaunch the game between them.
class WorldCupGroupStage : public WorldCupFixture {
protected:
    platform::GameObject* openGroupStage() { return open("Menus/wcGroupStage"); }
    // Plays the player's next group match to its result screen and leaves it by next.
    void playGroupMatch(Winner winner, How how) {
        // The match itself is never played: next draws the opponent, the versus screen is thrown
        // away, and the outcome is written straight into the statics that the result screen reads.
        // The match is booked by opening the result screen.
        openGroupStage();
        tap("wcGroupStage/NextButton");
        // A failed ASSERT returns from this helper only, so the calling loop goes on with its next
        // match.
        ASSERT_TRUE(wasOpened("VersusMenuPrefab")) << "next opens the versus screen";
        for (const char* versus : {"VersusMenuPrefab"}) {
            if (platform::GameObject* g = platform::GameObject::find(versus)) platform::destroy(g);
        }
        engine->step();
        matchEnded(winner, how);
        open("SubMenus/WCMatchEndMenuManager");
        // A lost match has no next button on its result screen, so it is left by the main menu
        // button.
        tap("WCMatchEndMenuManager/" + std::string(winner == Winner::PLAYER ? "NextButton" : "MainMenuButton"));
        finishLoad();
        engine->step();
        // Forgets this match's screens; otherwise the old versus screen would satisfy the
        // wasOpened check of the following match.
        opened.clear();
    }
    // Names in table order, row 0 first. Unlike team(), this needs every row to be set.
    static std::vector<std::string> tableNames() {
        std::vector<std::string> names;
        for (const auto& t : GameConstants::wcPlayingTeams) names.push_back(t->name);
        return names;
    }
};

TEST_F(WorldCupGroupStage, BuildsTheTableOfTheOwnTeamAndSevenOthers) {
    // The own team takes row 0 and the other seven rows keep a fixed order. USA normally fills the
    // last row, so when USA is the own team Germany stands in there, with OPPONENTS as its player
    // name. For example team 15 puts Poland first and leaves USA with Ali last.
    struct Case {
        int team;
        std::vector<std::string> names;
        std::vector<std::string> players;
    } cases[] = {
        {1,
         {"USA", "Argentina", "Cuba", "Kazakistan", "Russia", "Japan", "Mexico", "Germany"},
         {"You", "Bruce", "Angelo", "Ahmed", "George", "Shang", "Jack", "OPPONENTS"}},
        {8,
         {"Germany", "Argentina", "Cuba", "Kazakistan", "Russia", "Japan", "Mexico", "USA"},
         {"You", "Bruce", "Angelo", "Ahmed", "George", "Shang", "Jack", "Ali"}},
        {15,
         {"Poland", "Argentina", "Cuba", "Kazakistan", "Russia", "Japan", "Mexico", "USA"},
         {"You", "Bruce", "Angelo", "Ahmed", "George", "Shang", "Jack", "Ali"}},
    };
    for (const Case& c : cases) {
        // Empties the table of the case before; the selected team must then be set before the
        // opening, which builds the new table from it.
        GameConstants::wcQuitAndResetStaticVariables();
        PlayerPrefs::setInt("mySelectedTeam", c.team);
        platform::LogCapture log;
        platform::GameObject* root = openGroupStage();
        EXPECT_EQ(tableNames(), c.names) << "team " << c.team;
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(GameConstants::wcPlayingTeams[i]->PlayerName, c.players[i]) << "team " << c.team << " row " << i;
            EXPECT_EQ(GameConstants::wcPlayingTeams[i]->pointss, 0);
        }
        // Compared in both directions: the line must be logged for USA as own team and must be
        // absent for the other two.
        EXPECT_EQ(log.contains("matched: USA"), c.team == 1) << "team " << c.team;
        // Group A is shown: its rows in table order, with the row's five values.
        EXPECT_EQ(labelText("wcGroupStage/GroupA/Row0/Name"), "You");
        // The Name label carries the player's name, not the country, which is why row 0 reads You.
        EXPECT_EQ(labelText("wcGroupStage/GroupA/Row1/Name"), c.players[1]);
        EXPECT_EQ(labelText("wcGroupStage/GroupA/Row1/Points"), "0");
        // Title and progress count the matches already played, so a new cup starts at 0, out of
        // the three opponents in group A.
        EXPECT_EQ(labelText("wcGroupStage/MatchTitle"), "Match # 0");
        EXPECT_EQ(labelText("wcGroupStage/ProgressPercentage"), "0/3");
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 0) << "a new table is stored by the next button, not on opening";
        platform::destroy(root);
        engine->step();
    }
}

// Each result takes five draws, so the script splits into 0 0 1 1 1, then 1 2 2 2 2, then 0 1 1 1
// with a last 0 once the list is empty. The first value of each five decides group B.
TEST_F(WorldCupGroupStage, AGroupStageMeetsEachGroupAOpponentOnceAndStoresTheTable) {
    std::vector<std::string> met;
    // Scripted: group B's draw, then the four pair draws of the others of group A, per match.
    scriptDraws({0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 1, 1, 1});
    const std::pair<Winner, How> results[] = {
        {Winner::PLAYER, How::KO}, {Winner::AI, How::POINTS}, {Winner::PLAYER, How::POINTS}};
    for (const auto& [winner, how] : results) {
        playGroupMatch(winner, how);
        met.push_back(GameConstants::tournamentOppenentTeam);
    }
    // Three meetings that give a set of three names mean that nobody was met twice. The order is
    // left open apart from the first, since later opponents depend on how the results sort the
    // table.
    EXPECT_EQ(std::set<std::string>(met.begin(), met.end()),
              (std::set<std::string>{"Argentina", "Cuba", "Kazakistan"}));
    EXPECT_EQ(met.size(), 3u);
    EXPECT_EQ(met.front(), "Argentina") << "nothing is sorted before the first match";
    EXPECT_EQ(GameConstants::wcMatchNumber, 3);
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::CAREER_MENU) << "the result leads to the career hub";
    EXPECT_EQ(team("USA")->win, 2);
    EXPECT_EQ(team("USA")->lose, 1);
    // A knock-out win pays 3, a loss 0 and a win on points 2, so the three matches make 5.
    EXPECT_EQ(team("USA")->pointss, 3 + 0 + 2);
    // Every row of group A met the player once, and each match gave each group-B team a result.
    for (const char* name : {"Argentina", "Cuba", "Kazakistan"}) {
        EXPECT_TRUE(team(name)->alreadyPlayedWithHost) << name;
    }
    for (const char* name : {"Russia", "Japan", "Mexico", "Germany"}) {
        EXPECT_EQ(team(name)->win + team(name)->lose, 3) << name << ": a win or a loss on each match day";
    }
    // The stored cup reads back as the table in memory.
    killAndRelaunch();
    listen();
    openMenuScene(MenuManager::MenuState::MAIN_MENU);
    // Read after the relaunch, so the values come from the store and not from statics left by the
    // matches.
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
    EXPECT_EQ(PlayerPrefs::getInt("wcMatchNumber", 0), 3);
    GameConstants::wcLoadtournamentStaticVariablesValue();
    // Has to be fatal: team() returns null for a country that is not in the table, and the next
    // line dereferences it.
    ASSERT_EQ(GameConstants::wcPlayingTeams.size(), 8u);
    EXPECT_EQ(team("USA")->pointss, 5);
}

TEST_F(WorldCupGroupStage, BackingOutOfTheVersusScreenKeepsTheOpponentForTheNextMatch) {
    openGroupStage();
    tap("wcGroupStage/NextButton");
    EXPECT_EQ(GameConstants::tournamentOppenentTeam, "Argentina");
    platform::destroy(platform::GameObject::find("VersusMenuPrefab"));
    engine->step();
    // Wiped so that the second tap has to draw the name again; a leftover Argentina would pass the
    // check by itself.
    GameConstants::tournamentOppenentTeam.clear();
    openGroupStage();
    tap("wcGroupStage/NextButton");
    EXPECT_EQ(GameConstants::tournamentOppenentTeam, "Argentina") << "an opponent is used up only by a booked match";
    EXPECT_FALSE(team("Argentina")->alreadyPlayedWithHost);
}

TEST_F(WorldCupGroupStage, AnUnplayedLeaderOfGroupAIsDrawnToo) {
    // After two matches the one team not yet met leads the group.
    openGroupStage();
    // The first opening was only needed to build the table. The marks and points set below are
    // picked up by the second one.
    platform::destroy(platform::GameObject::find("wcGroupStage"));
    engine->step();
    GameConstants::wcMatchNumber = 2;
    team("Argentina")->alreadyPlayedWithHost = true;
    team("Cuba")->alreadyPlayedWithHost = true;
    // With 4 points against 2 for Argentina and none for USA and Cuba, Kazakistan sorts to the
    // top, ahead of the player's own row. The search for an opponent must therefore not skip the
    // first row.
    team("Kazakistan")->pointss = 4;
    team("Argentina")->pointss = 2;
    openGroupStage();
    tap("wcGroupStage/NextButton");
    EXPECT_EQ(GameConstants::tournamentOppenentTeam, "Kazakistan");
    // The opponent is handed on twice by name and once by team number, and all of them must mean
    // the same team.
    EXPECT_EQ(GameConstants::OpponentTeamName, "Kazakistan");
    EXPECT_EQ(ControllerScript::team2, 5);
}

TEST_F(WorldCupGroupStage, WithEveryOpponentMetNoMatchIsBookedAgainstAnyone) {
    openGroupStage();
    platform::destroy(platform::GameObject::find("wcGroupStage"));
    engine->step();
    // A count below 3 keeps next on the path that looks for a group opponent instead of the one
    // that ends the group stage.
    GameConstants::wcMatchNumber = 2; // a cup whose marks and count disagree
    for (const char* name : {"Argentina", "Cuba", "Kazakistan"}) team(name)->alreadyPlayedWithHost = true;
    // A name left from an earlier match, which next must not take for a fresh opponent.
    GameConstants::tournamentOppenentTeam = "Cuba";
    openGroupStage();
    platform::LogCapture log;
    opened.clear();
    tap("wcGroupStage/NextButton");
    EXPECT_FALSE(wasOpened("VersusMenuPrefab"));
    EXPECT_TRUE(exists("wcGroupStage"));
    EXPECT_TRUE(log.contains("Every group-A team has met the player: no group match is left to play"));
}

TEST_F(WorldCupGroupStage, TheBackKeyQuitsAsOnTheMainMenu) {
    ASSERT_TRUE(exists("MainMenu"));
    platform::destroy(platform::GameObject::find("MainMenu")); // the group stage alone hears the key
    engine->step();
    openGroupStage();
    platform::ScriptedInput::tapKey(platform::KeyCode::Escape);
    engine->step();
    engine->step();
    // The quit shows up as a request on the host, so the test can go on and check it.
    EXPECT_TRUE(platform::Host::quitRequested());
}

TEST_F(WorldCupGroupStage, TheEndOfTheGroupStageLeadsOnByTheOwnPlace) {
    // Place 1 or 2 goes on to the knock-outs, place 3 to the loss menu. In the second case
    // Argentina leads with 6 while USA and Cuba both have 3; USA stands earlier in the table and
    // so keeps second place. In the third, 6 and 4 are ahead of USA's 2. The congratulation
    // appears only while no knock-out match is counted, so the last case goes straight on.
    struct Case {
        const char* what;
        std::vector<int> groupAPoints; // USA, Argentina, Cuba, Kazakistan
        int knockoutMatch;
        bool dialog;
        const char* screen; // opened by next, or by the dialog's OK
    } cases[] = {
        {"first", {6, 2, 2, 2}, 0, true, "wcKnockOuts"},
        {"second (level with the third, earlier in the table)", {3, 6, 3, 0}, 0, true, "wcKnockOuts"},
        {"third", {2, 6, 4, 0}, 0, false, "wcLossMenu"},
        {"first, a knock-out booked", {6, 2, 2, 2}, 1, false, "wcKnockOuts"},
    };
    for (const Case& c : cases) {
        GameConstants::wcQuitAndResetStaticVariables();
        platform::GameObject* first = openGroupStage();
        platform::destroy(first);
        engine->step();
        GameConstants::wcMatchNumber = 3;
        GameConstants::wcknockoutMatch = c.knockoutMatch;
        // Setting points by index works because the table is fresh and still in the order it was
        // built, with the own team at 0.
        for (std::size_t i = 0; i < 4; ++i) GameConstants::wcPlayingTeams[i]->pointss = c.groupAPoints[i];
        opened.clear();
        openGroupStage();
        tap("wcGroupStage/NextButton");
        EXPECT_EQ(wasOpened("AlertDialog"), c.dialog) << c.what;
        if (c.dialog) {
            EXPECT_EQ(labelText("AlertDialog/Body/Message"), "good job. advanced to knockout stage !!!");
            EXPECT_FALSE(wasOpened(c.screen)) << c.what << ": the dialog comes first";
            tap("AlertDialog/Body/OkButton");
        }
        EXPECT_TRUE(wasOpened(c.screen)) << c.what;
        // The loss menu opens over the group stage, which stays, while the knock-out screen
        // replaces it. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(exists("wcGroupStage"), std::string(c.screen) == "wcLossMenu") << c.what;
        if (c.screen == std::string("wcKnockOuts")) {
            // Holds in the second case too, where Argentina has more points than USA.
            EXPECT_EQ(wcGroupStage::a1, "USA") << c.what << ": the player's team is always a1";
        }
        // Which of these is still there depends on the case; find gives null for the rest.
        for (const char* root : {"wcKnockOuts", "wcLossMenu", "wcGroupStage"}) {
            if (platform::GameObject* g = platform::GameObject::find(root)) platform::destroy(g);
        }
        engine->step();
    }
}

TEST_F(WorldCupGroupStage, ResetTakesTwoTapsAndEndsTheCup) {
    openGroupStage();
    tap("wcGroupStage/NextButton"); // stores the new cup
    platform::destroy(platform::GameObject::find("VersusMenuPrefab"));
    engine->step();
    ASSERT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
    // Set to 1 so that the reset can be seen to clear it.
    PlayerPrefs::setInt("WorldCupUnlock", 1);

    openGroupStage();
    tap("wcGroupStage/ResetButton");
    EXPECT_EQ(labelText("wcGroupStage/ResetButton/Label"), "Tap Again");
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1) << "one tap resets nothing";
    // Closes the screen between the taps, which shows that one tap before and one after a
    // reopening do not add up to a reset.
    platform::destroy(platform::GameObject::find("wcGroupStage"));
    engine->step();
    openGroupStage();
    EXPECT_EQ(labelText("wcGroupStage/ResetButton/Label"), "Reset All") << "the count starts again on opening";
    tap("wcGroupStage/ResetButton");
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
    tap("wcGroupStage/ResetButton");
    EXPECT_FALSE(exists("wcGroupStage"));
    EXPECT_TRUE(wasOpened("MainMenu"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("WorldCupUnlock", -1), 0);
    EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());
}

TEST_F(WorldCupGroupStage, BackAsksAboutAResetOnlyAfterTheFinal) {
    openGroupStage();
    tap("wcGroupStage/BackButton");
    EXPECT_FALSE(wasOpened("AlertDialog"));
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::CAREER_MENU);
    EXPECT_FALSE(exists("wcGroupStage"));

    // Three group matches and two knock-outs, the semi-final and the final, make a finished cup.
    // Only then does back ask first.
    GameConstants::wcMatchNumber = 3;
    GameConstants::wcknockoutMatch = 2;
    // Stores the finished cup, so the checks below can tell a kept cup, wcSave 1, from a reset
    // one, wcSave 0.
    GameConstants::wcSavetournamentStaticVariablesValue();
    opened.clear();
    openGroupStage();
    tap("wcGroupStage/BackButton");
    ASSERT_TRUE(wasOpened("AlertDialog"));
    EXPECT_EQ(labelText("AlertDialog/Body/Message"), "current tournament will be reset?");
    tap("AlertDialog/Body/CloseButton");
    EXPECT_TRUE(exists("wcGroupStage")) << "close keeps the screen and the cup";
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
    tap("wcGroupStage/BackButton");
    tap("AlertDialog/Body/OkButton");
    EXPECT_FALSE(exists("wcGroupStage"));
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), 0);
    EXPECT_EQ(GameConstants::wcknockoutMatch, 0);
}

TEST_F(WorldCupGroupStage, ACupSavedWithoutItsTableStartsANewCup) {
    openGroupStage();
    tap("wcGroupStage/NextButton");
    platform::destroy(platform::GameObject::find("VersusMenuPrefab"));
    engine->step();
    // A count other than 0 goes into the save, so the 0 expected later shows that the new cup did
    // not take it over.
    GameConstants::wcMatchNumber = 2;
    GameConstants::wcSavetournamentStaticVariablesValue();
    ASSERT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);

    // The second pass builds on the first: the new cup stored at the end of the loop is the one
    // damaged next.
    for (const char* damage : {"missing", "short"}) {
        killAndRelaunch();
        listen();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        if (std::string(damage) == "missing") {
            std::filesystem::remove(RecordLists::file(GameStorage::groupFile));
        } else {
            // Two rows form a readable list that is still too short for a cup of eight, and the
            // flag set below claims that a cup is saved.
            tournamentTeamList two = {std::make_shared<tournamentTeam>("USA", "You", 0, 0, false, 0, 0, 0, false),
                                      std::make_shared<tournamentTeam>("Cuba", "Angelo", 0, 6, false, 0, 0, 0, false)};
            ASSERT_TRUE(GameStorage::wcSave(two));
            PlayerPrefs::setInt("wcSave", 1);
            PlayerPrefs::save();
        }
        // Starts after the relaunch and before the opening, so the message it catches belongs to
        // this damage.
        platform::LogCapture log;
        openGroupStage();
        EXPECT_EQ(tableNames().size(), 8u) << damage;
        EXPECT_EQ(GameConstants::wcMatchNumber, 0) << damage;
        EXPECT_EQ(labelText("wcGroupStage/MatchTitle"), "Match # 0") << damage;
        EXPECT_TRUE(log.containsPart("a new world cup starts")) << damage;
        tap("wcGroupStage/NextButton"); // the new cup is stored
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1) << damage;
    }
}

TEST_F(WorldCupGroupStage, TheProgressBarGrowsToTheMatchesPlayed) {
    openGroupStage();
    platform::destroy(platform::GameObject::find("wcGroupStage"));
    engine->step();
    GameConstants::wcMatchNumber = 2;
    openGroupStage();
    auto* bar = platform::GameObject::find("wcGroupStage/MatchProgress")->getComponent<platform::ProgressBar>();
    EXPECT_EQ(labelText("wcGroupStage/ProgressPercentage"), "2/3");
    run(3.0f);
    // The bar moves in small steps and halts at the first value past the target, so it ends a
    // little above 2/3 and never exactly on it. The accepted range runs from about 0.6667 to
    // 0.6727.
    EXPECT_GT(bar->value(), 2.0f / 3.0f);
    EXPECT_LT(bar->value(), 2.0f / 3.0f + 0.006f) << "it stops once past the share of matches played";
}

} // namespace
} // namespace modes_testing
