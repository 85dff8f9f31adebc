// Around the fight: the screen overlays and the daily challenge's cash, the briefcase prize
// and its hint, and the crowd figures.
#include "wrestlers/FightFixture.hpp"

#include <algorithm>
#include <set>

#include "match/AudienceContrler.hpp"
#include "match/AudienceSMB.hpp"
#include "match/CashScript.hpp"
#include "match/InGameEffectsMenuManager.hpp"
#include "match/MarkerManager.hpp"
#include "match/TitleRewardController.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/animation/AnimationState.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/ui/Sprite.hpp"

namespace fight_testing {
namespace {

using platform::AudioRecord;
using platform::GameObject;
using Mode = GameConstants::GameMode;

class Overlays : public FightFixture {};

TEST_F(Overlays, LandedPunchesCountCashOnlyInTheDailyChallenge) {
    for (Mode mode : {Mode::DAILY_CHALLENGE, Mode::QUICK_MATCH}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        match(mode);
        ASSERT_FALSE(HasFatalFailure());
        CashScript* cash = CashScript::instance.get();
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->gameObject()->activeSelf(), mode == Mode::DAILY_CHALLENGE);
        if (mode != Mode::DAILY_CHALLENGE) continue;
        for (int i = 0; i < 10; ++i) {
            cash->enableNow();
            runFor(0.2f);
        }
        runFor(0.4f); // the last slide-in ends; the first slide-out is due 3 s after the first punch
        EXPECT_EQ(cash->cashValue, 10);
        EXPECT_EQ(cash->valueLabel->text(), "10");
        EXPECT_NEAR(cash->cashBg->transform()->localPosition().y, CashScript::kShownY, 0.01f);
        runFor(4.5f); // the slide-outs of the burst
        EXPECT_NEAR(cash->cashBg->transform()->localPosition().y, CashScript::kHiddenY, 0.01f);
        EXPECT_TRUE(cash->cashBg->activeSelf()) << "out of sight, still there";
        EXPECT_EQ(CashScript::collected(), 10);
    }
}

TEST_F(Overlays, CashOfACounterThatIsGoneCountsAsNothing) {
    match(Mode::DAILY_CHALLENGE);
    ASSERT_FALSE(HasFatalFailure());
    CashScript::instance->enableNow();
    platform::destroy(CashScript::instance->gameObject());
    engine->step();
    EXPECT_EQ(CashScript::collected(), 0);
}

TEST_F(Overlays, ABloodFlashShowsAfterAFifthOfASecondAndGoesAfterItsFade) {
    match();
    ASSERT_FALSE(HasFatalFailure());
    InGameEffectsMenuManager* effects = InGameEffectsMenuManager::instance();
    ASSERT_NE(effects, nullptr);
    for (bool own : {true, false}) {
        SCOPED_TRACE(own);
        GameObject* blood = own ? effects->ownPlayerBlood.get() : effects->opponentPlayerBlood.get();
        effects->gameObject()->sendMessage(own ? "displayOwnPlayerBoold" : "displayOpponentPlayerBoold");
        runFor(0.18f);
        EXPECT_FALSE(blood->activeSelf());
        runFor(0.05f);
        EXPECT_TRUE(blood->activeSelf());
        runFor(0.6f); // 0.83 s
        EXPECT_TRUE(blood->activeSelf());
        EXPECT_GT(blood->getComponent<platform::Sprite>()->alpha(), 0.3f);
        runFor(0.12f); // 0.95 s: the 0.7 s fade has ended
        EXPECT_FALSE(blood->activeSelf());
        EXPECT_FLOAT_EQ(blood->getComponent<platform::Sprite>()->alpha(), 0.0f);
    }
    effects->displayOwnLowPowerSprite();
    EXPECT_TRUE(effects->ownPlayerLowPowerBlood->activeSelf());
    effects->hideOwnLowPowerSprite();
    EXPECT_FALSE(effects->ownPlayerLowPowerBlood->activeSelf());

    platform::LogCapture log;
    platform::Ref<InGameEffectsMenuManager> second(GameObject::create("Second")->addComponent<InGameEffectsMenuManager>());
    engine->step();
    EXPECT_TRUE(log.contains("DESTROY"));
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(InGameEffectsMenuManager::instance(), effects);
}

class Briefcase : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match(Mode::CLASHMODE);
        if (HasFatalFailure()) return;
        prize = TitleRewardController::instance.get();
        ASSERT_NE(prize, nullptr);
        ASSERT_TRUE(lm->BriefcaseGroup->activeSelf());
        ladder = GameObject::findWithTag("Stair");
        ASSERT_EQ(ladder, nullptr) << "the end-of-match ladder is hidden";
        ladder = lm->ladder.get();
        ladder->setActive(true);
        // The wrestlers' grips (the hand a prize goes to), hung on the models when they spawn.
        playerGrip = GameObject::findWithTag("ChairGrip");
        enemyGrip = GameObject::findWithTag("EnemyChairGrip");
        ASSERT_NE(playerGrip, nullptr);
        ASSERT_NE(enemyGrip, nullptr);
    }
    // A hand (a small kinematic box with that tag) reaching up to the briefcase.
    GameObject* reach(const std::string& tag) {
        GameObject* hand = GameObject::create("Hand_" + tag);
        hand->setTag(tag);
        hand->transform()->setPosition(prize->transform()->position());
        hand->addComponent<platform::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
        hand->addComponent<platform::Rigidbody>()->setKinematic(true);
        return hand;
    }
    static int bells() { return AudioRecord::count(AudioRecord::Kind::OneShot, "Bell"); }

    TitleRewardController* prize = nullptr;
    GameObject* ladder = nullptr;
    GameObject* playerGrip = nullptr;
    GameObject* enemyGrip = nullptr;
};

