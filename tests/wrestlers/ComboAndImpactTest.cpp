// The combo button, the human's impact sequence and the pending hit between the two sides.
#include "wrestlers/FightFixture.hpp"

#include "state/ComboData.hpp"

namespace fight_testing {
namespace {

using Lock = playerCombat::myPlayerState;

class Combo : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
        if (HasFatalFailure()) return;
        // A combo bought into slot 0: combo number 5 (get-up combo 35), three uses left.
        GameConstants::SelectCombo(0, ComboData(3, "NKT", 5).toJson());
        GameConstants::RetrieveDataFromJson();
        GameConstants::SelectedCombos = {5}; // chosen for this match on the combo screen
    }
    // The HUD shows the meter from GameConstants::playerComboStamina every frame.
    void fillMeter() {
        GameConstants::playerComboStamina = 1.0f;
        HUDMenu::Share->playerComboCircle->setFillAmount(1.0f);
        engine->step();
    }
    platform::GameObject* comboButton() const { return panel()->comboButton.get(); }
};

TEST_F(Combo, BoughtComboIsOfferedAndUsedFromTheComboButton) {
    ASSERT_EQ(GameConstants::SelectedCombos, std::vector<int>{5});
    setGap(2.0f);
    engine->step();
    EXPECT_FALSE(comboButton()->activeSelf()); // the meter is empty
    fillMeter();
    ASSERT_TRUE(comboButton()->activeSelf());

    platform::LogCapture log;
    tap("ComboButton"); // the button hides itself as it is pressed
    EXPECT_TRUE(log.contains("Total combos are : 1"));
    EXPECT_TRUE(log.contains("Selected combo = 0"));
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    EXPECT_FLOAT_EQ(GameConstants::playerComboStamina, 0.0f);
    EXPECT_FALSE(comboButton()->activeSelf());
    EXPECT_TRUE(opponent->impacts.empty()); // it plays 0.3 s later
    runFor(0.35f);
    ASSERT_EQ(opponent->impacts.size(), 1u);
    EXPECT_EQ(opponent->impacts[0], GameConstants::Attack_GetUp[5]);
    EXPECT_NEAR(platform::distance(human->transform()->position(), opponentObject->transform()->position()),
                GameConstants::Attacking_Distance_ComboGetup[5], 1e-3f);

    // The get-up combo takes its table's damage at its hit frame and frees the lock at its end.
    ASSERT_TRUE(runUntil([] { return GameConstants::Enemies_Life[0] < 100.0f; }, 3.0f));
    const float staminaAfterStart = 100.0f - 5.0f * (100.0f - GameConstants::PLAYER_STAMINA_VALUE) / 100.0f;
    EXPECT_NEAR(GameConstants::Enemies_Life[0], 100.0f - humanHitAmount(GameConstants::Damage_GetUp[5], staminaAfterStart), 1e-3f);
    EXPECT_TRUE(runUntil([] { return playerCombat::currentState == Lock::idle; }, 4.0f));
}

TEST_F(Combo, FarComboSprintsInAndPlaysOnArrival) {
    setGap(5.0f);
    fillMeter();
    tap("ComboButton");
    playerMovement* movement = human->getComponent<playerMovement>();
    EXPECT_TRUE(movement->sprint);
    EXPECT_TRUE(panel()->Far);
    ASSERT_TRUE(runUntil([&] { return !opponent->impacts.empty(); }, 4.0f));
    EXPECT_EQ(opponent->impacts[0], GameConstants::Attack_GetUp[5]);
    EXPECT_FALSE(movement->sprint);
    EXPECT_LT(movement->distanceFromEnemy, 2.5f);
}

TEST_F(Combo, NoOfferBelowTheLifeAndMeterThresholds) {
    fillMeter();
    ASSERT_TRUE(comboButton()->activeSelf());
    GameConstants::enemyLife = 10.0f;
    runFor(0.1f);
    EXPECT_FALSE(comboButton()->activeSelf());
    GameConstants::enemyLife = 50.0f;
    // The meter grows 0.004 a frame: from 0.9 it is still below 0.95 a tenth of a second on.
    GameConstants::playerComboStamina = 0.9f;
    runFor(0.1f);
    ASSERT_LE(HUDMenu::Share->playerComboCircle->fillAmount(), 0.95f);
    EXPECT_FALSE(comboButton()->activeSelf());
}

