/*
 * Presses rows of preview panels by their label and checks what happens to the models behind them.
 * For the animation panel, a click is followed frame by frame and turned into a list of clip
 * starts, which is compared with an expected timeline. The body part panels are checked through
 * the active state of the objects they flip and through the log. The mixer tests need no clicks:
 * they look at clip layers, bone masks and weights after the component's first frame, so changes
 * to its set-up have to come before that frame.
 */
#include <map>
#include <string>
#include <vector>

#include "DevtoolsFixture.hpp"
#include "devtools/AnimationMixer.hpp"
#include "devtools/CustomCharacter.hpp"
#include "devtools/CustomCharacter1.hpp"
#include "devtools/ScrollViewButtons.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/gui/GUI.hpp"
#include "platform/gui/GuiSystem.hpp"

using namespace platform;

namespace {

// A clip starting on a model: when (seconds after the click), where and which.
struct Start {
    float at;
    std::string model;
    std::string clip;
};

class PreviewHarness : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        rig = addModel("CameraRig", {"CameraSubmission1", "CameraStunt1", "CameraDie1"});
        first = addModel("Fighter1", {"Idle1", "Idle2", "Clinch1", "Punch1", "Punch2", "Punch3", "Kick6", "WalkForward1"});
        second = addModel("Fighter2", {"Idle1", "Idle2", "GetHit1", "GetHit2", "GetHit6", "Dodge2", "Dodge3",
                                       "Kick6", "WalkForward1", "Submission1", "GetHitSubMission1"});
        panel = GameObject::create("Preview")->addComponent<ScrollViewButtons>();
        panel->CameraRotate = rig->gameObject();
        panel->animationObject = first->gameObject();
        panel->animationObject2 = second->gameObject();
        panel->size = {200, 40};
        panel->show = 40; // every button on screen
        // The label carries the row index, which lets click() address a row by number.
        for (int i = 0; i < 40; ++i) panel->buttons.push_back("Row" + std::to_string(i));
        engine.step();
    }

    Animation* addModel(const std::string& name, std::vector<std::string> clips) {
        auto* player = GameObject::create(name)->addComponent<Animation>();
        for (const std::string& clip : clips) {
            // rfind with position 0 is a prefix test: "Idle1" and "WalkForward1" loop, while
            // "Punch1" plays once and ends by itself.
            const bool loops = clip.rfind("Idle", 0) == 0 || clip.rfind("Walk", 0) == 0;
            player->addClip(clip, lengths.count(clip) ? lengths.at(clip) : 1.0f, loops ? WrapMode::Loop : WrapMode::Once);
        }
        return player;
    }

    // Clicks the row and records every clip that starts on the models for `seconds`.
    std::vector<Start> click(int row, float seconds) {
        GUI::press("Row" + std::to_string(row));
        // A key not seen before reads as false, so a clip counts as stopped until a scan finds it
        // enabled.
        std::map<std::string, bool> was;
        // Reports a clip only when it changes from disabled to enabled. A restart while it is
        // still enabled goes unnoticed; GetHit2 can appear twice in the dodge row because its
        // first run, 1 s from 0.2, is over before 2.1.
        auto scan = [&](float t, std::vector<Start>& out) {
            for (Animation* player : {rig, first, second}) {
                for (const auto& [clip, length] : allClips(player)) {
                    const std::string key = player->gameObject()->name() + "/" + clip;
                    const bool playing = player->clip(clip)->enabled();
                    if (playing && !was[key]) out.push_back({t, player->gameObject()->name(), clip});
                    was[key] = playing;
                }
            }
        };
        // This first scan only fills the map, so clips left playing by an earlier click aren't
        // reported as starts of this one.
        std::vector<Start> ignored;
        scan(0.0f, ignored);
        engine.step(); // the pass that handles the click
        // Taken after the frame that handled the click, so clips started in that frame get time 0.
        const float clicked = Time::time();
        std::vector<Start> starts;
        scan(0.0f, starts);
        while (Time::time() - clicked < seconds) {
            engine.step();
            scan(Time::time() - clicked, starts);
        }
        return starts;
    }

    // Probes a fixed list of names, so click() can't report a clip that is absent from it; a new
    // clip expected in a timeline has to be added here. The map is sorted by name, which fixes the
    // order of starts on one model within the same frame.
    static std::map<std::string, float> allClips(Animation* player) {
        std::map<std::string, float> out;
        for (const char* name : {"CameraSubmission1", "CameraStunt1", "CameraDie1", "Idle1", "Idle2", "Clinch1",
                                 "Punch1", "Punch2", "Punch3", "Kick6", "WalkForward1", "GetHit1", "GetHit2",
                                 "GetHit6", "Dodge2", "Dodge3", "Submission1", "GetHitSubMission1"}) {
            if (player->clip(name)) out[name] = player->clipLength(name);
        }
        return out;
    }

    static void expectStarts(const std::vector<Start>& got, const std::vector<Start>& expected) {
        // Stops this helper before the loop can index past the shorter list; the calling test goes
        // on.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(expected[i].model + "/" + expected[i].clip);
            EXPECT_EQ(got[i].model, expected[i].model);
            EXPECT_EQ(got[i].clip, expected[i].clip);
            // One and a half frames, 0.025 s, because a start is only seen at the end of a frame.
            EXPECT_NEAR(got[i].at, expected[i].at, 1.5f / 60.0f);
        }
    }

    // Clips not named here last 1 s. The differing lengths make a return to idle traceable to the
    // clip before it: Punch3 at 0 gives Idle1 at 0.9, and GetHit6 at 0 gives Idle2 at 1.1.
    const std::map<std::string, float> lengths{{"Punch2", 1.2f}, {"Punch3", 0.9f}, {"GetHit1", 0.7f}, {"Clinch1", 1.5f},
                                               {"GetHit6", 1.1f}};
    Animation* rig = nullptr;
    Animation* first = nullptr;
    Animation* second = nullptr;
    ScrollViewButtons* panel = nullptr;
};

