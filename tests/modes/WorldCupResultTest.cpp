// The world cup's result screen: what one match pays, counts and books, where its buttons
// lead and what a paid replay takes back; and the knock-out screen that pairs the top two
// of each group.
#include <string>
#include <vector>

#include "WorldCupFixture.hpp"
#include "modes/wcGroupStage.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/GameStorage.hpp"
#include "state/RecordLists.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using Winner = GameConstants::Winner;
using How = GameConstants::WinStatus;
using Mode = GameModeManager::GameMode;

// A team's row as the tests compare it.
struct Row {
    // The draw count does not mean a tied match here: it goes up with a knock-out win, together
    // with win. Such a win reads 3, 1, 0, 1, and a win on points 2, 1, 0, 0.
    int points, win, lose, draw;
    bool operator==(const Row&) const = default;
};
// Lets a failed comparison print the four values by name.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{points " << r.points << ", win " << r.win << ", lose " << r.lose << ", draw " << r.draw << "}";
}
// A missing team becomes a row of -1, which no expected row holds, so the comparison fails with a
// readable message instead of following a null pointer.
Row rowOf(const tournamentTeam* t) { return t ? Row{t->pointss, t->win, t->lose, t->draw} : Row{-1, -1, -1, -1}; }

// Sets up a stored cup and opens the result screen on a chosen outcome. Opening that screen
// already counts, pays and books the match, so tests must put their match numbers, game mode and
// scripted draws in place before calling result(). The buttons only decide where the player goes
// next or whether the match is replayed.
class WorldCupResult : public WorldCupFixture {
protected:
    // A new cup stored by the group stage's next, the first opponent (Argentina) drawn.
    void startCup() {
        // Makes the helper fit for loops: no table or count of the case before survives.
        GameConstants::wcQuitAndResetStaticVariables();
        open("Menus/wcGroupStage");
        tap("wcGroupStage/NextButton");
        if (platform::GameObject* versus = platform::GameObject::find("VersusMenuPrefab")) platform::destroy(versus);
        engine->step();
        // Drops the screens opened during setup, so later checks see only what the result screen
        // opens.
        opened.clear();
    }
    platform::GameObject* result(Winner winner, How how) {
        // The outcome has to be in the statics first, since the screen reads it when it opens.
        matchEnded(winner, how);
        return open("SubMenus/WCMatchEndMenuManager");
    }
    void closeResult() {
        if (platform::GameObject* g = platform::GameObject::find("WCMatchEndMenuManager")) platform::destroy(g);
        engine->step();
    }
    // A missing sprite comes back as text with its path, so a failed comparison says which slot
    // was absent.
    static std::string flag(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        auto* s = g ? g->getComponent<platform::Sprite>() : nullptr;
        return s ? s->spriteName() : "<no sprite at " + path + ">";
    }
};

