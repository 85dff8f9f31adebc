// The computer opponent's tag-out in the match scene with its real components: the walk out,
// the 6.2 s swap with the partner's model, life and grip, the hand-back and the get-up combo
// that follows, and the abort when the human is knocked out mid-swap.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "match/LevelManager.hpp"
#include "match/SubstituteEnemyManager.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/TempFolder.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiSubstituteManager.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"

namespace {

using platform::GameObject;
using State = AiScript::EnemyState;

// Fixture that plays the real match scene up to the fight and leaves the opponent alive with a
// partner on the bench. A test calls hurt() to provoke the tag-out, then steps frames until the
// state it waits for appears. The raw pointers belong to the scene and hold only while engine
// lives.
class OpponentTagOut : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::setEcho(false);
        content::registerAll();
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{5, folder.path()});
        platform::SceneManager::loadScene(0);
        engine->step();
        engine->step();
        // These globals are written before the match scene loads, so they are in place when its
        // objects start.
        GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
        GameConstants::TotalPlayers = 2;
        GameConstants::MapLevelNo = 4;
        platform::SceneManager::loadScene(content::kMatchScene);
        engine->step();
        engine->step();
        lm = LevelManager::lInstance.get();
        // A fatal assertion leaves SetUp at once, so a null pointer is not dereferenced further
        // down.
        ASSERT_NE(lm, nullptr);
        // The warm-up screen's skip button and its hand-over.
        auto* warmUp = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
        ASSERT_NE(warmUp, nullptr);
        warmUp->startMatchButtonClicked();
        warmUp->DestroySelf();
        run(3.0f);
        ai = AiScript::instance.get();
        tagOut = AiSubstituteManager::_instance.get();
        ASSERT_NE(ai, nullptr);
        ASSERT_NE(tagOut, nullptr);
        // The human stands off and does not fight back.
        lm->player->transform()->setPosition({-1.0f, 0.08f, -2.5f});
    }

    void TearDown() override {
        // The engine goes first, while the preferences are still open and the folder it was given
        // still exists.
        engine.reset();
        platform::PlayerPrefs::close();
        platform::Log::setEcho(true);
    }

    // The added half rounds to the nearest frame, because the cast truncates: 0.1 s gives 6 frames
    // even if the division lands just below 6.
    void run(float seconds) { engine->run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    template <class F> bool runUntil(F&& condition, float seconds) {
        // The condition is checked before each step, so one that already holds costs no frame, and
        // once more after the last step.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (condition()) return true;
            engine->step(kFrame);
        }
        return condition();
    }

    // The active member is hurt below 50: the decision grants the tag-out.
    void hurt() {
        // Life is kept twice, per member and for the active one, and both are set to agree. Index
        // 0 is member 1, as the member numbers count from 1.
        GameConstants::Enemies_Life[0] = 40.0f;
        GameConstants::enemyLife = 40.0f;
        // Both sides are put at idle so that no exchange is in progress when the decision is
        // awaited.
        playerCombat::currentState = playerCombat::myPlayerState::idle;
        AiScript::currentState = State::idle;
    }

    platform::Animator* opponentAnimator() const { return lm->enemy->getComponent<platform::Animator>(); }

    // Declared before engine, so it is destroyed after it even if TearDown did not run.
    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
    LevelManager* lm = nullptr;
    AiScript* ai = nullptr;
    AiSubstituteManager* tagOut = nullptr;
};

