// The briefcase bracket screen as the player meets it from the main menu: the draw, the
// opponents it stores for the versus screen, the stages a result moves it through and its
// resets.
#include <set>
#include <string>

#include "frontend/MenuFixture.hpp"
#include "modes/ClashGameStorage.hpp"
#include "modes/ClashModeMenuListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/ClashConstants.hpp"
#include "state/GameConstants.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Plays the bracket screen through its buttons and reads the outcome back from three places: the
// stored preferences, the static ClashConstants and GameConstants values, and the widgets under
// "clashModeMenu". The tests share one rhythm: open the bracket, close it, record a result through
// ClashConstants, then open it again and look at what that opening shows. The helpers below hold
// no state of their own, so each check sees what is stored or displayed at that moment.
class BriefcaseBracket : public frontend_testing::MenuFixture {
protected:
    // The player's own pair is fixed at 3 and 7 for the tests here. Those two numbers are
    // therefore the ones a draw must leave out, and w_3 and w_7 are the faces expected in the
    // player's boxes.
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        PlayerPrefs::setInt("SelectedPlayer_0", 3);
        PlayerPrefs::setInt("SelectedPlayer_1", 7);
        PlayerPrefs::save();
    }
    // The main menu's briefcase button opens the bracket.
    ClashModeMenuListener* openBracket() {
        // The button lives in the main menu, so the menu is instantiated first if it is not
        // standing, for instance when an earlier step left another screen open. The step gives it
        // a frame before the tap.
        if (!exists("MainMenu")) {
            platform::instantiate(platform::Resources::loadTemplate("Menus/MainMenu"));
            engine->step();
        }
        tap("MainMenu/MainPanel/ClashButton");
        engine->step();
        // Returns null when the screen or its listener is missing. A test that reads fields
        // through the result has to check it first.
        platform::GameObject* root = platform::GameObject::find("clashModeMenu");
        return root ? root->getComponent<ClashModeMenuListener>() : nullptr;
    }
    void closeBracket() {
        tap("clashModeMenu/BackButton");
        engine->step();
    }
    // A key that was never written reads as -1, which lies outside the range 1 to 12, so a missing
    // slot fails the range checks instead of passing as a wrestler.
    static int stored(int row, int slot) {
        return PlayerPrefs::getInt("ClashPlayers_" + std::to_string(row) + "_" + std::to_string(slot), -1);
    }
    static std::pair<int, int> opponents() { return {GameConstants::GetSelectedEnemy(0), GameConstants::GetSelectedEnemy(1)}; }
    // Stored wrestlers count from 1 and the selected enemies from 0. A row stored as 5 and 9 must
    // therefore be selected as 4 and 8.
    static std::pair<int, int> rowMinusOne(int row) { return {stored(row, 0) - 1, stored(row, 1) - 1}; }
    static std::string face(const std::string& box, int slot) {
        platform::GameObject* g = platform::GameObject::find("clashModeMenu/" + box + "/Slot" + std::to_string(slot));
        auto* s = g ? g->getComponent<platform::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    static std::string labelOf(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        auto* l = g ? g->getComponent<platform::Label>() : nullptr;
        return l ? l->text() : "<none>";
    }
    // Sprite names carry the stored number unchanged, without the minus one that the selected
    // enemies need.
    static std::string faceOf(int n) { return "w_" + std::to_string(n); }
};

