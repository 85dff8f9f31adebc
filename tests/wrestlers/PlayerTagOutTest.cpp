// The human's tag-out in a two-a-side match: the tag button's press, the walk to the partner,
// the swap and the hand-back with their timings, the re-arm of the buttons, and the faults the
// press and the apron trigger must not let through.
#include "wrestlers/FightFixture.hpp"
#include "match/PlayerSubstituteManager.hpp"
#include "match/SubstitutePlayerManager.hpp"
#include "platform/ui/Button.hpp"
#include "wrestlers/player/ChairController.hpp"

using namespace fight_testing;
using Lock = playerCombat::myPlayerState;

namespace {

// Starts each test in a running quick match with two wrestlers a side, member 1 in the ring and
// member 2 on the apron.
class PlayerTagOut : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        loadMatch(GameConstants::GameMode::QUICK_MATCH, 2);
        // A fatal assertion inside loadMatch returns from that helper only, so it is checked here
        // before the fight is started on a match that did not load.
        if (HasFatalFailure()) return;
        startFight();
        // With no combo chosen the lock goes to idle when the swap hands control back. A chosen
        // combo could take it to attack instead, as PlayerTagIn shows, and the timeline table
        // would not hold.
        GameConstants::SelectedCombos.clear();
    }

    // The name of this button is the number of the member it brings in: 2 at first, 1 once member
    // 1 has gone out.
    platform::GameObject* tagButton() const { return panel()->substituteButton->transform()->child(0)->gameObject(); }
    platform::GameObject* bench(int k) const { return lm->Player_Substitutes[static_cast<std::size_t>(k)].get(); }

    // Puts the human in the corner by the partner and keeps the opponent away.
    void toTheCorner() {
        // Yaw 225 looks towards negative x and negative z, into the corner. The opponent at (2, 2)
        // is 4.9 away on both axes, about 6.9 in a straight line.
        human->transform()->setPosition({-2.9f, 0.08f, -2.9f});
        human->transform()->setEulerAngles({0.0f, 225.0f, 0.0f});
        opponentObject->transform()->setPosition({2.0f, 0.08f, 2.0f});
        engine->step();
    }

    // The finger on the tag button (the press disables the buttons at once).
    void pressTag() {
        // The path is built from the current name, because a swap renames the button and a fixed
        // path would then miss it.
        const std::string path = "SubstituteButtons/" + tagButton()->name();
        ASSERT_NE(platform::GameObject::find("UI Root/ActionSwipeListener/" + path), nullptr);
        tap(path);
    }

    void armTags() {
        panel()->EnableAllSubs();
        ASSERT_TRUE(panel()->isSubActive);
    }
};

TEST_F(PlayerTagOut, TheButtonsReArmAfterTenSecondsCountedOnlyAwayFromThePartnerAndNotWhileFrozen) {
    ASSERT_FALSE(HasFatalFailure());
    auto* button = tagButton()->getComponent<platform::Button>();
    EXPECT_FALSE(panel()->isSubActive);
    EXPECT_FALSE(button->isEnabled());
    // Within 5 of the partner's bench the countdown stands still.
    human->transform()->setPosition({-3.0f, 0.08f, -3.0f});
    const float before = panel()->subTiming;
    runFor(2.0f);
    EXPECT_FLOAT_EQ(panel()->subTiming, before);
    // At time scale 0 it stands still too.
    human->transform()->setPosition({0.0f, 0.08f, -1.0f});
    // The wrestler has just been moved out of the partner's range, so the time scale alone can
    // hold the countdown here.
    platform::Time::setTimeScale(0.0f);
    runFor(1.0f);
    EXPECT_FLOAT_EQ(panel()->subTiming, before);
    platform::Time::setTimeScale(1.0f);
    // Away from it the buttons come back once 10 s have been counted.
    EXPECT_FALSE(runUntil([&] { return panel()->isSubActive; }, before - 0.2f));
    // The two waits bracket the moment: with 10 left, nothing may happen in the first 9.8 s and
    // the buttons must be back by 10.3 s.
    EXPECT_TRUE(runUntil([&] { return panel()->isSubActive; }, 0.5f));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(tagButton()->transform()->child(2)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel()->subTiming, 10.0f);
}

