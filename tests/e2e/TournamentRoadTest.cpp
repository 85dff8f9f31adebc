// The world cup and the briefcase bracket as a player meets them, from a fresh data folder
// through the real scenes: one real fight each (played by the pilot through the touch
// controls), the other matches with their results forced on the match's own end screens,
// a kill in the middle of the world cup's group stage, and the record files the runs wrote
// read back by the record codec.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FightPilot.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "state/BootFixture.hpp"
#include "state/ClashConstants.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"
#include "state/GameStorage.hpp"
#include "state/RecordLists.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class TournamentRoad : public state_testing::BootFixture {
protected:
    void settle() {
        finishLoad();
        engine->step();
    }
    void toMenuScene() {
        boot();
        settle();
        ASSERT_NE(GameObject::find("MainMenu"), nullptr);
    }
    // Steps frames (the pilot at the controls when given) until done() or the time is up.
    bool until(const std::function<bool()>& done, float seconds, FightPilot* pilot = nullptr) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            if (pilot) pilot->beforeFrame();
            engine->step();
        }
        return done();
    }
    // The versus screen's start button, then the match scene.
    void startTheMatch() {
        run(1.0f);
        tapShown("VersusMenuPrefab/StartButton");
        settle();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    }
    // A match whose result is forced: its end screen is made as the match makes it.
    void forceResult(GameConstants::Winner winner, const std::string& endScreen) {
        GameConstants::winner = winner;
        GameConstants::winStatus = GameConstants::WinStatus::POINTS;
        platform::instantiate(platform::Resources::loadTemplate(endScreen));
        run(1.0f);
    }
    // The world cup is entered through the career hub's championship button: from the main
    // menu's tournaments button, or from the hub the router opens after a world-cup match.
    void enterTheWorldCup() {
        if (!GameObject::find("CareerMenu")) tapShown("MainMenu/MainPanel/TournamentsButton");
        ASSERT_NE(GameObject::find("CareerMenu"), nullptr);
        tapShown("CareerMenu/ChampionShipButton");
        if (GameObject::find("EntryFeeDialog")) {
            run(1.0f);
            tapShown("EntryFeeDialog/Body/OkButton");
        }
        ASSERT_NE(GameObject::find("wcGroupStage"), nullptr);
    }
    static std::string text(const std::string& path) {
        GameObject* g = GameObject::find(path);
        auto* l = g ? g->getComponent<platform::Label>() : nullptr;
        return l ? l->text() : "<no label at " + path + ">";
    }
    static int pref(const std::string& key) { return PlayerPrefs::getInt(key, -1); }
};

