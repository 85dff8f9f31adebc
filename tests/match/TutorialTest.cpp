// The in-match tutorial: the cut-scene that opens it, its lessons one after another, the
// end that turns the match into a career-map fight, and the cut-scene camera.
#include "wrestlers/FightFixture.hpp"

#include "match/CutSceneCamera.hpp"
#include "match/TutorialMenuManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Text.hpp"
#include "wrestlers/opponent/AiMovement.hpp"

namespace fight_testing {
namespace {

using platform::GameObject;

// Records the tag buttons' enabling that the switch lesson asks of the in-match panel.
class EnableProbe : public platform::Behaviour {
public:
    int enabled = 0;
    void EnableAllSubs() { ++enabled; }
    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<EnableProbe>({{"EnableAllSubs", &EnableProbe::EnableAllSubs}});
        return table;
    }
};

class Tutorial : public FightFixture {
protected:
    void open(int teamSize = 2) {
        GameConstants::entranceMode = GameConstants::EntranceModes::Boss;
        GameConstants::MapLevelNo = 0;
        platform::LogCapture log;
        loadMatch(GameConstants::GameMode::TUTORIAL, teamSize);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(lm->playerManager->activeSelf()) << "the wrestlers are hidden during the cut-scene";
        EXPECT_EQ(TutorialMenuManager::instance.get(), nullptr);
        EXPECT_FALSE(TutorialMenuManager::comboLessonDone());
        ASSERT_TRUE(runUntil([] { return TutorialMenuManager::instance.get() != nullptr; }, 8.0f));
        EXPECT_TRUE(log.contains("On Enable"));
        EXPECT_TRUE(log.contains("On Start"));
        EXPECT_TRUE(lm->playerManager->activeSelf());
        EXPECT_EQ(GameObject::find("CutScene"), nullptr);
        overlay = TutorialMenuManager::instance.get();
        probe = ActionSwipeListener::instance->gameObject()->addComponent<EnableProbe>();
    }
    void say(const char* message) { overlay->gameObject()->sendMessage(message); }
    std::string instruction() const { return overlay->instructionLabel->text(); }
    bool shown(const platform::Ref<GameObject>& g) const { return g && g->activeSelf(); }

    TutorialMenuManager* overlay = nullptr;
    EnableProbe* probe = nullptr;
};

TEST_F(Tutorial, LessonsRunInTurnAndTheCloseMakesItACareerFight) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    platform::Ref<TutorialMenuManager> alive(overlay);
    runFor(3.9f);
    EXPECT_FALSE(shown(overlay->punchesButton));
    runFor(0.2f);
    EXPECT_TRUE(shown(overlay->punchesButton));
    EXPECT_TRUE(shown(overlay->pointer_punchesButton));
    EXPECT_EQ(instruction(), " Tap button to Perform a Jab or Hook");

    say("PressAgain");
    EXPECT_EQ(instruction(), "Press Again to Perform another Attack");
    EXPECT_TRUE(shown(overlay->punchesButton)) << "only the instruction changes";

    say("JabPerformed");
    EXPECT_EQ(instruction(), "Great!!!");
    EXPECT_FALSE(shown(overlay->punchesButton));
    say("JabPerformed"); // repeated: ignored, nothing scheduled again
    runFor(2.9f);
    EXPECT_FALSE(shown(overlay->kicksButton));
    runFor(0.2f);
    EXPECT_TRUE(shown(overlay->kicksButton));
    EXPECT_EQ(instruction(), "Tap this button to Perform Kick");

    // The kick lesson is left by the cross's message: the combo follows, the kick flag stays off.
    say("CutPunchesPerformed");
    EXPECT_FALSE(shown(overlay->kicksButton));
    EXPECT_FALSE(overlay->attacks[1]);
    EXPECT_TRUE(overlay->attacks[2]);
    runFor(3.1f);
    EXPECT_TRUE(shown(overlay->comboButton));
    EXPECT_EQ(instruction(), "Tap, To Perform Combo!");

