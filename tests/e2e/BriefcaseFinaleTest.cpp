// The end of a briefcase match as a person plays it in the window, from a fresh data folder
// through the real scenes: the bracket's first match is fought (by the pilot) to the
// opponent's knock-out; from there no pilot: the mouse, as the window hands it to the game
// (moves, presses and releases on the canvas), drags the joystick to the ladder, which the
// wrestler takes on touching it, then to the spot the hint marks, where the ladder is set
// up and climbed; the briefcase grabbed at the top wins the match, and clicks on the
// knock-out summary and the reward dialog settle the bracket match and go back to the menus.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FightPilot.hpp"
#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/BootFixture.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace {

using platform::GameObject;
using platform::ScriptedInput;
using platform::Vector2;
using platform::Vector3;

class BriefcaseFinale : public state_testing::BootFixture {
protected:
    // A left click where the widget at path shows, as the window sends it.
    void click(const std::string& path) {
        GameObject* g = GameObject::find(path);
        ASSERT_NE(g, nullptr) << path << " is not on the screen";
        ScriptedInput::moveMouse(platform::UIInput::screenPoint(*g));
        ScriptedInput::pressMouse();
        engine->step();
        ScriptedInput::releaseMouse();
        engine->step();
    }
    void settle() {
        finishLoad();
        engine->step();
    }
    bool until(const std::function<bool()>& done, float seconds, const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            if (eachFrame) eachFrame();
            engine->step();
        }
        return done();
    }
    static std::string hint() {
        GameObject* g = GameObject::find("BriefcaseGroup/MarkerManager/Message");
        auto* label = g ? g->getComponent<platform::Label>() : nullptr;
        return label ? label->text() : "";
    }

    // The mouse held on the joystick and dragged to its rim towards the goal (the joystick
    // walks the wrestler in the frame of the match's camera object).
    void dragTowards(const Vector3& goal) {
        const HUDMenu* hud = HUDMenu::Share.get();
        ASSERT_TRUE(hud && hud->joystick && hud->joystick->activeInHierarchy()) << "the joystick is on the screen";
        const auto* stick = hud->joystick->getComponent<platform::Joystick>();
        ASSERT_NE(stick, nullptr);
        const Vector3 own = LevelManager::lInstance->player->transform()->position();
        Vector3 way(goal.x - own.x, 0.0f, goal.z - own.z);
        if (GameObject* frame = GameObject::findWithTag("CameraObject")) way = frame->transform()->inverseTransformDirection(way);
        const Vector2 flat(way.x, way.z);
        const float length = platform::distance(flat, Vector2(0.0f));
        if (!held_) {
            ScriptedInput::moveMouse(stick->centre);
            ScriptedInput::pressMouse();
            held_ = true;
            return;
        }
        if (length > 1e-4f) ScriptedInput::moveMouse(stick->pointFor(flat / length));
    }
    void letGo() {
        if (!held_) return;
        ScriptedInput::releaseMouse();
        held_ = false;
    }

    bool held_ = false;
};

TEST_F(BriefcaseFinale, TheMouseCarriesTheLadderToTheSpotAndTheClimbWinsTheBriefcase) {
    boot();
    settle();
    click("MainMenu/MainPanel/ClashButton");
    click("clashModeMenu/NextButton");
    run(1.0f);
    click("VersusMenuPrefab/StartButton");
    settle();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    ASSERT_EQ(GameConstants::mode, GameConstants::GameMode::CLASHMODE);

    // The fight, to the opponent's knock-out.
    FightPilot pilot(1);
    ASSERT_TRUE(until([] { return GameConstants::isEnemyDead || GameConstants::isPlayerDead; }, 600.0f, [&] { pilot.beforeFrame(); }));
    pilot.letGoOfTheControls();
    ASSERT_TRUE(GameConstants::isEnemyDead) << "the pilot won this fight";
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::NONE) << "a knock-out does not end a briefcase match";
    ASSERT_TRUE(until([] { return hint() == "Pick ladder and put it here to get money briefcase."; }, 5.0f));
    GameObject* marks = GameObject::find("BriefcaseGroup/Markers");
    ASSERT_NE(marks, nullptr) << "the spot is marked";

    // To the ladder, the one prop left in the ring: touching it takes it into the hands.
    GameObject* ladder = GameObject::findWithTag("PickUp");
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(GameObject::findGameObjectsWithTag("PickUp").size(), 1u);
    ASSERT_TRUE(until([] { return GameConstants::pickedLadder; }, 20.0f, [&] { dragTowards(ladder->transform()->position()); }))
        << "the wrestler reaches the ladder";
    // Carried to the marks: it is set up there, and the hint praises it.
    const Vector3 spot = marks->transform()->position();
    ASSERT_TRUE(until([] { return playerCombat::currentState == playerCombat::myPlayerState::afterDeath; }, 20.0f,
                      [&] { dragTowards(spot); }))
        << "the wrestler brings the ladder to the spot";
    letGo();
    engine->step();
    EXPECT_EQ(hint(), "Great.");
    EXPECT_TRUE(LevelManager::lInstance->ladder->activeInHierarchy()) << "the ladder stands";

    // The climb starts by itself; at the top the wrestler grabs the briefcase.
    ASSERT_TRUE(until([] { return playerMovement::_instance->moveUp; }, 3.0f));
    ASSERT_TRUE(until([] { return LevelManager::lInstance->briefcaseTakenBy == "player"; }, 15.0f)) << "the climb reaches the briefcase";
    ASSERT_TRUE(until([] { return GameObject::find("KoMatchSummary/Body/ContinueButton") != nullptr; }, 30.0f));
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER);
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);

    // The summary, then the reward dialog's end button: the bracket match counts as won.
    const int played = platform::PlayerPrefs::getInt("MatchedPlayed", 0);
    run(6.0f);
    click("KoMatchSummary/Body/ContinueButton");
    ASSERT_TRUE(until([] { return GameObject::find("QuickMatchEndMenuManager/Body/EndMatchButton") != nullptr; }, 5.0f));
    run(2.0f);
    click("QuickMatchEndMenuManager/Body/EndMatchButton");
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_EQ(platform::PlayerPrefs::getInt("MatchedPlayed", 0), played + 1);
    EXPECT_EQ(platform::PlayerPrefs::getInt("clashMatchNumber", 0), 1);
    EXPECT_EQ(platform::PlayerPrefs::getInt("ClashWinner", 0), 1);
}

} // namespace