TEST_F(BriefcaseBracket, AFreshBracketDrawsFifteenTeamsWithoutTheOwnWrestlers) {
    // Cleared before the opening, so the events examined below come from this opening and not from
    // the way into the menu.
    platform::Analytics::clearEvents();
    ClashModeMenuListener* bracket = openBracket();
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(PlayerPrefs::getInt("ClashModeStarted", 0), 2);
    // Row 0 is left out because it is the player's own. The other fifteen rows have 30 slots, and
    // 12 numbers less the player's two leave 10 to fill them, so repeats are unavoidable and the
    // test asks only for the range and for the absence of 3 and 7.
    for (int row = 1; row < 16; ++row) {
        for (int slot = 0; slot < 2; ++slot) {
            const int n = stored(row, slot);
            EXPECT_GE(n, 1) << row << "_" << slot;
            EXPECT_LE(n, 12) << row << "_" << slot;
            EXPECT_NE(n, 3) << row << "_" << slot;
            EXPECT_NE(n, 7) << row << "_" << slot;
        }
    }
    EXPECT_EQ(opponents(), rowMinusOne(1)) << "the first match is against row 1";
    EXPECT_EQ(face("S16_0", 0), faceOf(3));
    EXPECT_EQ(face("S16_0", 1), faceOf(7));
    EXPECT_EQ(face("S16_5", 1), faceOf(stored(5, 1)));
    EXPECT_EQ(MenuManager::state, State::CLASH_MENU);
    // The flag is needed because the loop checks nothing when no "Knockout" event was sent;
    // without it a missing event would pass unnoticed.
    bool knockout = false;
    for (const auto& e : platform::Analytics::events()) {
        if (e.name == "Knockout") {
            knockout = true;
            // The payload is compared as dumped text, so an additional field would fail the check
            // just as a wrong match number would.
            EXPECT_EQ(e.data.dump(), R"({"MatchNo":0})");
        }
    }
    EXPECT_TRUE(knockout);
    // Reopened, the same rows come back from the store.
    const int before = stored(9, 1);
    closeBracket();
    openBracket();
    // The slot is compared with its value from before the closing, which catches a redraw. The
    // face check after it compares the screen with the store as it stands now.
    EXPECT_EQ(stored(9, 1), before);
    EXPECT_EQ(face("S16_7", 0), faceOf(stored(7, 0)));
}