class HumanImpact : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
    }
    platform::Animator* animator() const { return playerAnimation::Share->animator.get(); }
};

TEST_F(HumanImpact, ImpactStartsAfterTheDelayOfItsType) {
    struct Case {
        int type;
        float delay;
        bool getUp;
    };
    const Case cases[] = {{5, 0.25f, false}, {21, 0.0f, false}, {35, 0.0f, true}, {59, 0.6f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        human->sendMessage("Impact", c.type);
        EXPECT_EQ(animator()->getBool("GetUp"), c.getUp);
        float waited = 0.0f;
        while (!animator()->getBool("impact") && waited < 1.0f) {
            engine->step(kFrame);
            waited += kFrame;
        }
        EXPECT_NEAR(waited, c.delay, 2.5f * kFrame);
        EXPECT_FLOAT_EQ(animator()->getFloat("ImpactBlend"), static_cast<float>(c.type));
        if (c.type == 35) {
            EXPECT_FLOAT_EQ(animator()->getFloat("GetUpValue"), 0.0f);
        }
        if (c.type == 59) {
            EXPECT_FLOAT_EQ(animator()->getFloat("GetUp_Initial"), 0.0f);
        }
        ASSERT_TRUE(runUntil([&] { return !animator()->getBool("impact") && !animator()->getBool("GetUp"); }, 5.0f));
        runFor(0.6f);
    }
}

TEST_F(HumanImpact, ImpactWhileDownStartsNothing) {
    playerAnimation::Share->isDead = true;
    human->sendMessage("Impact", 21);
    runFor(0.1f);
    EXPECT_FALSE(animator()->getBool("impact"));
}

// A hit whose attack state ends before its hit frame is dropped with that state: it cannot
// land later with another exchange's damage.
TEST_F(HumanImpact, PendingHitDiesWithItsAttackState) {
    setGap(2.0f);
    // The weapon idle holds "BlendValue" 20: a simple strike from it reaches no hit frame.
    platform::Animator* a = animator();
    a->setBool("Weapon", true);
    runFor(0.1f);
    ASSERT_FLOAT_EQ(a->getFloat("BlendValue"), 20.0f);
    ASSERT_NE(tap("ActionButtons/JabButton"), nullptr);
    ASSERT_TRUE(playerAnimation::Share->hitOnEnemy);
    ASSERT_TRUE(runUntil([] { return playerCombat::currentState == Lock::idle; }, 2.0f));
    runFor(0.2f);
    EXPECT_FALSE(playerAnimation::Share->hitOnEnemy);
    EXPECT_FLOAT_EQ(GameConstants::Enemies_Life[0], 100.0f);
    a->setBool("Weapon", false);

    // The opponent's next hit takes its own amount, not the dropped one.
    const float before = GameConstants::Players_Life[0];
    opponent->strike(1);
    ASSERT_TRUE(runUntil([&] { return GameConstants::Players_Life[0] < before; }, 1.5f));
    EXPECT_NEAR(before - GameConstants::Players_Life[0],
                GameConstants::ENEMY_STRENGTH_VALUE / 100.0f * GameConstants::Damage_Simple_CausedByEnemy[0] * 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(GameConstants::Enemies_Life[0], 100.0f);
}

TEST_F(HumanImpact, StaminaLossBelowZeroPausesRegenerationForThreeSeconds) {
    playerStatus* s = status();
    GameConstants::PLAYER_STAMINA_VALUE = 0.0f;
    s->stamina = 30.0f;
    s->LoseStamina(45.0f);
    EXPECT_FLOAT_EQ(s->stamina, 0.0f);
    EXPECT_FLOAT_EQ(GameConstants::playerStamina, -15.0f);
    runFor(2.9f);
    EXPECT_FLOAT_EQ(s->stamina, 0.0f);
    runFor(1.2f);
    EXPECT_GT(s->stamina, 5.0f);
    EXPECT_LT(s->stamina, 13.0f);
}

} // namespace
} // namespace fight_testing