TEST_F(WorldCupResult, AGroupMatchPaysAndBooksBothTeamsAtOnce) {
    // The winner's points follow from how the match ended, 3 for a knock-out and 2 otherwise,
    // whichever side won. A quit comes in as a win for the AI with no win status and books like a
    // loss on points: 2 points and a win for Argentina, a loss for USA. Coins go to the player
    // only for a win.
    struct Case {
        const char* what;
        Winner winner;
        How how;
        Row own, opponent;
        int coins;
        const char* bonus;
        bool next;
    } cases[] = {
        {"won by knock-out", Winner::PLAYER, How::KO, {3, 1, 0, 1}, {0, 0, 1, 0}, 20, "reward", true},
        {"won on points", Winner::PLAYER, How::POINTS, {2, 1, 0, 0}, {0, 0, 1, 0}, 20, "reward", true},
        {"lost by knock-out", Winner::AI, How::KO, {0, 0, 1, 0}, {3, 1, 0, 1}, 0, "match loss", false},
        {"quit from the pause screen", Winner::AI, How::NONE, {0, 0, 1, 0}, {2, 1, 0, 0}, 0, "match loss", false},
    };
    for (const Case& c : cases) {
        startCup();
        setCoins(50);
        // These totals are stored and keep growing from case to case, so the checks compare
        // against the value before the match.
        const int played = PlayerPrefs::getInt("MatchedPlayed", 0);
        const int won = PlayerPrefs::getInt("MatchedWon", 0);
        result(c.winner, c.how);
        run(1.0f); // the coins have counted up
        EXPECT_EQ(labelText("WCMatchEndMenuManager/BonusLabel"), c.bonus) << c.what;
        EXPECT_EQ(labelText("WCMatchEndMenuManager/CoinsEarn"), std::to_string(c.coins)) << c.what;
        EXPECT_EQ(exists("WCMatchEndMenuManager/NextButton"), c.next) << c.what;
        EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", 0), played + 1) << c.what;
        EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", 0), won + (c.winner == Winner::PLAYER ? 1 : 0)) << c.what;
        EXPECT_EQ(PlayerPrefs::getString("WinningTeam", ""), c.winner == Winner::PLAYER ? "USA" : "Argentina");
        // Counted and booked in one stored step, before any button: a kill here keeps both.
        killAndRelaunch();
        listen();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        // A win takes the 50 to 70 and a loss leaves it at 50.
        EXPECT_EQ(coins(), 50 + c.coins) << c.what;
        GameConstants::wcLoadtournamentStaticVariablesValue();
        EXPECT_EQ(GameConstants::wcMatchNumber, 1) << c.what;
        EXPECT_EQ(rowOf(team("USA")), c.own) << c.what;
        EXPECT_EQ(rowOf(team("Argentina")), c.opponent) << c.what;
        EXPECT_TRUE(team("Argentina")->alreadyPlayedWithHost) << c.what;
    }
}

TEST_F(WorldCupResult, TheOtherTeamsGetSimulatedResults) {
    // On each match day two teams of group B win and two lose, and the group-B draw picks one of
    // two outcomes. On day 1 a draw of 0 gives Germany a knock-out win and Japan a win on points;
    // a draw of 1 gives Russia and Germany 2 points each. In group A a pair draw of 0 gives Cuba's
    // match to Kazakistan, while 1 and 2 both give it to Cuba.
    struct Case {
        int matchDay; // as counted by this result
        int groupB;   // the group-B draw
        int pair;     // the first of the four pair draws
        std::vector<int> groupBPoints; // Russia, Japan, Mexico, Germany
        std::vector<int> othersOfA;    // Cuba, Kazakistan
    } cases[] = {
        {1, 0, 0, {0, 2, 0, 3}, {0, 2}}, {1, 1, 1, {2, 0, 0, 2}, {2, 0}}, {2, 0, 2, {0, 0, 3, 2}, {2, 0}},
        {2, 1, 0, {0, 2, 2, 0}, {0, 2}}, {3, 0, 1, {0, 2, 0, 2}, {2, 0}}, {3, 1, 2, {0, 0, 2, 2}, {2, 0}},
    };
    for (const Case& c : cases) {
        startCup();
        // The result counts itself before it looks up the day, so the count starts one lower: 0
        // for day 1.
        GameConstants::wcMatchNumber = c.matchDay - 1;
        // Clears the record after the cup is set up, so the five draws counted below belong to
        // this result.
        drawn.clear();
        // Only the first pair draw varies between cases; the other three stay at 0.
        scriptDraws({c.groupB, c.pair, 0, 0, 0});
        platform::LogCapture log;
        result(Winner::PLAYER, How::POINTS);
        const char* groupB[] = {"Russia", "Japan", "Mexico", "Germany"};
        for (std::size_t i = 0; i < 4; ++i) {
            const tournamentTeam* t = team(groupB[i]);
            const int v = c.groupBPoints[i];
            // The whole row follows from the points: 3 gives a win and a draw mark, 2 a win alone,
            // 0 a loss.
            EXPECT_EQ(rowOf(t), (Row{v, v >= 2 ? 1 : 0, v == 0 ? 1 : 0, v == 3 || v == 1 ? 1 : 0}))
                << "day " << c.matchDay << " draw " << c.groupB << " " << groupB[i];
        }
        // The line is expected only when a group-B team won by knock-out, which happens here on
        // days 1 and 2 with a draw of 0.
        EXPECT_EQ(log.contains("dual ko points"), c.groupBPoints[0] == 3 || c.groupBPoints[1] == 3 ||
                                                      c.groupBPoints[2] == 3 || c.groupBPoints[3] == 3);
        EXPECT_EQ(team("Cuba")->pointss, c.othersOfA[0]) << "day " << c.matchDay;
        EXPECT_EQ(team("Kazakistan")->pointss, c.othersOfA[1]) << "day " << c.matchDay;
        // One group-B draw of 0 or 1, then four pair draws of 0 to 2.
        ASSERT_EQ(drawn.size(), 5u);
        // The upper bound is exclusive: a range of 0 to 2 yields 0 or 1, and the 0 to 3 below
        // yields 0, 1 or 2.
        EXPECT_EQ(drawn[0], (std::pair<int, int>{0, 2}));
        for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(drawn[i], (std::pair<int, int>{0, 3}));
        closeResult();
    }
}