    say("ComboPerformed");
    EXPECT_TRUE(TutorialMenuManager::comboLessonDone());
    runFor(5.9f);
    EXPECT_FALSE(shown(overlay->switchButton));
    runFor(0.2f);
    EXPECT_TRUE(shown(overlay->switchButton));
    EXPECT_EQ(probe->enabled, 1);
    EXPECT_EQ(instruction(), "Tap button To Substitute!");

    say("SwitchPerformed");
    EXPECT_EQ(instruction(), "Great! You called to Substitute the player");
    runFor(7.9f);
    EXPECT_FALSE(overlay->tutorialEnded);
    runFor(0.2f);
    EXPECT_TRUE(overlay->tutorialEnded);
    EXPECT_TRUE(ActionSwipeListener::tutorialOverlayEnded);
    EXPECT_EQ(instruction(), "Thats it for NOW !!!");
    runFor(9.0f); // S + 17
    EXPECT_EQ(instruction(), "Now you have to defeat the Champion, Best of Luck");
    EXPECT_TRUE(shown(overlay->closeButton));
    runFor(6.0f); // S + 23
    EXPECT_FALSE(overlay->instructionLabel->gameObject()->parentObject()->activeSelf());
    EXPECT_EQ(platform::PlayerPrefs::getInt("Tutorial", 0), 0);
    runFor(1.1f); // S + 24
    EXPECT_FALSE(alive.valid());
    EXPECT_EQ(platform::PlayerPrefs::getInt("Tutorial", 0), 1);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);
    EXPECT_EQ(GameConstants::TotalPlayers, 1);
    EXPECT_FLOAT_EQ(GameConstants::ENEMY_QUICKNESS_VALUE, 100.0f);
    EXPECT_FLOAT_EQ(GameConstants::ENEMY_STAMINA_VALUE, 100.0f);
    EXPECT_FLOAT_EQ(GameConstants::ENEMY_STRENGTH_VALUE, 100.0f);
    EXPECT_TRUE(lm->HUD->activeSelf());
    EXPECT_TRUE(HUDMenu::Share->joystick->activeSelf());
}

TEST_F(Tutorial, TheCloseButtonEndsItOnceAndNothingScheduledOutlivesIt) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    platform::Ref<TutorialMenuManager> alive(overlay);
    runFor(4.1f);
    platform::PlayerPrefs::setInt("Tutorial", 0);
    overlay->closeButtonCliced();
    overlay->closeButtonCliced(); // the scheduled close in the same frame
    engine->step(kFrame);
    EXPECT_FALSE(alive.valid());
    EXPECT_EQ(platform::PlayerPrefs::getInt("Tutorial", 0), 1);
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH; // a later change must stand
    runFor(30.0f);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::QUICK_MATCH);
}

// The tutorial's opponent walks in on the player until the combo lesson is done, and only
// while an overlay is up: a flag left by an earlier tutorial does not stop the next one's.
TEST_F(Tutorial, TheOpponentStopsWalkingInOnceTheComboLessonIsDone) {
    AiMovement::tutorialComboStepDone = true; // left by an earlier tutorial
    open();
    ASSERT_FALSE(HasFatalFailure());
    platform::Ref<TutorialMenuManager> alive(overlay);
    EXPECT_FALSE(AiMovement::tutorialComboStepDone);
    runFor(4.1f);
    say("JabPerformed");
    runFor(3.1f);
    say("CutPunchesPerformed");
    runFor(3.1f);
    EXPECT_FALSE(AiMovement::tutorialComboStepDone) << "the kick and cross lessons are not the combo";
    say("ComboPerformed");
    EXPECT_TRUE(AiMovement::tutorialComboStepDone);
    say("ComboPerformed");
    EXPECT_TRUE(AiMovement::tutorialComboStepDone);
    overlay->closeButtonCliced();
    engine->step(kFrame);
    ASSERT_FALSE(alive.valid());
    EXPECT_FALSE(AiMovement::tutorialComboStepDone);
}