TEST_F(PlayerTagOut, ASwapRunsItsTimelineFromTheContactToFullControl) {
    ASSERT_FALSE(HasFatalFailure());
    armTags();
    toTheCorner();
    auto* positioner = SubstitutePlayerManager::instance->subPositioner.get();
    pressTag();
    EXPECT_EQ(playerCombat::currentState, Lock::substitute);
    EXPECT_EQ(GameConstants::SelectedSubstitute, 2);
    EXPECT_TRUE(panel()->isSubstitutionTriggered);
    EXPECT_FALSE(panel()->isSubActive);
    EXPECT_FALSE(panel()->ActionButtons->activeSelf());
    // The walk reaches the partner; the swap starts 0.3 s after the contact.
    ASSERT_TRUE(runUntil([&] { return lm->substitute; }, 6.0f));
    // The flag rises 0.3 s after the contact, so the contact time is worked back from it. If the
    // flag is seen at 5.0 s, t0 is 4.7 s and the row for 3.4 s is checked at 8.1 s.
    const float t0 = platform::Time::time() - 0.3f; // the contact
    EXPECT_FALSE(panel()->isSubstitutionTriggered);
    EXPECT_TRUE(GameConstants::isSubsituted);
    // Runs only the time still left to the wanted moment, so frame rounding does not add up from
    // row to row. The rows must be in ascending order for this.
    auto at = [&](float t) { runFor(t0 + t - platform::Time::time()); };
    struct Step {
        float at;
        bool model2Shown;
        int current;
        bool controller;
        bool joystick;
        bool buttons;
        Lock lock;
    };
    // Rows come in pairs around each change: the models trade places between 3.2 and 3.4 s, the
    // member number and the controller change by 6.4 s, the joystick and the lock by 7.4 s, the
    // strike buttons by 9.4 s. A timing that drifts too far fails one side of its pair.
    const Step steps[] = {
        {0.35f, false, 1, false, false, false, Lock::substitute},
        {3.2f, false, 1, false, false, false, Lock::substitute},
        {3.4f, true, 1, false, false, false, Lock::substitute},
        {6.2f, true, 1, false, false, false, Lock::substitute},
        {6.4f, true, 2, true, false, false, Lock::substitute},
        {7.2f, true, 2, true, false, false, Lock::substitute},
        {7.4f, true, 2, true, true, false, Lock::idle},
        {9.2f, true, 2, true, true, false, Lock::idle},
        {9.4f, true, 2, true, true, true, Lock::idle},
    };
    for (const Step& s : steps) {
        at(s.at);
        SCOPED_TRACE("at +" + std::to_string(s.at) + " s");
        EXPECT_EQ(lm->Players[1]->activeSelf(), s.model2Shown);
        EXPECT_EQ(lm->Players[0]->activeSelf(), !s.model2Shown);
        EXPECT_EQ(GameConstants::CurrentActivePlayer, s.current);
        EXPECT_EQ(human->getComponent<platform::CharacterController>()->enabled(), s.controller);
        EXPECT_EQ(lm->HUD->transform()->find("Joystick")->gameObject()->activeSelf(), s.joystick);
        EXPECT_EQ(panel()->ActionButtons->activeSelf(), s.buttons);
        EXPECT_EQ(playerCombat::currentState, s.lock);
    }
    EXPECT_FALSE(GameConstants::substitueInProgress) << "the tag is over for the camera too";
    // The bench: the wrestler who left stands where the partner stood; the partner's model is hidden.
    EXPECT_TRUE(bench(0)->activeSelf());
    EXPECT_FALSE(bench(1)->activeSelf());
    EXPECT_EQ(bench(0)->name(), "P1");
    // The pressed button now brings back the wrestler who went out.
    EXPECT_EQ(tagButton()->name(), "1");
    // The wrestler steps in at the incoming spot of the slot.
    EXPECT_NEAR(human->transform()->localPosition().x, positioner->transform()->localPosition().x, 0.3f);
    // The grip is the incoming model's.
    EXPECT_EQ(ChairController::_instance->chairGrip->transform()->root(), lm->Players[1]->transform()->root());
    EXPECT_TRUE(ChairController::_instance->chairGrip->transform()->isChildOf(lm->Players[1]->transform()));
}