TEST_F(WorldCupResult, TheCounterMovesOnlyOverTheScheduledMatches) {
    // Two counters share the cup: group matches run up to 3, then knock-outs up to 2. QUARTERFINAL
    // is the mode of both knock-out matches, so after the group stage a match in WORLDCUP mode
    // moves neither counter. Once the final is counted, another result changes nothing.
    struct Case {
        const char* what;
        int matchNumber, knockoutMatch;
        Mode mode;
        int matchAfter, knockoutAfter;
        bool booked;
    } cases[] = {
        {"a group match", 1, 0, Mode::WORLDCUP, 2, 0, true},
        {"the semi-final", 3, 0, Mode::QUARTERFINAL, 3, 1, false},
        {"the final", 3, 1, Mode::QUARTERFINAL, 3, 2, false},
        {"a match after the group stage in the cup's own mode", 3, 0, Mode::WORLDCUP, 3, 0, false},
        {"a match after the final", 3, 2, Mode::QUARTERFINAL, 3, 2, false},
    };
    for (const Case& c : cases) {
        startCup();
        GameConstants::wcMatchNumber = c.matchNumber;
        GameConstants::wcknockoutMatch = c.knockoutMatch;
        GameModeManager::mode = c.mode;
        result(Winner::PLAYER, How::POINTS);
        EXPECT_EQ(GameConstants::wcMatchNumber, c.matchAfter) << c.what;
        EXPECT_EQ(GameConstants::wcknockoutMatch, c.knockoutAfter) << c.what;
        // Knock-out matches move their counter but leave the group table alone, so only the group
        // match gives USA a win.
        EXPECT_EQ(team("USA")->win, c.booked ? 1 : 0) << c.what;
        const bool counted = c.matchAfter != c.matchNumber || c.knockoutAfter != c.knockoutMatch;
        // The case's numbers were set in memory only, so the stored ones can be expected to match
        // only where the result was counted and saved.
        if (counted) {
            EXPECT_EQ(PlayerPrefs::getInt("wcMatchNumber", -1), c.matchAfter) << c.what;
            EXPECT_EQ(PlayerPrefs::getInt("wcKOMatchNumber", -1), c.knockoutAfter) << c.what;
        }
        // With the final won, next is the only way on: quit and replay are both gone.
        const bool finalWon = c.knockoutAfter == 2;
        EXPECT_EQ(exists("WCMatchEndMenuManager/MainMenuButton"), !finalWon) << c.what;
        EXPECT_EQ(exists("WCMatchEndMenuManager/RestartButton"), !finalWon) << c.what;
        closeResult();
    }
}