TEST_F(Briefcase, TheFirstTouchAfterThirtySecondsTakesThePrizeAndEndsTheMatch) {
    ASSERT_FALSE(HasFatalFailure());
    // 0.7 s of the fight have passed; the prize can be taken 30 s after its start.
    runFor(29.1f);
    GameObject* hand = reach("PlayerCollider");
    runFor(0.1f); // 29.9 s
    EXPECT_FALSE(prize->taken()) << "too early";
    const platform::Vector3 ladderAt = ladder->transform()->position();
    const float opponentHeading = opponentObject->transform()->eulerAngles().y;
    human->transform()->setLocalEulerAngles({20.0f, 0.0f, 0.0f}); // leaning into the climb
    AudioRecord::clear();
    ASSERT_TRUE(runUntil([&] { return prize->taken(); }, 0.2f)) << "taken once the collider is on at 30 s";
    const float touchedAt = platform::Time::time();
    EXPECT_NEAR(human->transform()->localEulerAngles().x, 0.0f, 0.01f) << "the climb's tilt goes";
    EXPECT_EQ(lm->briefcaseTakenBy, "player");

    // A second entry while the collider is still on repeats nothing.
    hand->transform()->setPosition({50.0f, 0.0f, 0.0f});
    runFor(0.1f);
    hand->transform()->setPosition(prize->transform()->position());
    runFor(0.2f); // 0.3 s after the touch
    EXPECT_NE(prize->transform()->parent(), playerGrip->transform());
    runFor(0.3f); // 0.6 s
    EXPECT_EQ(prize->transform()->parent(), playerGrip->transform());
    EXPECT_FALSE(prize->thiscollider->enabled());
    runFor(0.3f); // 0.9 s
    EXPECT_EQ(bells(), 0);
    EXPECT_FALSE(playerMovement::_instance->moveDown);
    runFor(0.2f); // 1.1 s: climb-down, ladder aside, opponent turned, bell
    EXPECT_TRUE(playerMovement::_instance->moveDown);
    EXPECT_FALSE(playerMovement::_instance->moveUp);
    EXPECT_NEAR(platform::distance(ladder->transform()->position(), ladderAt), 1.2f, 1e-3f);
    EXPECT_NEAR(platform::Mathf::deltaAngle(opponentHeading, opponentObject->transform()->eulerAngles().y), -90.0f, 0.5f);
    EXPECT_EQ(bells(), 1);
    runFor(2.8f); // 3.9 s
    EXPECT_FALSE(lm->gameFinished);
    runFor(0.2f); // 4.1 s: handed to the driver
    EXPECT_TRUE(lm->gameFinished);
    // The knock-out summary 2 s of game time later, 6 s after the touch (the camera's
    // knock-out view slows the game down meanwhile), with the player's win though nobody is down.
    ASSERT_TRUE(runUntil([] { return GameObject::find("KoMatchSummary") != nullptr; }, 30.0f));
    EXPECT_NEAR(platform::Time::time() - touchedAt, 6.0f, 0.1f);
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER);
    EXPECT_EQ(lm->matchResults, "you win by knockout.");
    EXPECT_EQ(bells(), 1) << "one bell for one grab";
    EXPECT_NEAR(platform::distance(ladder->transform()->position(), ladderAt), 1.2f, 1e-3f) << "moved once";
}