TEST_F(OpponentTagOut, TheSwapTakesSixPointTwoSecondsAndTheFreshPartnerOpensWithAGetUpCombo) {
    ASSERT_FALSE(HasFatalFailure());
    hurt();
    ASSERT_TRUE(runUntil([&] { return AiScript::currentState == State::substitute; }, 2.0f));
    // Member numbers count from 1: 2 stands for Enemies[1].
    EXPECT_EQ(GameConstants::Enemy_SelectedSubstitute, 2);
    EXPECT_FALSE(ActionSwipeListener::instance->ActionButtons->activeSelf());
    // Equal to its own floor means a whole number; the next two checks bound it to 18 to 24.
    EXPECT_FLOAT_EQ(ai->timeForNextWeapon, std::floor(ai->timeForNextWeapon));
    EXPECT_GE(ai->timeForNextWeapon, 18.0f);
    EXPECT_LE(ai->timeForNextWeapon, 24.0f);
    ASSERT_TRUE(runUntil([&] { return tagOut->swapUnderWay(); }, 8.0f)) << "the walk out reaches the partner";
    // The start is noticed at most about a frame late, which is why the samples below keep 0.1 s
    // away from the expected changes.
    const float t0 = platform::Time::time();
    // Runs only the time still missing up to t0 + t, so frame rounding does not add up over the
    // steps: after 0.1, at(2.9) runs about 2.8 s, or 168 frames. The times must therefore ascend.
    auto at = [&](float t) { run(t0 + t - platform::Time::time()); };
    struct Step {
        float at;
        bool goingOut;
        bool model2;
        float life;
        int current;
    };
    // Each neighbouring pair of rows brackets a change: model and life between 2.9 and 3.1, the
    // going-out flag between 3.1 and 3.3, the active member between 6.1 and 6.3.
    const Step steps[] = {
        {0.1f, true, false, 40.0f, 1},
        {2.9f, true, false, 40.0f, 1},
        {3.1f, true, true, 100.0f, 1},
        {3.3f, false, true, 100.0f, 1},
        {6.1f, false, true, 100.0f, 1},
        {6.3f, false, true, 100.0f, 2},
    };
    for (const Step& s : steps) {
        at(s.at);
        SCOPED_TRACE("at +" + std::to_string(s.at) + " s");
        EXPECT_TRUE(GameConstants::enemyInSubstitute);
        EXPECT_EQ(GameConstants::isEnemyGoingOut, s.goingOut);
        EXPECT_EQ(lm->Enemies[1]->activeSelf(), s.model2);
        EXPECT_EQ(lm->Enemies[0]->activeSelf(), !s.model2);
        EXPECT_FLOAT_EQ(GameConstants::enemyLife, s.life);
        EXPECT_EQ(GameConstants::Enemy_CurrentActive, s.current);
        // Still substitute in the last row too: the swap is over at 6.3 s, but the hand-back comes
        // only after the run back.
        EXPECT_EQ(AiScript::currentState, State::substitute);
        EXPECT_EQ(opponentAnimator()->getBool("ringEntry"), s.at < 6.2f);
    }
    EXPECT_EQ(GameConstants::enemyTotalSubstitute, 2);
    EXPECT_EQ(ai->totalSubs, 1);
    EXPECT_TRUE(lm->enemy->getComponent<platform::CharacterController>()->enabled());
    // The bench: the member who went out waits on the apron.
    EXPECT_TRUE(lm->Enemy_Substitutes[0]->activeSelf());
    EXPECT_FALSE(lm->Enemy_Substitutes[1]->activeSelf());
    // The grip is the incoming model's.
    ASSERT_TRUE(AiWeaponController::_instance->chairGrip.valid());
    EXPECT_TRUE(AiWeaponController::_instance->chairGrip->transform()->isChildOf(lm->Enemies[1]->transform()));
    // The partner sprints back and hands back; the first attack is a get-up combo.
    ASSERT_TRUE(runUntil([&] { return !GameConstants::enemyInSubstitute; }, 10.0f));
    EXPECT_EQ(AiScript::currentState, State::idle);
    EXPECT_TRUE(ActionSwipeListener::instance->ActionButtons->activeSelf());
    EXPECT_TRUE(ai->attackWhenSubstitute);
    // The flag drops when the opening attack is chosen, so hitType is read right after that.
    ASSERT_TRUE(runUntil([&] { return !ai->attackWhenSubstitute; }, 10.0f));
    EXPECT_GE(ai->hitType, 30);
    EXPECT_LE(ai->hitType, 38);
    // The tag-out happens once per match.
    GameConstants::Enemies_Life[1] = 30.0f;
    // Low life granted the first tag-out within 2 s, so 3 s at 30 is long enough to show that a
    // second one is refused.
    GameConstants::enemyLife = 30.0f;
    run(3.0f);
    EXPECT_EQ(ai->totalSubs, 1);
    EXPECT_FALSE(ai->canSubstitute);
}

TEST_F(OpponentTagOut, TheHumansKnockOutMidSwapEndsItWithoutTagStateOrLifeChange) {
    ASSERT_FALSE(HasFatalFailure());
    hurt();
    ASSERT_TRUE(runUntil([&] { return tagOut->swapUnderWay(); }, 10.0f));
    // One second in, the old model and its life of 40 are still in place, since they change at
    // about 3 s.
    run(1.0f);
    GameConstants::isPlayerDead = true;
    // This passes the 3 s mark of the swap, where an uninterrupted one would have raised the life
    // to 100; the 40 checked below thus proves the abort.
    run(3.0f);
    EXPECT_FALSE(tagOut->swapUnderWay());
    EXPECT_FALSE(tagOut->substitute);
    EXPECT_FALSE(GameConstants::enemyInSubstitute);
    EXPECT_FALSE(GameConstants::isEnemyGoingOut);
    EXPECT_FALSE(opponentAnimator()->getBool("ringEntry"));
    EXPECT_TRUE(lm->enemy->getComponent<platform::CharacterController>()->enabled());
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 40.0f) << "the incoming member's life is not written";
    EXPECT_EQ(GameConstants::Enemy_CurrentActive, 1);
    EXPECT_NE(AiScript::currentState, State::substitute);
}

TEST_F(OpponentTagOut, AlreadyNearThePartnerTheSwapStartsWithoutAWalk) {
    ASSERT_FALSE(HasFatalFailure());
    lm->enemy->transform()->setPosition({3.0f, 0.08f, 3.0f});
    hurt();
    ASSERT_TRUE(runUntil([&] { return AiScript::currentState == State::substitute; }, 2.0f));
    // Two frames are about 0.03 s, too short for a walk to the partner, so the swap must have
    // started from where the opponent stands.
    engine->step(kFrame);
    engine->step(kFrame);
    EXPECT_TRUE(tagOut->swapUnderWay());
}

} // namespace

namespace {

TEST_F(OpponentTagOut, AfterAComboOrTagThePropsGoBackOnTheirLayerExceptInTheTutorial) {
    ASSERT_FALSE(HasFatalFailure());
    GameObject* prop = GameObject::create("Prop_Chair");
    // The list is what links this bare object to the match; it has no components of a real prop.
    lm->pickupItems.emplace_back(prop);
    struct Case {
        GameConstants::GameMode mode;
        int propLayer;
    } cases[] = {{GameConstants::GameMode::TUTORIAL, 16}, {GameConstants::GameMode::QUICK_MATCH, 9}};
    for (const Case& c : cases) {
        GameConstants::mode = c.mode;
        // Each case starts from layer 16, so a 9 at the end can only come from the calls below.
        prop->setLayer(16);
        AiWeaponController::_instance->DisableCollider();
        // The opponent's own layer goes to 12 and back to 9 in both modes; only the prop's depends
        // on the mode.
        EXPECT_EQ(lm->enemy->layer(), 12);
        AiWeaponController::_instance->EnableCollider();
        EXPECT_EQ(lm->enemy->layer(), 9);
        EXPECT_EQ(prop->layer(), c.propLayer) << "mode " << static_cast<int>(c.mode);
    }
}

} // namespace
