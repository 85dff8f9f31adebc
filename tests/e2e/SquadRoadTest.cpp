// The squad road as a player walks it, from a fresh data folder through the real menu
// scene: the line-up, a substitute bought, trained and swapped in, a wrestler bought and
// picked for slot 0 on the carousel, then the match from the versus screen, whose fighter is
// that wrestler. After a
// restart the store and the squad file hold every change.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/LevelManager.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "state/BootFixture.hpp"
#include "state/RecordLists.hpp"
#include "state/TeamManagement.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class SquadRoad : public state_testing::BootFixture {
protected:
    void toMenuScene() {
        boot();
        finishLoad();
        engine->step();
        ASSERT_NE(GameObject::find("MainMenu"), nullptr);
    }
    static std::vector<TeamManagement> squadFile() {
        TeamManagementList list;
        std::vector<TeamManagement> out;
        if (RecordLists::load("/PlayerListInfo1.dat", list) != platform::RecordFile::Status::Ok) return out;
        for (const auto& m : list) out.push_back(*m);
        return out;
    }
    static int pref(const std::string& key) { return PlayerPrefs::getInt(key, -1); }
};

TEST_F(SquadRoad, ABoughtTrainedSubstituteAndABoughtWrestlerReachTheMatchAndSurviveARestart) {
    toMenuScene();
    ASSERT_EQ(pref("COINS_KEY"), 100) << "the first launch's coins";
    // The coins of matches won before this visit to the squad.
    PlayerPrefs::setInt("COINS_KEY", 420);
    PlayerPrefs::save();

    // The line-up: the manager introduces it, the player closes him and picks starter 0.
    tapShown("MainMenu/MainPanel/LineUpButton");
    ASSERT_NE(GameObject::find("PlayerLineUpMenu/TeamManager"), nullptr);
    const std::vector<TeamManagement> seeded = squadFile();
    ASSERT_EQ(seeded.size(), 12u);
    tapShown("PlayerLineUpMenu/TeamManager");
    tapShown("PlayerLineUpMenu/LineUp/0");

    // The first substitute is bought, trained once and swapped in.
    tapShown("PlayerLineUpMenu/Substitutes/Page1Locks/0");
    tapShown("PlayerLineUpMenu/Substitutes/BuyDialogue/Yes");
    EXPECT_EQ(pref("COINS_KEY"), 220);
    tapShown("PlayerLineUpMenu/Substitutes/Page1/2");
    tapShown("PlayerLineUpMenu/Skills/UpgradeButton");
    run(0.4f);
    EXPECT_EQ(pref("COINS_KEY"), 200);
    tapShown("PlayerLineUpMenu/Skills/SwapButton");
    run(1.0f);
    auto* starterName = GameObject::find("PlayerLineUpMenu/LineUp/0/Name")->getComponent<platform::Label>();
    EXPECT_EQ(starterName->text(), seeded[2].PlayerName);
    EXPECT_EQ(pref("SelectedPlayer_0"), 3) << "the substitute plays as wrestler 3";

    // Back to the main menu, on to the carousel: wrestler 6 is bought and fights in slot 0,
    // wrestler 1 in slot 1.
    tapShown("PlayerLineUpMenu/BackButton");
    engine->step();
    tapShown("MainMenu/MainPanel/StatsPanel/WrestlerButton");
    engine->step();
    for (int i = 0; i < 5; ++i) tapShown("PlayerSelectionMenu/NextButton");
    tapShown("PlayerSelectionMenu/BuyButton");
    EXPECT_EQ(pref("COINS_KEY"), 100);
    tapShown("PlayerSelectionMenu/SelectButton");
    for (int i = 0; i < 5; ++i) tapShown("PlayerSelectionMenu/PreviousButton");
    tapShown("PlayerSelectionMenu/SelectButton");
    engine->step();
    EXPECT_EQ(GameObject::find("PlayerSelectionMenu"), nullptr) << "the last slot closes the carousel";
    ASSERT_NE(GameObject::find("MainMenu"), nullptr);
    EXPECT_EQ(pref("SelectedPlayer_0"), 6);
    EXPECT_EQ(pref("SelectedPlayer_1"), 1);

    // The quick match's versus screen, opened by its resource path as the wrestler choice's
    // done opens it on the versus route (the main menu has no quick-match button), starts it.
    GameObject* menu = GameObject::find("MainMenu");
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/VersusMenu3d"));
    platform::destroy(menu);
    engine->step();
    run(1.0f);
    tapShown("VersusMenuPrefab/StartButton");
    finishLoad();
    engine->step();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    // The fighters stand hidden behind the ring entrances while the warm-up runs.
    LevelManager* driver = LevelManager::lInstance.get();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->playerManager);
    platform::Transform* human = driver->playerManager->transform()->find("Player");
    ASSERT_NE(human, nullptr);
    GameObject* fighter = human->gameObject();
    EXPECT_EQ(fighter->tag(), "MyPlayer");
    auto* spawner = fighter->getComponent<PlayerInstantiationScript>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->Players.size(), 2u);
    ASSERT_TRUE(spawner->Players[0]);
    EXPECT_EQ(spawner->Players[0]->name(), "Wrestler_6");
    EXPECT_TRUE(spawner->Players[0]->activeSelf()) << "the wrestler of slot 0 is the one in the ring";
    EXPECT_EQ(spawner->Players[1]->name(), "Wrestler_1");

    // A restart: what the squad road changed is on disk.
    killAndRelaunch();
    EXPECT_EQ(pref("COINS_KEY"), 100);
    EXPECT_EQ(pref("SubstitutePlayer_0"), 1);
    EXPECT_EQ(pref("Player_6"), 1);
    EXPECT_EQ(pref("SelectedPlayer_0"), 6);
    EXPECT_EQ(pref("SelectedPlayer_1"), 1);
    const std::vector<TeamManagement> saved = squadFile();
    ASSERT_EQ(saved.size(), 12u);
    TeamManagement trained = seeded[2];
    trained.Defense += 2;
    trained.Quickness += 2;
    trained.Stamina += 2;
    trained.Strength += 2;
    EXPECT_EQ(saved[0], trained) << "the trained substitute is the first starter";
    EXPECT_EQ(saved[2], seeded[0]) << "the old starter sits on the bench";
    EXPECT_EQ(saved[1], seeded[1]);
    toMenuScene();
    tapShown("MainMenu/MainPanel/LineUpButton");
    EXPECT_EQ(GameObject::find("PlayerLineUpMenu/LineUp/0/Name")->getComponent<platform::Label>()->text(),
              trained.PlayerName);
}

} // namespace
