// The squad line-up and the team-manager intro as the player works them.
#include <filesystem>
#include <cmath>
#include <fstream>
#include <string>

#include "SquadFixture.hpp"
#include "frontend/PlayerLineUpManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/TweenColor.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Compares, after each series of taps, the squad file read back from the test's folder, the texts,
// sprites and bars on screen, and the static state of the manager and line-up classes. Tests that
// need known skills write the file before the line-up opens, because opening it loads the squad,
// fills it up to twelve and saves it. The first two members are the starters; their rows, their
// average and their tiredness are what the screen works out. The intro tests follow a fixed series
// of taps that ends on the same line-up screen.
constexpr const char* kLineUp = "PlayerLineUpMenu";

// The skills go in the order defense, quickness, stamina, strength. The number gives both the
// shirt and the name, so member(2, ...) is "M2" with shirt "2".
TeamManagement member(int n, float defense, float quickness, float stamina, float strength) {
    return TeamManagement(std::to_string(n), "M" + std::to_string(n), defense, quickness, stamina, strength);
}

// A squad of twelve whose starters have the given skills and whose substitutes are strong.
std::vector<TeamManagement> squadWithStarters(const TeamManagement& a, const TeamManagement& b, int size = 12) {
    std::vector<TeamManagement> squad{a, b};
    // Starts at 2 so that a member's number equals its place in the squad. The skills lie inside
    // the ranges the screen itself uses for substitutes.
    for (int i = 2; i < size; ++i) squad.push_back(member(i, 75, 65, 65, 65));
    return squad;
}

class LineUp : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // Goes through the main menu's button, so the main menu must be up. After one visit,
    // backToMainMenu has to run before the next.
    void openLineUp() {
        tap("MainMenu/MainPanel/LineUpButton");
        ASSERT_TRUE(exists(kLineUp));
    }
    void backToMainMenu() {
        tap(std::string(kLineUp) + "/BackButton");
        engine->step();
        ASSERT_TRUE(exists("MainMenu"));
    }
    static std::filesystem::path squadFile(const std::filesystem::path& folder) { return folder / "PlayerListInfo1.dat"; }
};

TEST_F(LineUp, AFirstVisitSeedsTwelveMembersInTheirRangesSavesThemAndShowsTheSameOnTheNext) {
    // The test is about a first visit, so it must start without a squad file.
    ASSERT_FALSE(std::filesystem::exists(squadFile(folder.path())));
    openLineUp();
    const std::vector<TeamManagement> first = savedSquad();
    ASSERT_EQ(first.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const TeamManagement& m = first[static_cast<std::size_t>(i)];
        const bool starter = i < 2;
        SCOPED_TRACE("member " + std::to_string(i));
        EXPECT_EQ(m.PlayerName, ManagerConstants::getArrayOfPlayers[static_cast<std::size_t>(i)]);
        EXPECT_EQ(m.ShirtNumber, std::to_string(i));
        // Skills are stored as floats but drawn as whole numbers, so rounding down must not change
        // them.
        for (float skill : {m.Defense, m.Quickness, m.Stamina, m.Strength}) EXPECT_EQ(skill, std::floor(skill));
        // Starters begin weaker than substitutes: defense 30 to 49 against 70 to 79, the other
        // skills 40 to 59 against 60 to 69.
        EXPECT_GE(m.Defense, starter ? 30 : 70);
        EXPECT_LE(m.Defense, starter ? 49 : 79);
        for (float skill : {m.Quickness, m.Stamina, m.Strength}) {
            EXPECT_GE(skill, starter ? 40 : 60);
            EXPECT_LE(skill, starter ? 59 : 69);
        }
    }
    EXPECT_EQ(labelText(std::string(kLineUp) + "/LineUp/0/Name"), first[0].PlayerName);
    EXPECT_EQ(labelText(std::string(kLineUp) + "/LineUp/1/Number"), "1");
    // Faces count from 1 while rows and shirts count from 0, so row 1 wears shirt "1" and face
    // w_2.
    EXPECT_EQ(spriteOf(std::string(kLineUp) + "/LineUp/1/Face"), "w_2");

    backToMainMenu();
    openLineUp();
    EXPECT_EQ(savedSquad(), first) << "a revisit shows and keeps the same squad";
    EXPECT_EQ(labelText(std::string(kLineUp) + "/LineUp/0/Name"), first[0].PlayerName);
}