TEST_F(PreviewHarness, TheDodgeRowPlaysItsSequenceOnTheSecondModel) {
    expectStarts(click(3, 3.3f), {
                                     {0.0f, "Fighter1", "Punch3"},
                                     {0.2f, "Fighter2", "GetHit2"},
                                     {0.7f, "Fighter2", "Dodge3"},
                                     {0.9f, "Fighter1", "Idle1"}, // one clip length after Punch3
                                     {1.3f, "Fighter2", "Dodge2"},
                                     {2.1f, "Fighter2", "GetHit2"}, // again, without a fade
                                     {3.0f, "Fighter2", "Idle2"},
                                 });
    EXPECT_FLOAT_EQ(second->clip("GetHit2")->weight(), 0.0f); // faded out by Idle2 by now
}

TEST_F(PreviewHarness, ExchangesReturnToIdleOneClipLengthAfterTheirClips) {
    // GetHit1 starts at 0.8 and lasts 0.7, so the second model idles at 1.5; Punch2 lasts 1.2 from
    // 0, so the first idles at 1.2.
    expectStarts(click(2, 2.2f), {
                                     {0.0f, "Fighter1", "Punch2"},
                                     {0.8f, "Fighter2", "GetHit1"},
                                     {1.2f, "Fighter1", "Idle1"},
                                     {1.5f, "Fighter2", "Idle2"},
                                 });
}