TEST_F(Briefcase, TheOpponentsTouchTurnsThePlayerAndTheOpponentWins) {
    ASSERT_FALSE(HasFatalFailure());
    prize->EnableCollider();
    human->getComponent<playerMovement>()->setEnabled(false); // the fallen player turns no more by himself
    const float heading = human->transform()->eulerAngles().y;
    reach("OponentTeam");
    runFor(0.1f);
    ASSERT_TRUE(prize->taken());
    runFor(1.0f);
    EXPECT_EQ(prize->transform()->parent(), enemyGrip->transform());
    EXPECT_NEAR(platform::Mathf::deltaAngle(heading, human->transform()->eulerAngles().y), -90.0f, 0.5f);
    ASSERT_TRUE(runUntil([] { return GameObject::find("KoMatchSummary") != nullptr; }, 30.0f));
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::AI);
}

TEST_F(Briefcase, OtherTagsDoNotTakeThePrize) {
    ASSERT_FALSE(HasFatalFailure());
    prize->EnableCollider();
    reach("PickUp");
    runFor(0.2f);
    EXPECT_FALSE(prize->taken());
}

TEST_F(Briefcase, TheHintShowsAfterTheOpponentFallsAndPraisesTheLadderPutDown) {
    ASSERT_FALSE(HasFatalFailure());
    auto* hint = lm->BriefcaseGroup->getComponentInChildren<MarkerManager>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->markers->activeSelf());
    AiScript::currentState = AiScript::EnemyState::death;
    runFor(1.9f);
    EXPECT_FALSE(hint->markers->activeSelf());
    runFor(0.2f);
    EXPECT_TRUE(hint->markers->activeSelf());
    EXPECT_EQ(hint->messages->text(), "Pick ladder and put it here to get money briefcase.");
    playerCombat::currentState = playerCombat::myPlayerState::afterDeath;
    engine->step();
    EXPECT_FALSE(hint->markers->activeSelf());
    EXPECT_EQ(hint->messages->text(), "Great.");
    runFor(2.1f);
    EXPECT_EQ(hint->messages->text(), "");
    AiScript::currentState = AiScript::EnemyState::idle;
    playerCombat::currentState = playerCombat::myPlayerState::idle;
}