TEST_F(TournamentRoad, AWorldCupFromTheGroupStageToTheCelebrationSurvivesAKill) {
    toMenuScene();
    // The coins of matches won before; the hub asks its entry fee once.
    PlayerPrefs::setInt("COINS_KEY", 400);
    PlayerPrefs::save();
    enterTheWorldCup();
    EXPECT_EQ(pref("COINS_KEY"), 400 - GameConstants::wcTournamentEntryFees);
    EXPECT_EQ(pref("WorldCupUnlock"), 1);
    EXPECT_EQ(text("wcGroupStage/MatchTitle"), "Match # 0");

    // The first group match is fought for real.
    tapShown("wcGroupStage/NextButton");
    ASSERT_EQ(GameConstants::tournamentOppenentTeam, "Argentina");
    startTheMatch();
    FightPilot pilot(3);
    ASSERT_TRUE(until([] { return GameObject::find("WCMatchEndMenuManager") != nullptr; }, 600.0f, &pilot))
        << "the match's end screens lead to the world cup's result";
    EXPECT_GT(pilot.taps(), 0) << "the pilot fought";
    run(1.0f);
    const bool wonTheFight = GameConstants::winner == GameConstants::Winner::PLAYER;
    tapShown(wonTheFight ? "WCMatchEndMenuManager/NextButton" : "WCMatchEndMenuManager/MainMenuButton");
    settle();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::CAREER_MENU);
    EXPECT_NE(GameObject::find("CareerMenu"), nullptr) << "a world-cup result returns to the career hub";
    EXPECT_EQ(pref("wcMatchNumber"), 1);
    const int ownPoints = wonTheFight ? (GameConstants::winStatus == GameConstants::WinStatus::KO ? 3 : 2) : 0;

    // The app dies in the middle of the group stage; the next launch resumes the same table.
    killAndRelaunch();
    toMenuScene();
    enterTheWorldCup();
    EXPECT_EQ(text("wcGroupStage/MatchTitle"), "Match # 1");
    ASSERT_EQ(GameConstants::wcPlayingTeams.size(), 8u);
    EXPECT_EQ(GameConstants::wcPlayingTeams[0]->pointss, ownPoints);
    EXPECT_TRUE(GameConstants::wcPlayingTeams[1]->alreadyPlayedWithHost) << "Argentina has been met";
    EXPECT_EQ(text("wcGroupStage/ProgressPercentage"), "1/3");

    // The other two group matches, won on the match's end screen.
    for (const char* expected : {"Cuba", "Kazakistan"}) {
        if (!GameObject::find("wcGroupStage")) enterTheWorldCup();
        tapShown("wcGroupStage/NextButton");
        EXPECT_EQ(GameConstants::tournamentOppenentTeam, expected);
        startTheMatch();
        forceResult(GameConstants::Winner::PLAYER, "SubMenus/WCMatchEndMenuManager");
        tapShown("WCMatchEndMenuManager/NextButton");
        settle();
    }
    EXPECT_EQ(pref("wcMatchNumber"), 3);
    // The other group-A results are simulated at random: first place is forced so the run
    // goes on to the knock-outs.
    enterTheWorldCup();
    GameConstants::wcPlayingTeams[0]->pointss += 10;
    tapShown("wcGroupStage/NextButton");
    ASSERT_NE(GameObject::find("AlertDialog"), nullptr);
    run(1.0f);
    tapShown("AlertDialog/Body/OkButton");
    ASSERT_NE(GameObject::find("wcKnockOuts"), nullptr);

    // The semi-final and the final, from the knock-out screen, won.
    for (int knockout = 0; knockout < 2; ++knockout) {
        if (!GameObject::find("wcKnockOuts")) {
            enterTheWorldCup();
            tapShown("wcGroupStage/NextButton");
        }
        tapShown("wcKnockOuts/NextButton");
        EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::QUARTERFINAL);
        startTheMatch();
        forceResult(GameConstants::Winner::PLAYER, "SubMenus/WCMatchEndMenuManager");
        tapShown("WCMatchEndMenuManager/NextButton");
        settle();
    }
    EXPECT_EQ(pref("wcKOMatchNumber"), 2);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene");
    run(6.0f);
    ASSERT_NE(GameObject::find("wcFinalDialog"), nullptr) << "the celebration opens the final dialog";
    EXPECT_EQ(text("wcFinalDialog/Body/Message"), "congratulations!!! you win the worldcup");
    EXPECT_EQ(text("wcFinalDialog/Body/Coins"), "300");
    const int afterPrize = pref("COINS_KEY");
    tapShown("wcFinalDialog/Body/OkButton");
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene") << "OK over the celebration only closes";

    // What the run wrote, as the record codec reads it.
    killAndRelaunch();
    tournamentTeamList table, semi, finals;
    ASSERT_EQ(RecordLists::load(GameStorage::groupFile, table), platform::RecordFile::Status::Ok);
    ASSERT_EQ(RecordLists::load(GameStorage::semiFinalFile, semi), platform::RecordFile::Status::Ok);
    ASSERT_EQ(RecordLists::load(GameStorage::finalFile, finals), platform::RecordFile::Status::Ok);
    ASSERT_EQ(table.size(), 8u);
    ASSERT_EQ(semi.size(), 4u);
    ASSERT_EQ(finals.size(), 2u);
    EXPECT_EQ(table[0]->name, "USA");
    EXPECT_EQ(table[0]->win + table[0]->lose, 3);
    EXPECT_EQ(semi[0]->name, "USA");
    EXPECT_EQ(finals[0]->name, "USA");
    EXPECT_EQ(PlayerPrefs::getString("WinningTeam", ""), "USA");
    EXPECT_EQ(pref("wcSave"), 1) << "the finished cup stays until it is reset";
    EXPECT_EQ(pref("COINS_KEY"), afterPrize);
}

TEST_F(TournamentRoad, ABriefcaseBracketFromTheDrawToTheFinal) {
    toMenuScene();
    tapShown("MainMenu/MainPanel/ClashButton");
    ASSERT_NE(GameObject::find("clashModeMenu"), nullptr);
    EXPECT_EQ(pref("ClashModeStarted"), 2);
    const int opponent = pref("ClashPlayers_1_0") - 1;
    EXPECT_EQ(pref("SelectedEnemy_0"), opponent);

    // The first match is fought for real through the touch controls; a briefcase match ends
    // only when the briefcase is taken from its ladder, which the pilot does not climb, so
    // after the fight its result is settled on the quick-match end screen.
    tapShown("clashModeMenu/NextButton");
    startTheMatch();
    FightPilot pilot(5);
    const int playedBefore = PlayerPrefs::getInt("MatchedPlayed", 0);
    until([] { return false; }, 45.0f, &pilot);
    EXPECT_GT(pilot.taps(), 0) << "the pilot fought";
    forceResult(GameConstants::Winner::PLAYER, "PrefabsContainer/QuickMatchEndMenuManager");
    tapShown("QuickMatchEndMenuManager/Body/EndMatchButton");
    settle();
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", 0), playedBefore + 1);
    EXPECT_EQ(pref("ClashWinner"), 1);
    ASSERT_EQ(pref("clashMatchNumber"), 1);

    // The qualifier and the final, each settled on the match's own end screen.
    for (int stage = 1; stage < 3; ++stage) {
        tapShown("MainMenu/MainPanel/ClashButton");
        tapShown("clashModeMenu/NextButton");
        startTheMatch();
        forceResult(GameConstants::Winner::PLAYER, "PrefabsContainer/QuickMatchEndMenuManager");
        tapShown("QuickMatchEndMenuManager/Body/EndMatchButton");
        settle();
        EXPECT_EQ(pref("clashMatchNumber"), stage + 1);
    }
    tapShown("MainMenu/MainPanel/ClashButton");
    EXPECT_EQ(text("clashModeMenu/WinnerLabel"), "YOU");
    EXPECT_EQ(GameObject::find("clashModeMenu/NextButton"), nullptr);
    killAndRelaunch();
    EXPECT_EQ(pref("clashMatchNumber"), 3);
    EXPECT_EQ(pref("ClashWinner"), 1);
}

} // namespace