TEST_F(PlayerTagOut, ARefusedOrFaultyPressChangesNothing) {
    ASSERT_FALSE(HasFatalFailure());
    armTags();
    struct Case {
        const char* what;
        std::function<void(PlayerTagOut&)> arrange;
        std::string name;
    };
    // The first two cases are refused because of the fight's state, the other three because of the
    // button's name: it does not parse, it exceeds a side of two, or it names the active member.
    const Case cases[] = {
        {"the opponent acts", [](PlayerTagOut&) { AiScript::currentState = AiScript::EnemyState::attack; }, "2"},
        {"the lock is taken", [](PlayerTagOut&) { playerCombat::currentState = Lock::impact; }, "2"},
        {"a name that is no number", [](PlayerTagOut&) {}, "two"},
        {"a member the side does not field", [](PlayerTagOut&) {}, "3"},
        {"the member already in the ring", [](PlayerTagOut&) {}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConstants::SelectedSubstitute = 1;
        const Lock before = playerCombat::currentState;
        c.arrange(*this);
        // Two snapshots are needed: the press must leave the arranged lock alone, for example
        // impact in the second case, while the earlier one is what the case puts back afterwards.
        const Lock arranged = playerCombat::currentState;
        tagButton()->setName(c.name);
        panel()->Substitute(tagButton());
        EXPECT_EQ(GameConstants::SelectedSubstitute, 1) << "the partner is stored only for a press that goes through";
        EXPECT_EQ(playerCombat::currentState, arranged);
        EXPECT_FALSE(panel()->isSubstitutionTriggered);
        EXPECT_TRUE(panel()->isSubActive);
        AiScript::currentState = AiScript::EnemyState::idle;
        playerCombat::currentState = before;
        runFor(0.1f);
    }
    tagButton()->setName("2");
}

TEST_F(PlayerTagOut, TwoContactsBeforeTheSwapGiveOneSwap) {
    ASSERT_FALSE(HasFatalFailure());
    armTags();
    toTheCorner();
    pressTag();
    // A pending switchMechanism means that the contact has been made and the swap has not started,
    // which is the window this test needs.
    ASSERT_TRUE(runUntil([&] { return PlayerSubstituteManager::_instance->isInvoking("switchMechanism"); }, 6.0f));
    // A second touch inside the 0.3 s (the zone leaves and meets the partner again).
    auto* zone = PlayerSubstituteManager::_instance.get();
    auto* partnerBox = SubstitutePlayerManager::instance->transform()->find("ApronTrigger")->gameObject()->getComponent<platform::BoxCollider>();
    ASSERT_NE(partnerBox, nullptr);
    zone->OnTriggerEnter(*partnerBox);
    zone->OnTriggerEnter(*partnerBox);
    // Twelve seconds outlast the whole timeline, whose last change comes by 9.4 s after the
    // contact.
    runFor(12.0f);
    // One swap: member 2 in the ring, member 1 waiting on the apron.
    EXPECT_EQ(GameConstants::CurrentActivePlayer, 2);
    EXPECT_TRUE(lm->Players[1]->activeSelf());
    EXPECT_FALSE(lm->Players[0]->activeSelf());
    EXPECT_TRUE(bench(0)->activeSelf());
    EXPECT_FALSE(bench(1)->activeSelf());
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
}

TEST_F(PlayerTagOut, AWalkThatNeverArrivesGivesTheLockBack) {
    ASSERT_FALSE(HasFatalFailure());
    armTags();
    // The partner is out of reach: the walk cannot arrive.
    SubstitutePlayerManager::instance->transform()->setPosition({-30.0f, 0.6f, -30.0f});
    pressTag();
    EXPECT_EQ(playerCombat::currentState, Lock::substitute);
    runFor(panel()->tagWalkLimit + 0.5f);
    EXPECT_FALSE(panel()->isSubstitutionTriggered);
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
    EXPECT_TRUE(panel()->ActionButtons->activeSelf());
    EXPECT_EQ(GameConstants::CurrentActivePlayer, 1);
}

TEST_F(PlayerTagOut, ASwapMissingItsModelsEndsWithoutHoldingTheLock) {
    ASSERT_FALSE(HasFatalFailure());
    armTags();
    toTheCorner();
    pressTag();
    // At this point the swap has begun but the incoming model is not due to show until about 3 s
    // later, so it can still be removed in between.
    ASSERT_TRUE(runUntil([&] { return lm->substitute; }, 6.0f));
    // The incoming model is gone before the swap.
    platform::destroy(lm->Players[1].get());
    runFor(10.0f);
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
    EXPECT_TRUE(panel()->ActionButtons->activeSelf());
    EXPECT_TRUE(human->getComponent<platform::CharacterController>()->enabled());
}

TEST_F(PlayerTagOut, WithOneWrestlerASideTheTagButtonsAreHidden) {
    // SetUp has already loaded a two-a-side match, so a fresh engine is needed. The old one is
    // reset first because assigning over the pointer would build the new engine while the old one
    // still lived.
    engine.reset();
    platform::PlayerPrefs::close();
    engine = std::make_unique<platform::Engine>(platform::EngineConfig{7, folder.path()});
    platform::SceneManager::loadScene(0);
    engine->step();
    engine->step();
    loadMatch(GameConstants::GameMode::QUICK_MATCH, 1);
    runFor(0.5f);
    EXPECT_FALSE(panel()->substituteButton->activeSelf());
}

} // namespace