// With one wrestler a side (a replay after the first tutorial set one) there is no tag to
// teach: the lesson is skipped and the tutorial still ends.
TEST_F(Tutorial, OneWrestlerASideSkipsTheTagLessonAndStillEnds) {
    open(1);
    ASSERT_FALSE(HasFatalFailure());
    platform::Ref<TutorialMenuManager> alive(overlay);
    runFor(4.1f);
    say("JabPerformed");
    runFor(3.1f);
    say("CutPunchesPerformed");
    runFor(3.1f);
    say("ComboPerformed");
    runFor(6.1f);
    EXPECT_FALSE(shown(overlay->switchButton));
    EXPECT_EQ(probe->enabled, 0);
    runFor(8.0f);
    EXPECT_TRUE(overlay->tutorialEnded);
    runFor(16.1f);
    EXPECT_FALSE(alive.valid());
}

// The per-match reset of the tutorial's end waits for a tag-in still under way.
TEST_F(Tutorial, TheEndWaitsForATagInToFinish) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    runFor(4.1f);
    GameConstants::substitueInProgress = true;
    GameConstants::CurrentActivePlayer = 2;
    overlay->endOfTutorialMessage();
    runFor(2.0f);
    EXPECT_FALSE(overlay->tutorialEnded);
    EXPECT_EQ(GameConstants::CurrentActivePlayer, 2) << "the tag-in's index is left alone";
    GameConstants::substitueInProgress = false;
    runFor(0.6f);
    EXPECT_TRUE(overlay->tutorialEnded);
}

// The switch lesson as a player takes it: a tap on its tag button calls the partner in, the
// tutorial brings the wrestler to the apron, and once the swap is over no swap is left
// under way (the fight after the tutorial is played without one).
TEST_F(Tutorial, TheTagButtonTappedTagsThePartnerInAndTheSwapEnds) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    runFor(4.1f);
    overlay->StartForSwitch();
    engine->step(kFrame);
    const std::string tagButton = overlay->transform()->root()->name() + "/SubstituteButtons/2";
    auto* tutorialPanel = overlay->getComponent<ActionSwipeListener>();
    ASSERT_NE(tutorialPanel, nullptr);
    AiScript::currentState = AiScript::EnemyState::idle;
    playerCombat::currentState = playerCombat::myPlayerState::idle;
    tutorialPanel->canAttack = true;
    tutorialPanel->AttackAvailable = true;
    platform::LogCapture log;
    // The tap's click hides the lesson's buttons at once, so none is left under the finger.
    ASSERT_TRUE(GameObject::find(tagButton));
    platform::UIInput::tapPath(tagButton);
    engine->step(kFrame);
    EXPECT_FALSE(log.containsPart("does not fit its parameter"));
    EXPECT_TRUE(GameConstants::inTutotialSubstitute);
    EXPECT_EQ(instruction(), "Great! You called to Substitute the player");
    ASSERT_TRUE(runUntil([&] { return lm->substitute; }, 20.0f)) << "the wrestler reaches the partner and the swap starts";
    ASSERT_TRUE(runUntil([&] { return !lm->substitute; }, 8.0f)) << "the swap ends with the wrestler placed";
    ASSERT_TRUE(playerMovement::_instance->controller);
    EXPECT_TRUE(playerMovement::_instance->controller->enabled()) << "the wrestler walks again";
}

TEST_F(Tutorial, CutSceneCameraLogsItsStateAndStandsInFrontOfItsTarget) {
    GameConstants::entranceMode = GameConstants::EntranceModes::Boss;
    platform::LogCapture log;
    loadMatch(GameConstants::GameMode::TUTORIAL, 2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log.contains(" camera state is . PLAYING"));
    EXPECT_EQ(CutSceneCamera::cameraState, CutSceneCamera::GameCameraState::OWN_FOCUS);
    log.clear();
    runFor(1.0f);
    EXPECT_EQ(log.count(" camera state is . OWN_FOCUS"), 60);
    auto* camera = GameObject::findObjectOfType<CutSceneCamera>();
    ASSERT_NE(camera, nullptr);
    // In front of the target, facing it: the camera looks along the target's back.
    const platform::Vector3 facing = camera->transform()->forward();
    const platform::Vector3 targetForward = camera->target->forward();
    EXPECT_LT(platform::dot(platform::Vector3{facing.x, 0.0f, facing.z}, targetForward), 0.0f);
}

} // namespace
} // namespace fight_testing