TEST_F(WorldCupResult, AReplayCostsAHundredAndTakesTheMatchBackWhole) {
    startCup();
    // Makes this the second group match, so taking it back must lead to 1 and not to an empty
    // count.
    GameConstants::wcMatchNumber = 1;
    scriptDraws({0, 0, 0, 0, 0});
    result(Winner::AI, How::KO);
    ASSERT_EQ(GameConstants::wcMatchNumber, 2);
    ASSERT_EQ(team("Argentina")->pointss, 3);

    // One coin short of the price, which is why the dialog below asks for exactly 1.
    setCoins(99);
    tap("WCMatchEndMenuManager/RestartButton");
    ASSERT_TRUE(wasOpened("AlertDialog"));
    EXPECT_EQ(labelText("AlertDialog/Body/Message"), "restart match?");
    EXPECT_EQ(labelText("AlertDialog/Body/CoinWidget/Coins"), "100");
    tap("AlertDialog/Body/OkButton");
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_EQ(GameConstants::neededCoins, 1);
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(GameConstants::wcMatchNumber, 2) << "nothing is taken back unpaid";
    platform::destroy(platform::GameObject::find("InsufficientAmoutDialog"));
    engine->step();

    // Exactly the price is enough. The result screen is still open after the refused payment, so
    // the same button is tapped again.
    setCoins(100);
    tap("WCMatchEndMenuManager/RestartButton");
    tap("AlertDialog/Body/OkButton");
    finishLoad();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match") << "the match is played again";
    // Paid and taken back in one save: after a kill the match is gone with its points.
    killAndRelaunch();
    EXPECT_EQ(coins(), 0);
    GameConstants::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(GameConstants::wcMatchNumber, 1);
    // Argentina had 3 points, a win and a draw mark from its knock-out. All of them go, not just
    // the points, and so does the loss of USA.
    EXPECT_EQ(rowOf(team("Argentina")), (Row{0, 0, 0, 0}));
    EXPECT_EQ(rowOf(team("USA")), (Row{0, 0, 0, 0}));
    EXPECT_FALSE(team("Argentina")->alreadyPlayedWithHost) << "the replay meets the same opponent";
}

TEST_F(WorldCupResult, NextAndQuitLeadToTheHubOrTheFinalScreens) {
    struct Case {
        const char* what;
        // The value -1 leaves the new cup as it is, with a group match to be booked. A value of 1
        // means the semi-final is behind and this match is the final.
        int knockoutBefore;
        Winner winner;
        const char* button;
        const char* scene;  // loaded, or "" when a dialog opens in the match scene
        const char* dialog; // opened, or ""
    } cases[] = {
        {"a group match won, next", -1, Winner::PLAYER, "NextButton", "MainMenuScene", ""},
        {"a group match lost, quit", -1, Winner::AI, "MainMenuButton", "MainMenuScene", ""},
        {"the final won, next", 1, Winner::PLAYER, "NextButton", "Victory Scene", ""},
        {"the final lost, quit", 1, Winner::AI, "MainMenuButton", "", "wcFinalDialog"},
    };
    for (const Case& c : cases) {
        startCup();
        if (c.knockoutBefore >= 0) {
            GameConstants::wcMatchNumber = 3;
            GameConstants::wcknockoutMatch = c.knockoutBefore;
            GameModeManager::mode = Mode::QUARTERFINAL;
        }
        // Puts the old versus screen in place as the menu state, so the career menu expected later
        // must have been written by the button.
        MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
        result(c.winner, How::POINTS);
        tap(std::string("WCMatchEndMenuManager/") + c.button);
        // Tests the first character: an empty text means that no dialog is expected in this case.
        if (*c.dialog) {
            EXPECT_TRUE(wasOpened(c.dialog)) << c.what;
            EXPECT_FALSE(exists("WCMatchEndMenuManager")) << c.what;
            platform::destroy(platform::GameObject::find(c.dialog));
        }
        finishLoad();
        engine->step();
        if (*c.scene) {
            EXPECT_EQ(platform::SceneManager::activeSceneName(), c.scene) << c.what;
        }
        if (std::string(c.scene) == "MainMenuScene") {
            EXPECT_EQ(MenuManager::state, MenuManager::MenuState::CAREER_MENU) << c.what << ": not the old versus screen";
        }
        // Brings the menu scene back, whichever scene or dialog this case ended in, for the next
        // case's group stage.
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
        engine->step();
    }
}