TEST_F(Briefcase, TheLadderSetUpBesideTheFallenOpponentIsClimbedPastHimToThePrize) {
    ASSERT_FALSE(HasFatalFailure());
    prize->EnableCollider();
    ladder->setActive(false);
    // The opponent falls by the ring centre; the human comes with the ladder from the other
    // side, so that his climb leans over the fallen body.
    opponentObject->transform()->setPosition({-0.19f, 0.08f, 0.33f});
    human->transform()->setPosition({-0.55f, 0.08f, 1.6f});
    human->transform()->setEulerAngles({0.0f, 160.0f, 0.0f});
    engine->step();
    opponent->LoseLife(1000.0f);
    ASSERT_TRUE(GameConstants::isEnemyDead);
    ASSERT_EQ(AiScript::currentState, AiScript::EnemyState::death);
    GameConstants::pickedLadder = true;
    // The reach meets the spot a step closer; the ladder goes up and the climb starts.
    human->transform()->setPosition({-0.53f, 0.08f, 1.03f});
    ASSERT_TRUE(runUntil([] { return playerMovement::_instance->moveUp; }, 3.0f));
    ASSERT_TRUE(runUntil([&] { return prize->taken(); }, 10.0f)) << "the climb reaches the briefcase";
    EXPECT_EQ(lm->briefcaseTakenBy, "player");
}

// The crowd: every figure loops one of the first five clips from a random point of its first
// 3 s; the animator figures draw their blend on entry and once near the end of the first pass.
TEST_F(Overlays, CrowdFiguresLoopTheirClipsOutOfStep) {
    const std::set<std::string> drawn = {"Take 001", "SimpleMove", "Claping", "Strike", "LeftRightShaking"};
    std::set<std::string> seen;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        platform::Random::seed(seed);
        GameObject* crowd = GameObject::create("Crowd");
        crowd->addComponent<AudienceContrler>();
        for (int i = 0; i < 12; ++i) GameObject::create("Fan", crowd->transform())->addComponent<platform::Animation>()->loadClips("Audience");
        engine->step();
        for (auto* figure : crowd->getComponentsInChildren<platform::Animation>()) {
            std::string playing;
            for (const std::string& name : AudienceContrler().names) {
                if (figure->isPlaying(name)) playing = name;
            }
            ASSERT_EQ(drawn.count(playing), 1u) << "playing: '" << playing << "'";
            seen.insert(playing);
            EXPECT_EQ(figure->clip(playing)->wrapMode(), platform::WrapMode::Loop);
            EXPECT_LE(figure->clip(playing)->time(), 3.1f);
        }
        platform::destroy(crowd);
        engine->step();
    }
    EXPECT_EQ(seen, drawn) << "each of the five is drawn in 48 figures";
}

TEST_F(Overlays, CrowdStatesDrawABlendOnEntryAndOnceMoreNearTheEndOfTheFirstPass) {
    AudienceSMB::registerType();
    std::vector<platform::Animator*> fans;
    for (int i = 0; i < 6; ++i) {
        fans.push_back(GameObject::create("Fan" + std::to_string(i))->addComponent<platform::Animator>());
        ASSERT_TRUE(fans.back()->loadController("Audience_AnimatorController"));
    }
    std::vector<std::vector<float>> drawn(fans.size());
    for (int frame = 0; frame < 60 * 12; ++frame) { // six passes of the 2 s state
        engine->step();
        for (std::size_t f = 0; f < fans.size(); ++f) {
            const float blend = fans[f]->getFloat("Blend");
            ASSERT_GE(blend, 0.0f);
            ASSERT_LE(blend, 6.0f);
            ASSERT_EQ(blend, static_cast<float>(static_cast<int>(blend)));
            if (drawn[f].empty() || drawn[f].back() != blend) drawn[f].push_back(blend);
        }
    }
    std::set<float> values;
    for (const auto& d : drawn) {
        EXPECT_LE(d.size(), 2u) << "no further draw after the first pass while the state loops";
        values.insert(d.begin(), d.end());
    }
    EXPECT_GE(values.size(), 3u) << "the fans draw different values";
}

} // namespace
} // namespace fight_testing