// Wins three matches in a row and checks the stage, the next opponent and the boxes after each.
// The cases build on each other: each pass starts from the stage the previous one left, so their
// order matters.
TEST_F(BriefcaseBracket, ResultsMoveTheBracketStageByStage) {
    struct Case {
        const char* what;
        bool won;
        int stage;
        bool nextStartsAMatch;
    } cases[] = {
        {"the first match won", true, 1, true},
        {"the qualifier won", true, 2, true},
        {"the final won", true, 3, false},
    };
    ClashModeMenuListener* bracket = openBracket();
    ASSERT_NE(bracket, nullptr);
    for (const Case& c : cases) {
        // The match is played away from the bracket screen.
        if (exists("clashModeMenu")) closeBracket();
        c.won ? ClashConstants::winClashMatch() : ClashConstants::looseClashMatch();
        // The listener is fetched again on each opening, since the earlier pointer belongs to the
        // screen that was closed.
        bracket = openBracket();
        ASSERT_NE(bracket, nullptr) << c.what;
        EXPECT_EQ(ClashConstants::matchNumber, c.stage) << c.what;
        EXPECT_EQ(PlayerPrefs::getInt("ClashWinner", -1), c.won ? 1 : 0) << c.what;
        if (c.stage == 1) {
            // After the first match the opponent comes from the neighbouring pair of the draw,
            // rows 2 and 3. Which of them advanced is random, so the test accepts either and then
            // holds the selected enemies to that same row.
            const int row = bracket->randomTop8Array1[1];
            EXPECT_TRUE(row == 2 || row == 3) << row;
            EXPECT_EQ(opponents(), rowMinusOne(row)) << c.what;
            EXPECT_EQ(face("Qualifier0", 0), faceOf(3)) << "the player's box after a win";
        }
        if (c.stage == 2) {
            // The finalist must be the row already chosen for the last four. A separate draw here
            // could put one team in the box and another in the match.
            EXPECT_EQ(bracket->finalist, bracket->randomTop4Array1[1]);
            EXPECT_EQ(opponents(), rowMinusOne(bracket->finalist)) << c.what;
            EXPECT_EQ(face("Finalist1", 0), faceOf(stored(bracket->finalist, 0)));
        }
        // At stage 3 no match remains, so the button has to be gone. At stages 1 and 2 it must be
        // there and lead to the versus screen.
        EXPECT_EQ(exists("clashModeMenu/NextButton"), c.nextStartsAMatch) << c.what;
        if (c.nextStartsAMatch) {
            // Emptied so that wasOpened below speaks for this tap alone and not for a screen
            // opened in an earlier pass.
            opened.clear();
            tap("clashModeMenu/NextButton");
            EXPECT_TRUE(wasOpened("VersusMenuPrefab")) << c.what;
            EXPECT_EQ(MenuManager::state, State::VERSUS_MENU) << c.what;
            // No match is actually played. The versus screen is removed by hand and the next pass
            // records the result directly.
            if (platform::GameObject* v = platform::GameObject::find("VersusMenuPrefab")) platform::destroy(v);
            engine->step();
        }
    }
    EXPECT_EQ(labelOf("clashModeMenu/WinnerLabel"), "YOU");
    // Slot 1 is the second of the player's pair, hence 7 and not 3.
    EXPECT_EQ(face("Winner", 1), faceOf(7));
    // Back at stage 3 ends the bracket: the next opening draws again from stage 0.
    closeBracket();
    // Both values are already 0 after the closing, before the bracket is opened again, so the end
    // of a finished bracket does not depend on another visit.
    EXPECT_EQ(PlayerPrefs::getInt("clashMatchNumber", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("ClashModeStarted", -1), 0);
    openBracket();
    EXPECT_EQ(ClashConstants::matchNumber, 0);
    EXPECT_EQ(opponents(), rowMinusOne(1));
}

// Follows a lost first match through the alert's two answers, close and OK, and then loses a third
// match in a new bracket.
TEST_F(BriefcaseBracket, ALossOffersOnlyTheResetAndALostFinalCrownsRowFourteen) {
    openBracket();
    closeBracket();
    ClashConstants::looseClashMatch();
    openBracket();
    // A loss moves the stage on just as a win does; who stands in the player's box tells the two
    // apart.
    EXPECT_EQ(ClashConstants::matchNumber, 1);
    EXPECT_EQ(face("Qualifier0", 0), faceOf(stored(1, 0))) << "row 1 stands in the player's place after a loss";
    opened.clear();
    tap("clashModeMenu/NextButton");
    ASSERT_TRUE(wasOpened("AlertDialog"));
    EXPECT_FALSE(wasOpened("VersusMenuPrefab"));
    tap("AlertDialog/Body/CloseButton");
    EXPECT_TRUE(exists("clashModeMenu")) << "close leaves the bracket as it is";
    // Closing the alert must leave the stored stage at 1, otherwise backing out of the question
    // would already have reset the bracket.
    EXPECT_EQ(PlayerPrefs::getInt("clashMatchNumber", -1), 1);
    tap("clashModeMenu/NextButton");
    tap("AlertDialog/Body/OkButton");
    EXPECT_FALSE(exists("clashModeMenu"));
    EXPECT_TRUE(wasOpened("MainMenu"));
    for (const char* key : {"clashMatchNumber", "ClashModeStarted", "SelectedTop8", "SelectedTop4", "SelectedTop1"}) {
        EXPECT_EQ(PlayerPrefs::getInt(key, -1), 0) << key;
    }
    // The winner flag does not go to 0 with the other keys. A lost match stores 0 in it, so the 1
    // read here shows that the reset writes it too.
    EXPECT_EQ(PlayerPrefs::getInt("ClashWinner", -1), 1);

    // A bracket whose third match is lost: the winner is row 14, "AI".
    ClashConstants::winClashMatch();
    // The three results are recorded without an opening between them, so the last opening has to
    // work out the end of the bracket from the stored results alone.
    ClashConstants::winClashMatch();
    ClashConstants::looseClashMatch();
    openBracket();
    EXPECT_EQ(labelOf("clashModeMenu/WinnerLabel"), "AI");
    EXPECT_EQ(face("Winner", 0), faceOf(stored(14, 0)));
    EXPECT_FALSE(exists("clashModeMenu/NextButton"));
}

TEST_F(BriefcaseBracket, EveryOpeningShowsTheSameDrawAndOpponent) {
    openBracket();
    closeBracket();
    ClashConstants::winClashMatch();
    ClashModeMenuListener* bracket = openBracket();
    // Copied by value, so the later openings are compared with the first draw and not with
    // whatever the listener holds by then.
    const auto qualifiers = bracket->randomTop8Array1;
    const auto opponent = opponents();
    for (int opening = 0; opening < 3; ++opening) {
        closeBracket();
        // Relaunching between openings means the draw has to come back from the store. The scene
        // is then opened by hand, because SetUp runs once per test.
        killAndRelaunch();
        listen();
        openMenuScene(State::MAIN_MENU);
        bracket = openBracket();
        EXPECT_EQ(bracket->randomTop8Array1, qualifiers) << "opening " << opening;
        EXPECT_EQ(opponents(), opponent) << "opening " << opening;
    }
    closeBracket();
    ClashConstants::winClashMatch();
    bracket = openBracket();
    const int finalist = bracket->finalist;
    closeBracket();
    bracket = openBracket();
    EXPECT_EQ(bracket->finalist, finalist);
    EXPECT_EQ(PlayerPrefs::getInt("Finalist", -1), finalist);
    EXPECT_EQ(opponents(), rowMinusOne(finalist));
}

// Starts a match and relaunches the app before the bracket is seen again. Both cases must reach
// stage 1; they differ in the stored winner and in whether the warning is logged.
TEST_F(BriefcaseBracket, AMatchLeftUnfinishedCountsAsLostAndARecordedOneOnce) {
    struct Case {
        const char* what;
        bool recorded; // the match's end screen recorded a win before the app went
        int stage;
        int winner;
    } cases[] = {{"killed in the match", false, 1, 0}, {"won and recorded", true, 1, 1}};
    for (const Case& c : cases) {
        // Puts the second case back at the start, as the first one leaves the bracket at stage 1.
        ClashConstants::clashResetTournament();
        openBracket();
        closeBracket();
        ClashConstants::clashMatchStarted(); // the bell of the first match
        if (c.recorded) ClashConstants::winClashMatch();
        killAndRelaunch();
        listen();
        openMenuScene(State::MAIN_MENU);
        // Capturing starts just before the opening, which is where an unfinished match is settled
        // and reported.
        platform::LogCapture log;
        openBracket();
        EXPECT_EQ(ClashConstants::matchNumber, c.stage) << c.what;
        EXPECT_EQ(PlayerPrefs::getInt("ClashWinner", -1), c.winner) << c.what;
        EXPECT_EQ(log.contains("A briefcase-bracket match was left unfinished: it counts as lost"), !c.recorded)
            << c.what;
        closeBracket();
        openBracket();
        // If the opening settled the same match a second time, the stage would read 2 here.
        EXPECT_EQ(ClashConstants::matchNumber, c.stage) << c.what << ": settled once";
        closeBracket();
    }
}

// Covers three kinds of bad value: 0 lies below the range, 3 is in range but belongs to the
// player, and 99 lies above it. Each must be replaced by a number from 1 to 12 other than 3 and 7.
TEST_F(BriefcaseBracket, BadStoredWrestlersAreDrawnAgain) {
    openBracket();
    closeBracket();
    PlayerPrefs::setInt("ClashPlayers_4_1", 0);
    PlayerPrefs::setInt("ClashPlayers_5_0", 3); // one of the player's own
    PlayerPrefs::setInt("ClashPlayers_6_1", 99);
    platform::LogCapture log;
    openBracket();
    for (auto [row, slot] : {std::pair{4, 1}, std::pair{5, 0}, std::pair{6, 1}}) {
        const int n = stored(row, slot);
        EXPECT_TRUE(n >= 1 && n <= 12 && n != 3 && n != 7) << row << "_" << slot << " = " << n;
    }
    // Counts the message instead of merely looking for it, so a value reported twice in one
    // opening fails.
    EXPECT_EQ(log.count("The bracket's stored wrestler ClashPlayers_6_1 = 99 is not an opponent: drawn again"), 1);
}

TEST_F(BriefcaseBracket, TheHeaderBarIsHiddenWhileTheBracketIsOpen) {
    // Looked up before the bracket opens and kept, so the later checks do not rely on finding an
    // object that is hidden.
    platform::GameObject* header = platform::GameObject::findWithTag("Header");
    ASSERT_NE(header, nullptr);
    openBracket();
    EXPECT_FALSE(header->activeSelf());
    closeBracket();
    EXPECT_TRUE(header->activeSelf());
    openBracket();
    tap("clashModeMenu/NextButton");
    EXPECT_TRUE(header->activeSelf()) << "the versus screen has the header again";
}

TEST_F(BriefcaseBracket, TheRecordFilesKeepTheirListsAndAnAbsentFileChangesNothing) {
    tournamentTeamList teams = {std::make_shared<tournamentTeam>("USA", "You", 1, 0, false, 1, 0, 0, false)};
    ClashConstants::clashFinalTeams = teams;
    EXPECT_EQ(ClashGameStorage::clashSFLoad(), platform::RecordFile::Status::Missing);
    EXPECT_TRUE(ClashConstants::clashSFTeams.empty());
    ASSERT_TRUE(ClashGameStorage::clashS4Save(teams));
    // Emptied so that the team found afterwards can only have come from the file. The list written
    // by clashS4Save is the one clashSFLoad reads back.
    ClashConstants::clashSFTeams.clear();
    EXPECT_EQ(ClashGameStorage::clashSFLoad(), platform::RecordFile::Status::Ok);
    ASSERT_EQ(ClashConstants::clashSFTeams.size(), 1u);
    // Compares the teams themselves. The loaded list holds its own shared pointers, so comparing
    // the pointers would fail even for equal records.
    EXPECT_EQ(*ClashConstants::clashSFTeams[0], *teams[0]);
}

} // namespace
} // namespace modes_testing