// Sets the state the knock-out screen works from: the four qualified teams in wcGroupStage's
// statics, the knock-out count and the winner of the last match. The screen writes each pairing to
// its own file when it first needs it, so the semi-final must have been won and the screen opened
// before a finished final can be shown.
class WorldCupKnockOuts : public WorldCupResult {
protected:
    // The group stage as drawn: USA and Argentina first in group A, Russia and Japan in B.
    void drawnGroups() {
        // Comes before the names, because it opens the group stage and would otherwise work on top
        // of the pairing set here.
        startCup();
        wcGroupStage::a1 = "USA";
        wcGroupStage::a2 = "Argentina";
        wcGroupStage::b1 = "Russia";
        wcGroupStage::b2 = "Japan";
        wcGroupStage::a1PlayerName = "You";
        wcGroupStage::a2PlayerName = "Bruce";
        wcGroupStage::b1PlayerName = "George";
        wcGroupStage::b2PlayerName = "Shang";
        GameConstants::wcMatchNumber = 3;
    }
    // The count says how many knock-outs are over and the name says who won the last one; both are
    // set before the save so that they are stored together.
    void progress(int knockoutMatch, const std::string& winner) {
        GameConstants::wcknockoutMatch = knockoutMatch;
        ControllerScript::winningTeam = winner;
        GameConstants::wcSavetournamentStaticVariablesValue();
    }
    void closeKnockOuts() {
        if (platform::GameObject* g = platform::GameObject::find("wcKnockOuts")) platform::destroy(g);
        engine->step();
    }
};