TEST_F(PreviewHarness, RowsWithCameraClipsAndLoggedRows) {
    {
        LogCapture log;
        // Clinch1 lasts 1.5 s, longer than the 1.2 s recorded, so the first model's return to idle
        // isn't in this list.
        expectStarts(click(0, 1.2f), {{0.0f, "Fighter1", "Clinch1"}, {0.0f, "Fighter2", "GetHit6"},
                                      {1.1f, "Fighter2", "Idle2"}});
        EXPECT_TRUE(log.contains("select 0"));
    }
    // One more second passes the end of Clinch1 at 1.5 s; without it, the first model's return to
    // idle would show up among row 11's starts.
    engine.run(60);
    expectStarts(click(11, 0.5f), {{0.0f, "CameraRig", "CameraSubmission1"},
                                   {0.0f, "Fighter2", "GetHitSubMission1"}});
    // The first model has no "Submission1": its routine ends and plays nothing (no start above).

    for (int row : {34, 35, 39}) {
        SCOPED_TRACE(row);
        // Two seconds let the clips and follow-ups of the previous row run out, so an empty list
        // really means that this row started nothing.
        engine.run(120);
        LogCapture log;
        expectStarts(click(row, 1.0f), {});
        EXPECT_EQ(log.contains("select 1"), row == 35);
        EXPECT_EQ(log.lines().size(), row == 35 ? 1u : 0u);
    }
}

TEST_F(PreviewHarness, WalkRowsFadeBothModelsAtOnceAndStay) {
    // WalkForward1 lasts 1 s but loops, so a 2 s window with no further start shows that neither
    // model is sent back to idle.
    std::vector<Start> got = click(25, 2.0f);
    expectStarts(got, {{0.0f, "Fighter1", "WalkForward1"}, {0.0f, "Fighter2", "WalkForward1"}});
    EXPECT_FLOAT_EQ(first->clip("WalkForward1")->weight(), 1.0f);
    EXPECT_FLOAT_EQ(second->clip("WalkForward1")->weight(), 1.0f);
}