TEST_F(LineUp, ALongerSquadFileKeepsItsLengthAndOnlyTheFirstTwelveAreShown) {
    std::vector<TeamManagement> squad = squadWithStarters(member(0, 50, 50, 50, 50), member(1, 50, 50, 50, 50), 13);
    squad[12].PlayerName = "Thirteenth";
    writeSquad(squad);
    openLineUp();
    // Opening the screen saves the squad again. Comparing the whole list shows that the thirteenth
    // member survives although no row shows it.
    EXPECT_EQ(savedSquad(), squad);
}

TEST_F(LineUp, AShortOrUnreadableSquadFileIsMadeWholeAndAFailedSaveNeverDoublesTheSquad) {
    // Five members: they stay, seven new ones follow.
    std::vector<TeamManagement> five = squadWithStarters(member(0, 50, 50, 50, 50), member(1, 52, 50, 50, 50), 5);
    writeSquad(five);
    openLineUp();
    std::vector<TeamManagement> saved = savedSquad();
    ASSERT_EQ(saved.size(), 12u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(saved[i], five[i]);
    // New members carry on the numbering after those kept: places 5 to 11 are filled. The last one
    // is a substitute, hence a defense of at least 70.
    EXPECT_EQ(saved[11].ShirtNumber, "11");
    EXPECT_GE(saved[11].Defense, 70);
    backToMainMenu();

    // Not a squad file at all: a new squad replaces it.
    { std::ofstream(squadFile(folder.path()), std::ios::binary | std::ios::trunc) << "not a squad"; }
    openLineUp();
    saved = savedSquad();
    ASSERT_EQ(saved.size(), 12u);
    // The two cannot match by chance: the old first starter has a defense of 50, and a newly drawn
    // one has at most 49.
    EXPECT_NE(saved[0], five[0]);
    backToMainMenu();

    // The file cannot be written (a folder stands in its place): every refresh starts a new
    // squad of twelve instead of adding to the one whose save failed.
    std::filesystem::remove(squadFile(folder.path()));
    std::filesystem::create_directory(squadFile(folder.path()));
    openLineUp();
    // Checked in memory, since nothing can be read back from a folder. A refresh that added twelve
    // to the list already held would give 24.
    EXPECT_EQ(ManagerConstants::teamPlayerList.size(), 12u);
    tap(std::string(kLineUp) + "/BackButton");
    EXPECT_EQ(ManagerConstants::teamPlayerList.size(), 12u);
}

TEST_F(LineUp, ARowAtHalfSkillIsFreshAndJustBelowIsTired) {
    // The mean of the four skills decides, with 50 still fresh. 47, 50, 50 and 49 add up to 196, a
    // mean of 49, so the row is tired; 80, 20, 50 and 50 add up to 200, a mean of 50, so it is
    // fresh despite the single 20.
    struct Case {
        TeamManagement starter;
        const char* status;
        bool markerBlinks;
    } cases[] = {
        {member(0, 50, 50, 50, 50), "battery", false},
        {member(0, 49, 49, 49, 49), "alert", true},
        {member(0, 47, 50, 50, 49), "alert", true}, // mean 49
        {member(0, 80, 20, 50, 50), "battery", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        writeSquad(squadWithStarters(c.starter, member(1, 60, 60, 60, 60)));
        openLineUp();
        EXPECT_EQ(spriteOf(std::string(kLineUp) + "/LineUp/0/Status"), c.status);
        // The second starter has a mean of 60 throughout, so its row must stay fresh whatever the
        // first one shows.
        EXPECT_EQ(spriteOf(std::string(kLineUp) + "/LineUp/1/Status"), "battery");
        // The marker is visible in both states; the blink alone tells them apart.
        EXPECT_TRUE(shown(std::string(kLineUp) + "/LineUp/0/Marker"));
        auto* blink = object(std::string(kLineUp) + "/LineUp/0/Marker")->getComponent<platform::TweenColor>();
        ASSERT_NE(blink, nullptr);
        EXPECT_EQ(blink->enabled(), c.markerBlinks);
        // The expected value comes from the screen's own barValue, so this checks that the bar
        // receives it. The average test below checks the scale with plain numbers.
        EXPECT_NEAR(barOf(std::string(kLineUp) + "/LineUp/0/SkillBar"), PlayerLineUpManager::barValue(c.starter), 1e-6f);
        backToMainMenu();
    }
}

TEST_F(LineUp, AMarkersBlinkIsSwitchedOnOnlyForTheFirstLowRowsOfTheScreensLife) {
    const auto blinks = [](int row) {
        return object(std::string(kLineUp) + "/LineUp/" + std::to_string(row) + "/Marker")
            ->getComponent<platform::TweenColor>()
            ->enabled();
    };
    // A refresh of the same screen: into the substitutes list and back.
    const auto refresh = [this](const TeamManagement& first) {
        // The file is written while the substitutes list is open. Back then returns to the
        // line-up, which reads the squad again without a new screen being created.
        tap(std::string(kLineUp) + "/LineUp/0");
        writeSquad(squadWithStarters(first, member(1, 40, 40, 40, 40)));
        tap(std::string(kLineUp) + "/BackButton");
    };
    writeSquad(squadWithStarters(member(0, 40, 40, 40, 40), member(1, 40, 40, 40, 40)));
    openLineUp();
    tap(std::string(kLineUp) + "/TeamManager");
    // The low rows add up over the refreshes: two on opening, a third when row 1 is low again, and
    // a fourth when row 0 drops back. By then the count is past the two starters, so the status
    // turns to alert but the blink stays off.
    EXPECT_TRUE(blinks(0));
    EXPECT_TRUE(blinks(1));
    refresh(member(0, 60, 60, 60, 60));
    EXPECT_FALSE(blinks(0)) << "a fresh starter stops blinking";
    EXPECT_TRUE(blinks(1)) << "still on from the first refresh";
    refresh(member(0, 40, 40, 40, 40));
    EXPECT_EQ(spriteOf(std::string(kLineUp) + "/LineUp/0/Status"), "alert");
    EXPECT_FALSE(blinks(0)) << "the screen has met more low rows than it has starters";
}

TEST_F(LineUp, TheAverageIsTheMeanOfBothStartersAlsoWithOneWrestlerASide) {
    for (int totalPlayers : {2, 1}) {
        SCOPED_TRACE(totalPlayers);
        GameConstants::TotalPlayers = totalPlayers;
        writeSquad(squadWithStarters(member(0, 40, 40, 40, 40), member(1, 60, 70, 80, 90)));
        openLineUp();
        // The first starter's mean is 40. The second's is (60 + 70 + 80 + 90) / 4 = 75. As
        // fractions of 100 they average 0.575. With one wrestler a side the second row is hidden
        // but still counts.
        const float expected = (0.40f + 0.75f) / 2.0f;
        EXPECT_NEAR(barOf(std::string(kLineUp) + "/LineUp/AverageBar"), expected, 1e-6f);
        EXPECT_NEAR(PlayerPrefs::getFloat("AverageSkills", -1.0f), expected, 1e-6f);
        EXPECT_EQ(shown(std::string(kLineUp) + "/LineUp/1"), totalPlayers == 2);
        backToMainMenu();
    }
}

TEST_F(LineUp, ATiredSquadLosesFivePointsOnEverySkillOfThirtyOrMore) {
    // Puts both sides of the limit in one member: 30 becomes 25, 29 stays, 45 becomes 40 and 31
    // becomes 26.
    writeSquad(squadWithStarters(member(0, 30, 29, 45, 31), member(1, 30, 30, 30, 30)));
    // Set before the screen opens, which uses the flag up and clears it, so the same tiredness is
    // not taken off again on a later visit.
    ManagerConstants::isTeamTired = true;
    openLineUp();
    run(0.1f);
    const std::vector<TeamManagement> saved = savedSquad();
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved[0], member(0, 25, 29, 40, 26));
    EXPECT_EQ(saved[1], member(1, 25, 25, 25, 25));
    EXPECT_EQ(saved[2], member(2, 75, 65, 65, 65)) << "substitutes are not tired";
    EXPECT_FALSE(ManagerConstants::isTeamTired);
}

TEST_F(LineUp, BackGoesFromSkillsToSubstitutesToLineUpToTheMainMenu) {
    PlayerPrefs::setInt("SubstitutePlayer_0", 1);
    openLineUp();
    const std::string root = kLineUp;
    // A tap on a starter's row stores which one is to be replaced and swaps the line-up for the
    // substitutes. The figures and the name panel stay hidden until Back returns to the line-up.
    tap(root + "/LineUp/1");
    EXPECT_EQ(PlayerLineUpManager::playerToSubstitute, 1);
    EXPECT_EQ(GameConstants::CurrentSelectedPlayer, 1);
    EXPECT_TRUE(shown(root + "/Substitutes"));
    EXPECT_FALSE(shown(root + "/LineUp"));
    EXPECT_FALSE(shown("LineUpMenuPlayers")) << "the squad's figures step aside";
    EXPECT_FALSE(shown("Header/NamePanel"));
    tap(root + "/Substitutes/Page1/2");
    EXPECT_TRUE(shown(root + "/Skills"));
    EXPECT_FALSE(shown(root + "/Substitutes"));

    // Each Back undoes one level, and the screen itself closes only from the line-up level.
    tap(root + "/BackButton");
    EXPECT_TRUE(shown(root + "/Substitutes"));
    EXPECT_FALSE(shown(root + "/Skills"));
    tap(root + "/BackButton");
    EXPECT_TRUE(shown(root + "/LineUp"));
    EXPECT_TRUE(shown("LineUpMenuPlayers"));
    EXPECT_TRUE(shown("Header/NamePanel"));
    // The main menu was already opened during set-up, so the record is emptied to make the check
    // below see the new opening.
    opened.clear();
    tap(root + "/BackButton");
    engine->step();
    EXPECT_TRUE(wasOpened("MainMenu"));
    EXPECT_FALSE(exists(kLineUp));
}

TEST_F(LineUp, TheScreenKeepsTheFigureItPutUpNotTheOneItReplaced) {
    ASSERT_TRUE(exists("Player_Menu")) << "the main menu's figure";
    openLineUp();
    EXPECT_FALSE(exists("Player_Menu"));
    EXPECT_EQ(MenuManager::state, State::MANAGER);
    tap(std::string(kLineUp) + "/LineUp/0");
    // anyObject finds its root only while that is active, so nullptr here means hidden or gone.
    // The check after Back settles it: the screen kept its figures and shows them again.
    GameObject* figures = anyObject("LineUpMenuPlayers");
    EXPECT_EQ(figures, nullptr) << "hidden by the tap on a starter";
    tap(std::string(kLineUp) + "/BackButton");
    EXPECT_TRUE(shown("LineUpMenuPlayers"));
}

TEST_F(LineUp, TheManagerPanelOpensOnTheFirstVisitAndTheButtonClosesIt) {
    EXPECT_TRUE(PlayerLineUpManager::showTeamManager) << "true before anything uses it";
    openLineUp();
    EXPECT_TRUE(shown(std::string(kLineUp) + "/TeamManager"));
    EXPECT_EQ(labelText(std::string(kLineUp) + "/TeamManager/Advice"), "You can change players to increase your strength");
    tap(std::string(kLineUp) + "/TeamManager");
    EXPECT_FALSE(shown(std::string(kLineUp) + "/TeamManager"));
}

TEST_F(LineUp, TheManagersCallAfterAResultOpensTheLineUpWithItsAdviceAndATiredSquad) {
    struct Case {
        ManagerConstants::Winner winner;
        const char* advice;
    } cases[] = {
        {ManagerConstants::Winner::PLAYER, "Your wrestlers look tired, lets substitute them"},
        {ManagerConstants::Winner::AI, "Its a first defeat, lets check out the line up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advice);
        writeSquad(squadWithStarters(member(0, 60, 60, 60, 60), member(1, 60, 60, 60, 60)));
        // Must be set before the call, since the advice depends on who won.
        ManagerConstants::winner = c.winner;
        ManagerConstants::lineUpMenuCalled();
        run(0.1f);
        ASSERT_TRUE(exists(kLineUp));
        GameObject* advice = anyObject(std::string(kLineUp) + "/TeamManager/Advice");
        ASSERT_NE(advice, nullptr);
        EXPECT_EQ(advice->getComponent<platform::Label>()->text(), c.advice);
        // The call also marks the squad as tired, which takes the starters from 60 to 55.
        EXPECT_EQ(savedSquad()[0], member(0, 55, 55, 55, 55));
        // Removes the screen so that the next case opens a new one. The squad is written again at
        // the top of the loop; otherwise the second case would start from 55.
        platform::destroy(object(kLineUp));
        engine->step();
    }
}

class TeamIntro : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        // Opened from its template on top of the main menu; open also steps the intro's first
        // frame, in which it hides the header.
        open("PrefabsContainer/BuildTeamMenu");
    }
    static constexpr const char* kIntro = "BuildTeamMenu";
};