namespace {

class PlayerTagIn : public PlayerTagOut {};

TEST_F(PlayerTagIn, TheNewWrestlerOpensWithAComboOnlyWhenTheOpponentHasMoreThanElevenAndACombosChosen) {
    ASSERT_FALSE(HasFatalFailure());
    // 12 and 11 sit on either side of the limit: 11 itself is not enough. The third case has life
    // to spare but no combo chosen.
    struct Case {
        float enemyLife;
        bool combo;
        bool opens;
    } cases[] = {{12.0f, true, true}, {11.0f, true, false}, {50.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("opponent life " + std::to_string(c.enemyLife) + (c.combo ? ", a combo chosen" : ", no combo"));
        GameConstants::SelectedCombos.clear();
        if (c.combo) GameConstants::SelectedCombos.push_back(0);
        armTags();
        toTheCorner();
        pressTag();
        ASSERT_TRUE(runUntil([&] { return lm->substitute; }, 6.0f));
        runFor(6.6f); // to +6.9 s: the lock is still the tag's
        // Set only now, shortly before control returns at about 7.3 s, so the decision is made on
        // this value.
        GameConstants::enemyLife = c.enemyLife;
        EXPECT_EQ(playerCombat::currentState, Lock::substitute);
        runFor(0.6f); // +7.5 s
        EXPECT_EQ(playerCombat::currentState, c.opens ? Lock::attack : Lock::idle);
        // A combo passes through several stages, called, waiting to play and playing; any one of
        // them counts as opened.
        EXPECT_EQ(panel()->calledCombo || panel()->isInvoking("playComboAnimation") || panel()->playingCombo, c.opens);
        runFor(6.0f);
        // The combo may have left the lock or the opponent busy, and either would refuse the next
        // case's press.
        playerCombat::currentState = Lock::idle;
        AiScript::currentState = AiScript::EnemyState::idle;
        panel()->calledCombo = false;
    }
}

// Records the tutorial overlay's step messages on the panel's object.
class TutorialSteps : public platform::Behaviour {
public:
    int switches = 0;
    void SwitchPerformed() { ++switches; }
    // The table makes SwitchPerformed callable by its name, which is how a message reaches a
    // behaviour. It is static, so it is built once, on the first call.
    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<TutorialSteps>({{"SwitchPerformed", &TutorialSteps::SwitchPerformed}});
        return table;
    }
};

class TutorialTag : public FightFixture {};

TEST_F(TutorialTag, ThePressTellsTheOverlayAndLeavesTheWalkToTheTutorial) {
    loadMatch(GameConstants::GameMode::TUTORIAL, 2);
    ASSERT_FALSE(HasFatalFailure());
    runFor(0.5f);
    auto* steps = panel()->gameObject()->addComponent<TutorialSteps>();
    AiScript::currentState = AiScript::EnemyState::idle;
    playerCombat::currentState = Lock::idle;
    panel()->canAttack = true;
    panel()->AttackAvailable = true;
    panel()->EnableAllSubs();
    panel()->Substitute(panel()->substituteButton->transform()->child(0)->gameObject());
    EXPECT_EQ(steps->switches, 1);
    EXPECT_TRUE(GameConstants::inTutotialSubstitute);
    EXPECT_FALSE(panel()->isSubstitutionTriggered) << "the tutorial brings the wrestler to the partner itself";
    EXPECT_EQ(playerCombat::currentState, Lock::substitute);
}

} // namespace