// Rows 23 to 28 fade both models straight into their clips over 0.7 s and leave them there;
// the exchange rows fade in 0.3 s and go back to idle.
TEST_F(PreviewHarness, CrossFadeRowsFadeOverSevenTenthsAndStay) {
    // Only row 28 needs this clip, and neither model gets it in SetUp.
    for (Animation* model : {first, second}) model->addClip("WalkLeftWard1", 1.0f, WrapMode::Loop);
    struct Case {
        int row;
        const char* first;
        const char* second;
    } cases[] = {{23, "Idle2", "Idle1"}, {24, "Idle1", "Idle2"}, {28, "WalkLeftWard1", "WalkLeftWard1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Clears the weights left by the previous case, so the half-way value comes from this fade
        // alone.
        for (Animation* model : {rig, first, second}) model->stop();
        engine.step();
        // 0.35 s of a 0.7 s fade gives weight 0.5. One frame changes the weight by about 0.024, so
        // the tolerance of 0.06 covers roughly two frames.
        click(c.row, 0.35f);
        EXPECT_NEAR(first->clip(c.first)->weight(), 0.5f, 0.06f) << "half-way through its fade";
        EXPECT_NEAR(second->clip(c.second)->weight(), 0.5f, 0.06f);
        engine.run(120);
        EXPECT_FLOAT_EQ(first->clip(c.first)->weight(), 1.0f) << "it stays";
        EXPECT_FLOAT_EQ(second->clip(c.second)->weight(), 1.0f);
    }
}

TEST_F(PreviewHarness, PanelLayoutFollowsButtonSizeGapAndShownCount) {
    panel->show = 3;
    panel->begin = {10, 20};
    panel->buttons.resize(10);
    engine.step();
    const GuiElement* view = GUI::lastPass().at(GuiElement::Kind::ScrollView, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rect, Rect(10, 20, 225, 185));
    EXPECT_EQ(view->viewRect, Rect(0, 0, 205, 510));
    EXPECT_TRUE(view->verticalBar);
    // Elements are counted per kind from 0, so 2 is the third button. Its y of 90 is two rows of
    // 45, the button height of 40 plus a gap of 5.
    const GuiElement* third = GUI::lastPass().at(GuiElement::Kind::Button, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->rect, Rect(0, 90, 200, 40));

    // An empty list still draws the scroll view, just without buttons in it.
    panel->buttons.clear();
    engine.step();
    EXPECT_NE(GUI::lastPass().at(GuiElement::Kind::ScrollView, 0), nullptr);
    EXPECT_EQ(GUI::lastPass().at(GuiElement::Kind::Button, 0), nullptr);
    EXPECT_EQ(panel->selection, -1);
}

TEST_F(PreviewHarness, MissingModelsAreLoggedNotFatal) {
    panel->animationObject = nullptr;
    panel->CameraRotate = nullptr;
    LogCapture log;
    // Row 11 addresses all three models, so the two missing ones must each be logged while the
    // second model still plays its clip.
    click(11, 0.5f);
    EXPECT_TRUE(log.containsPart("CameraRotate has no clip player"));
    EXPECT_TRUE(log.containsPart("animationObject has no clip player"));
    EXPECT_TRUE(second->clip("GetHitSubMission1")->enabled());
}

class BodyParts : public DevtoolsFixture {
protected:
    GameObject* part(const std::string& name, bool active) {
        GameObject* go = GameObject::create(name);
        go->setActive(active);
        return go;
    }
    // Serves both panel types, which share these field names. Twenty shown rows exceed the 12 and
    // 10 the tests create, so no button needs scrolling.
    template <class Panel> Panel* makePanel(int rows) {
        auto* panel = GameObject::create("Parts")->addComponent<Panel>();
        panel->size = {100, 30};
        panel->show = 20;
        for (int i = 0; i < rows; ++i) panel->buttons.push_back("Part" + std::to_string(i));
        return panel;
    }
    void press(int row) {
        GUI::press("Part" + std::to_string(row));
        // The press takes effect during this frame, so the objects can be checked as soon as the
        // helper returns.
        engine.step();
    }
};

TEST_F(BodyParts, EachButtonFlipsItsObjectsByTheirOwnState) {
    auto* panel = makePanel<CustomCharacter>(12);
    // The states are mixed, so setting all four knees to one common value would fail; flipping
    // each gives false, true, false, true.
    GameObject* knees[] = {part("Knee1", true), part("Knee2", false), part("Knee3", true), part("Knee4", false)};
    panel->Knee1 = knees[0], panel->Knee2 = knees[1], panel->Knee3 = knees[2], panel->Knee4 = knees[3];
    GameObject* handR = part("HandR", true);
    GameObject* handL = part("HandL", true);
    panel->HandR = handR, panel->HandL = handL;
    engine.step();

    press(4);
    EXPECT_FALSE(knees[0]->activeSelf());
    EXPECT_TRUE(knees[1]->activeSelf());
    EXPECT_FALSE(knees[2]->activeSelf());
    EXPECT_TRUE(knees[3]->activeSelf());
    press(0);
    EXPECT_FALSE(handR->activeSelf());
    EXPECT_FALSE(handL->activeSelf());
    press(0);
    EXPECT_TRUE(handR->activeSelf());

    LogCapture log;
    press(1); // Body is not set: logged, nothing else
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 1);
    // Drops the warning about Body, so the line count below covers only the next two presses.
    log.clear();
    press(10);
    press(7);
    EXPECT_TRUE(log.contains("select 1"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(handR->activeSelf());
}

TEST_F(BodyParts, TheThreeModelPanelFlipsModelsThenParts) {
    auto* panel = makePanel<CustomCharacter1>(10);
    GameObject* mma3 = part("MMA3", true);
    GameObject* belt = part("Belt", false);
    panel->MMA3 = mma3;
    panel->Belt = belt;
    engine.step();
    press(1);
    EXPECT_FALSE(mma3->activeSelf());
    press(5);
    EXPECT_TRUE(belt->activeSelf());
    LogCapture log;
    press(8);
    press(9);
    EXPECT_TRUE(log.contains("select 1"));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace

namespace {

class Mixer : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        // Hips splits into Spine, Shoulder and Arm on one side and Leg on the other. Arm is below
        // the shoulder and Leg isn't, which lets the mask checks tell a limited clip from a
        // whole-body one.
        model = GameObject::create("Boxer");
        Transform* hips = GameObject::create("Hips")->transform();
        hips->setParent(model->transform());
        Transform* spine = GameObject::create("Spine")->transform();
        spine->setParent(hips);
        shoulder = GameObject::create("Shoulder")->transform();
        shoulder->setParent(spine);
        arm = GameObject::create("Arm")->transform();
        arm->setParent(shoulder);
        leg = GameObject::create("Leg")->transform();
        leg->setParent(hips);
        clips = model->addComponent<Animation>();
        for (const char* clip : {"standard_walk_inPlace", "cross", "running_inPlace", "box_walk"}) clips->addClip(clip, 1.0f);
        // Something has to be playing before the mixer's first frame, or the later check that
        // nothing plays would prove nothing.
        clips->play("box_walk");
        // No frame runs in SetUp, so a test can still remove a clip or the shoulder before the
        // mixer sets itself up.
        mixer = model->addComponent<AnimationMixer>();
        mixer->shoulder = shoulder;
    }
    GameObject* model = nullptr;
    Transform* shoulder = nullptr;
    Transform* arm = nullptr;
    Transform* leg = nullptr;
    Animation* clips = nullptr;
    AnimationMixer* mixer = nullptr;
};

TEST_F(Mixer, SetsUpLoopingLayersWithCrossLimitedToTheShoulderDown) {
    LogCapture log;
    engine.step();
    EXPECT_TRUE(log.contains("hello world"));
    EXPECT_EQ(clips->clip("standard_walk_inPlace")->layer(), 0);
    EXPECT_EQ(clips->clip("cross")->layer(), 1);
    EXPECT_EQ(clips->clip("running_inPlace")->layer(), 2);
    for (const char* clip : {"standard_walk_inPlace", "cross", "running_inPlace", "box_walk"}) {
        EXPECT_EQ(clips->clip(clip)->wrapMode(), WrapMode::Loop) << clip;
    }
    EXPECT_FALSE(clips->isPlaying());
    AnimationState* cross = clips->clip("cross");
    EXPECT_TRUE(cross->affects(*shoulder));
    EXPECT_TRUE(cross->affects(*arm));
    EXPECT_FALSE(cross->affects(*leg));
    EXPECT_FALSE(cross->affects(*model->transform()));
    EXPECT_TRUE(clips->clip("box_walk")->affects(*leg));
    EXPECT_TRUE(clips->clip("standard_walk_inPlace")->affects(*arm));
}

TEST_F(Mixer, MergingPlaysCrossOverTheWalk) {
    engine.step();
    clips->play("standard_walk_inPlace");
    // Raises cross from layer 1, set in the first frame, to 2. The walk was started by the test
    // because the mixer's set-up leaves nothing playing.
    mixer->MergeTwoAnimations("cross", "standard_walk_inPlace");
    EXPECT_EQ(clips->clip("standard_walk_inPlace")->layer(), 0);
    EXPECT_EQ(clips->clip("cross")->layer(), 2);
    engine.run(30);
    EXPECT_TRUE(clips->isPlaying("cross"));
    EXPECT_FLOAT_EQ(clips->clip("cross")->weight(), 1.0f);
    // Another layer: the walk keeps playing under it, on the bones cross leaves alone.
    EXPECT_TRUE(clips->isPlaying("standard_walk_inPlace"));
    EXPECT_FLOAT_EQ(clips->clip("standard_walk_inPlace")->weight(), 1.0f);
}

TEST_F(Mixer, MissingClipsAndBonesAreLogged) {
    clips->removeClip("running_inPlace");
    mixer->shoulder = nullptr;
    LogCapture log;
    engine.step();
    EXPECT_TRUE(log.containsPart("no clip \"running_inPlace\""));
    EXPECT_TRUE(log.containsPart("no shoulder bone"));
    // Without a shoulder there is no bone to limit cross to, so it moves the whole body, leg
    // included.
    EXPECT_TRUE(clips->clip("cross")->affects(*leg));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 0);
}

} // namespace