TEST_F(TeamIntro, TapTapBuildFullTapOpensTheLineUp) {
    EXPECT_FALSE(shown("Header")) << "the intro hides the header";
    EXPECT_EQ(labelText(std::string(kIntro) + "/Status"), "hiring team manager");
    EXPECT_EQ(labelText(std::string(kIntro) + "/TeamManager/Advice"),
              "Hi, Welcome to Vellmoor Competition. I am your new team Manager and hope a good time with our team.");
    EXPECT_FALSE(shown(std::string(kIntro) + "/BuildButton"));
    // The first tap changes the advice, the second brings up the build button and drops the
    // backdrop, and the button hides the manager and starts the bar.
    tap(std::string(kIntro) + "/TeamManager");
    EXPECT_EQ(labelText(std::string(kIntro) + "/TeamManager/Advice"), "Lets build our team");
    EXPECT_FALSE(shown(std::string(kIntro) + "/BuildButton"));
    tap(std::string(kIntro) + "/TeamManager");
    EXPECT_TRUE(shown(std::string(kIntro) + "/BuildButton"));
    EXPECT_FALSE(shown(std::string(kIntro) + "/Backdrop"));
    tap(std::string(kIntro) + "/BuildButton");
    EXPECT_FALSE(shown(std::string(kIntro) + "/TeamManager"));
    EXPECT_TRUE(shown(std::string(kIntro) + "/ProgressBar"));

    // The bar rises every 0.2 s by 0.001 to 0.04: full after at most 1000 steps.
    std::vector<std::string> statuses;
    // At 0.001 a step the bar needs 1000 steps of 0.2 seconds, which is 200 seconds. The limit
    // allows 220 seconds at 60 frames a second, and the loop ends earlier when the manager comes
    // back.
    for (int frame = 0; frame < 60 * 220 && !shown(std::string(kIntro) + "/TeamManager"); ++frame) {
        engine->step();
        const std::string s = labelText(std::string(kIntro) + "/Status");
        // Notes a status only when it changes, so the order can be compared however many frames
        // each one lasts.
        if (statuses.empty() || statuses.back() != s) statuses.push_back(s);
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"hiring team manager", "building a team", "finalizing team"}));
    ASSERT_TRUE(shown(std::string(kIntro) + "/TeamManager"));
    EXPECT_FALSE(shown(std::string(kIntro) + "/ProgressBar"));
    EXPECT_EQ(labelText(std::string(kIntro) + "/TeamManager/Advice"),
              "Congratulations, team builded successfully. lets choose a line-up and play tutorial");
    EXPECT_NE(spriteOf(std::string(kIntro) + "/Face"), "w_1") << "the faces went round";

    opened.clear();
    tap(std::string(kIntro) + "/TeamManager");
    EXPECT_TRUE(wasOpened("PlayerLineUpMenu"));
    EXPECT_FALSE(exists(kIntro));
    EXPECT_TRUE(shown("Header"));
    // The intro hands its advice over through this static text, which the line-up's manager panel
    // then shows.
    EXPECT_EQ(ManagerConstants::managerAdvice, "You can change players to build stronger team");
    EXPECT_EQ(labelText(std::string(kLineUp) + "/TeamManager/Advice"), "You can change players to build stronger team");
}

TEST_F(TeamIntro, ATapBeforeTheBarIsFullNeverOpensTheLineUp) {
    tap(std::string(kIntro) + "/TeamManager");
    tap(std::string(kIntro) + "/TeamManager");
    tap(std::string(kIntro) + "/BuildButton");
    // One second allows about five rises of at most 0.04, or 0.2 in all, so the bar is still far
    // from full when the call comes.
    run(1.0f);
    opened.clear();
    // The manager panel is hidden while building; its object still answers a call by name.
    object(kIntro)->sendMessage("hidemanager");
    engine->step();
    EXPECT_FALSE(wasOpened("PlayerLineUpMenu"));
    EXPECT_TRUE(exists(kIntro));
}

} // namespace
} // namespace frontend_testing