TEST_F(WorldCupKnockOuts, ShowsThePairingsAndLeadsToTheNextMatch) {
    // The first of one group meets the second of the other: USA plays Japan and Argentina plays
    // Russia. The player's semi-final fills final slot 0 with its real winner, USA or Japan, and
    // Russia takes slot 1. After a final the label shows the winner as player name and country,
    // for example You(USA).
    struct Case {
        const char* what;
        int knockoutMatch;
        const char* winner;
        std::vector<std::string> finalists; // flags of the final, or none
        const char* winnerLabel;            // or "" with the next button there
        const char* next;                   // the opponent next draws, or "" for the loss dialog
    } cases[] = {
        {"before the semi-final", 0, "", {}, "", "Japan"},
        {"the semi-final won", 1, "USA", {"USA", "Russia"}, "", "Russia"},
        {"the semi-final lost", 1, "Japan", {"Japan", "Russia"}, "", ""},
        {"the final won", 2, "USA", {"USA", "Russia"}, "You(USA)", ""},
        {"the final lost", 2, "Russia", {"USA", "Russia"}, "George(Russia)", ""},
    };
    for (const Case& c : cases) {
        drawnGroups();
        // A finished final needs its two finalists on file. The screen is therefore opened once as
        // it stands after the semi-final before the case's own state is set.
        if (c.knockoutMatch == 2) {
            progress(1, "USA"); // the final's pairing was written after the semi-final was won
            open("Menus/wcKnockOuts");
            closeKnockOuts();
        }
        progress(c.knockoutMatch, c.winner);
        opened.clear();
        open("Menus/wcKnockOuts");
        // Slots 0 and 1 are one semi-final, slots 2 and 3 the other.
        const char* semi[] = {"USA", "Japan", "Argentina", "Russia"};
        const char* names[] = {"You", "Shang", "Bruce", "George"};
        for (int k = 0; k < 4; ++k) {
            const std::string slot = "wcKnockOuts/SemiFinalist" + std::to_string(k);
            EXPECT_EQ(flag(slot), semi[k]) << c.what;
            EXPECT_EQ(labelText(slot + "/Name"), names[k]) << c.what;
        }
        for (std::size_t k = 0; k < c.finalists.size(); ++k) {
            EXPECT_EQ(flag("wcKnockOuts/Finalist" + std::to_string(k)), c.finalists[k]) << c.what;
        }
        if (*c.winnerLabel) {
            EXPECT_EQ(labelText("wcKnockOuts/WinnerLabel"), c.winnerLabel) << c.what;
            EXPECT_FALSE(exists("wcKnockOuts/NextButton")) << c.what;
            closeKnockOuts();
            // A finished cup has no next button, so the rest of the loop does not apply.
            continue;
        }
        platform::LogCapture log;
        tap("wcKnockOuts/NextButton");
        // With a match left to play, next names the opponent and opens the versus screen: Japan
        // before the semi-final, Russia after it is won. After a lost semi-final it opens the loss
        // menu instead.
        if (*c.next) {
            EXPECT_EQ(GameConstants::tournamentOppenentTeam, c.next) << c.what;
            EXPECT_EQ(GameModeManager::mode, Mode::QUARTERFINAL) << c.what;
            EXPECT_TRUE(wasOpened("VersusMenuPrefab")) << c.what;
            // The opponent also goes on as a number, and this turns it back into a name to check
            // that both agree.
            EXPECT_EQ(ControllerScript::getTeamNameInt(ControllerScript::team2), c.next) << c.what;
            if (platform::GameObject* v = platform::GameObject::find("VersusMenuPrefab")) platform::destroy(v);
        } else {
            EXPECT_TRUE(wasOpened("wcLossMenu")) << c.what;
            EXPECT_TRUE(log.contains("You lost the tournament...")) << c.what;
            if (platform::GameObject* v = platform::GameObject::find("wcLossMenu")) platform::destroy(v);
        }
        closeKnockOuts();
    }
}

TEST_F(WorldCupKnockOuts, EachPairingIsWrittenOnce) {
    drawnGroups();
    progress(0, "");
    // Opening the screen again with the same progress must not add rows. Three openings that each
    // appended would leave 12 semi-finalists and 6 finalists instead of 4 and 2.
    for (int opening = 0; opening < 3; ++opening) {
        open("Menus/wcKnockOuts");
        closeKnockOuts();
    }
    progress(1, "USA");
    for (int opening = 0; opening < 3; ++opening) {
        open("Menus/wcKnockOuts");
        closeKnockOuts();
    }
    tournamentTeamList semi, finals;
    // Read from the files, since those are what a repeated opening could have grown.
    ASSERT_EQ(RecordLists::load(GameStorage::semiFinalFile, semi), platform::RecordFile::Status::Ok);
    ASSERT_EQ(RecordLists::load(GameStorage::finalFile, finals), platform::RecordFile::Status::Ok);
    ASSERT_EQ(semi.size(), 4u);
    ASSERT_EQ(finals.size(), 2u);
    // The file keeps the order of the slots on screen, so index 1 is the player's opponent in the
    // semi-final.
    EXPECT_EQ(semi[1]->name, "Japan");
    EXPECT_EQ(semi[1]->matchNumber, 1);
    EXPECT_EQ(finals[1]->name, "Russia");
    // The player name travels with the country from the semi-final into the final.
    EXPECT_EQ(finals[1]->PlayerName, "George");
}

} // namespace
} // namespace modes_testing
