// The renderer as a player sees it: pictures drawn off-screen with SDL's software renderer
// (and a window on SDL's dummy video driver), read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "TempFolder.hpp"
#include "UiProbe.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/GameWindow.hpp"
#include "platform/render/OffscreenPicture.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/SdlLibrary.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Sprite.hpp"

using namespace platform;
using testing_support::tappable;
using testing_support::UiProbe;

namespace {

// The canvas is 1920 by 1080 units with y going up, while the picture counts its rows from the
// top. One pixel therefore covers two canvas units each way.
constexpr int kWidth = 960; // half the canvas on each side
constexpr int kHeight = 540;

// Holds an engine and an off-screen picture for each test. The tests build a scene, step the
// engine, draw, and then judge single pixels. Colour checks mostly use wide margins, or compare
// with a picture taken before the widgets were there, so they do not depend on the exact
// background.
class SceneRendering : public ::testing::Test {
protected:
    // The last argument of setenv is 0, so a video driver already chosen in the environment stays
    // in force and the dummy one is just the default.
    void SetUp() override {
        Log::setEcho(false);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    void TearDown() override { Log::setEcho(true); }

    // The picture of the scene as it stands.
    void render() {
        // A new renderer for this one picture. Tests that need shown() or project() afterwards
        // keep a SceneRenderer of their own instead.
        SceneRenderer scene(picture.renderer());
        scene.draw();
    }
    // Reads the pixel under a canvas point by halving both coordinates and turning y over. Canvas
    // (400, 300) becomes column 200 and row 540 - 1 - 150 = 389. The point must lie on the canvas.
    Color32 at(Vector2 canvas) const {
        return picture.pixel(static_cast<int>(canvas.x * 0.5f), kHeight - 1 - static_cast<int>(canvas.y * 0.5f));
    }
    // Makes a coloured sprite centred on the given canvas point: {400, 300} with size {200, 100}
    // covers x 300 to 500 and y 250 to 350. A higher depth is drawn later, over the lower ones.
    Sprite* rect(const std::string& name, Vector2 at, Vector2 size, Color color, int depth = 0) {
        auto* s = tappable<Sprite>(name, at, size);
        s->setColor(color);
        s->setDepth(depth);
        return s;
    }
    // Alpha is left out: what counts is the colour seen in the finished picture.
    static bool same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    Engine engine;
    OffscreenPicture picture{kWidth, kHeight};
};

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

TEST_F(SceneRendering, TheActiveCameraIsTheMainOneElseTheLastEnabled) {
    struct Case {
        const char* what;
        bool mainTagged, mainEnabled, mainActive, otherEnabled;
        const char* expected; // "main", "other" or "none"
    } cases[] = {
        {"the tagged camera", true, true, true, true, "main"},
        {"the tagged one disabled", true, false, true, true, "other"},
        {"the tagged one's object inactive", true, true, false, true, "other"},
        {"no tag: the last enabled", false, true, true, true, "other"},
        {"no tag, the last disabled", false, true, true, false, "main"},
        {"none enabled", true, false, true, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each row, so that the cameras of one case do not take part in the next.
        Engine local;
        GameObject* main = GameObject::create("Main");
        if (c.mainTagged) main->setTag("MainCamera");
        auto* mainCamera = main->addComponent<Camera>();
        mainCamera->setEnabled(c.mainEnabled);
        main->setActive(c.mainActive);
        // Added after the main camera, so with both enabled this one is the last enabled. It
        // should win only where the tagged camera is absent, disabled or on an inactive object.
        auto* other = GameObject::create("Other")->addComponent<Camera>();
        other->setEnabled(c.otherEnabled);
        local.step();
        const std::string expected = c.expected;
        EXPECT_EQ(Camera::active(), expected == "main" ? mainCamera : expected == "other" ? other : nullptr);
    }
}

TEST_F(SceneRendering, ACameraProjectsAheadToTheCentreAndKeepsSides) {
    GameObject* g = GameObject::create("Cam");
    g->transform()->setPosition({0.0f, 1.0f, -10.0f});
    auto* camera = g->addComponent<Camera>();
    // The camera looks along +z from z = -10, so a point at its own height and x lands in the
    // middle of a 1280 by 720 screen, at (640, 360). The z that comes back is the distance ahead,
    // here 10.
    const Vector3 ahead = camera->worldToScreenPoint({0.0f, 1.0f, 0.0f}, 1280, 720);
    EXPECT_NEAR(ahead.x, 640.0f, 0.01f);
    EXPECT_NEAR(ahead.y, 360.0f, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // 60 degrees high: at 10 m the picture's top edge is 10 tan 30° above the centre.
    const Vector3 top = camera->worldToScreenPoint({0.0f, 1.0f + 10.0f * std::tan(Mathf::Deg2Rad * 30.0f), 0.0f}, 1280, 720);
    // 10 tan 30° is about 5.77 m, which reaches the upper edge. That edge is y = 720, so screen
    // points count y from the bottom, unlike the rows of the picture.
    EXPECT_NEAR(top.y, 720.0f, 0.05f);
    EXPECT_GT(camera->worldToScreenPoint({1.0f, 1.0f, 0.0f}, 1280, 720).x, 640.0f);
    // A point behind the camera still gets a result; its negative z is what tells a caller to
    // ignore x and y.
    EXPECT_LT(camera->worldToScreenPoint({0.0f, 1.0f, -20.0f}, 1280, 720).z, 0.0f);
    // Turned round, the camera sees the other way: right and left swap.
    g->transform()->setEulerAngles({0.0f, 180.0f, 0.0f});
    // After the half turn z = -20 is 10 m ahead, and x = 1 has moved from the right of the view to
    // the left.
    const Vector3 turned = camera->worldToScreenPoint({1.0f, 1.0f, -20.0f}, 1280, 720);
    EXPECT_GT(turned.z, 0.0f);
    EXPECT_LT(turned.x, 640.0f);
}

TEST_F(SceneRendering, WidgetsDrawAtTheirRectanglesInDepthOrderAndHiddenOnesDoNot) {
    ASSERT_NE(picture.renderer(), nullptr) << picture.error();
    render();
    // Two samples of the bare background, taken before any widget exists. Each is later compared
    // with the same spot, so the background may vary over the picture.
    const Color32 empty = at({1000, 700});
    const Color32 emptyLow = at({400, 370});

    rect("Red", {400, 300}, {200, 100}, kRed);
    rect("Green", {500, 300}, {200, 100}, kGreen, 1); // deeper: over the red one's right half
    // Three ways of hiding share one place: a disabled sprite, an inactive object and a parent
    // panel with alpha 0. One pixel at (1000, 700) then covers them together, as a single one
    // showing through would change it.
    Sprite* hidden = rect("Hidden", {1000, 700}, {100, 100}, kRed);
    hidden->setEnabled(false);
    rect("Off", {1000, 700}, {100, 100}, kRed)->gameObject()->setActive(false);
    GameObject* faded = GameObject::create("Faded");
    faded->addComponent<Panel>()->setAlpha(0.0f);
    auto* inFaded = rect("InFaded", {1000, 700}, {100, 100}, kRed);
    // The sprite itself stays opaque and enabled. It is the alpha of the panel above it in the
    // hierarchy that has to hide it.
    inFaded->transform()->setParent(faded->transform());
    Sprite* grown = rect("Grown", {1500, 300}, {100, 100}, kGreen);
    grown->transform()->setLocalScale({3.0f, 1.0f, 1.0f}); // 300 wide, as a scale tween leaves it
    engine.step();
    render();

    // (Away from the names the untitled buttons show at their centres.)
    const Color32 red = at({340, 340});
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    // Red covers x 300 to 500 and green 400 to 600, so x = 420 lies in both and must show green,
    // the deeper of the two. The sample at x = 340 lies in red alone.
    const Color32 overlap = at({420, 340});
    EXPECT_GT(overlap.g, 200);
    EXPECT_LT(overlap.r, 60) << int(overlap.r) << "," << int(overlap.g) << "," << int(overlap.b);
    EXPECT_TRUE(same(at({400, 370}), emptyLow)); // above both
    EXPECT_TRUE(same(at({1000, 700}), empty));   // hidden, inactive, faded out
    EXPECT_GT(at({1630, 340}).g, 200);           // inside the scaled rectangle only
    // Scaled by 3, the sprite spans 1350 to 1650 instead of 1450 to 1550. So 1630 is green only
    // because of the scale, and 1670 is past the edge.
    EXPECT_LT(at({1670, 340}).g, 150);
}

TEST_F(SceneRendering, ALabelDrawsItsTextInsideItsRectangle) {
    render();
    // Drawn while the scene has no label. Any pixel that differs from it later was changed by the
    // text.
    OffscreenPicture before(kWidth, kHeight);
    SceneRenderer(before.renderer()).draw();

    GameObject* g = GameObject::create("Title");
    g->transform()->setPosition({960, 540, 0});
    auto* label = g->addComponent<Label>();
    label->setSize({600, 120});
    label->setText("Wrestle");
    engine.step();
    render();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (same(picture.pixel(x, y), before.pixel(x, y))) continue;
            // The label's 600 by 120 canvas units are 300 by 60 pixels around the centre (480,
            // 270). Being centred, the box covers the same rows whichever way y is counted.
            const bool in = x >= 480 - 150 && x < 480 + 150 && y >= 270 - 30 && y < 270 + 30;
            (in ? inside : outside) += 1;
        }
    }
    // Asks for enough changed pixels to be real lettering without tying the test to the shapes of
    // a font.
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

// A panel's clip region cuts what lies below it at its edges; a backdrop covers everything
// of a lower panel depth (an opaque one hides it, the world too, and it is not shown).
TEST_F(SceneRendering, ClipRegionsCutWidgetsAndBackdropsCoverWhatLiesUnder) {
    ASSERT_NE(picture.renderer(), nullptr) << picture.error();
    render();
    const Color32 empty = at({1800, 100});
    const Color32 emptyRight = at({640, 300});
    const Color32 emptyAway = at({1000, 300});
    GameObject* drawer = GameObject::create("Drawer");
    drawer->transform()->setPosition({400, 300, 0});
    drawer->addComponent<Panel>()->setClipRegion({0, 0}, {400, 400}); // 200..600 both ways
    // Centred at x = 600, this sprite spans 500 to 700, and the region's right edge at 600 cuts it
    // in half. The samples at 560 and 640 stand on either side of that cut.
    rect("Half", {600, 300}, {200, 100}, kRed)->transform()->setParent(drawer->transform());
    rect("Away", {1000, 300}, {100, 100}, kRed)->transform()->setParent(drawer->transform());
    engine.step();
    SceneRenderer scene(picture.renderer());
    scene.draw();
    EXPECT_GT(at({560, 300}).r, 200) << "the part inside the region";
    EXPECT_TRUE(same(at({640, 300}), emptyRight)) << "the part outside is cut away";
    EXPECT_TRUE(same(at({1000, 300}), emptyAway)) << "a widget wholly outside is not drawn";
    // shown() describes the last draw. The sprite wholly outside the region is not in it, and the
    // entry that is left holds the clipped rectangle in canvas units: 100 wide from x = 500, not
    // the widget's full 200.
    ASSERT_EQ(scene.shown().size(), 1u);
    EXPECT_EQ(scene.shown()[0].rect, (Rect{500, 250, 100, 100}));

    // A translucent backdrop dims the screen under it; an opaque one hides it.
    GameObject* dialog = GameObject::create("Dialog");
    auto* panel = dialog->addComponent<Panel>();
    // The depth belongs to the whole panel: it puts the backdrop and the button over the drawer
    // and its widgets.
    panel->setDepth(20);
    panel->setBackdrop({0, 0, 0, 0.5f});
    rect("Ok", {1400, 800}, {200, 100}, kGreen)->transform()->setParent(dialog->transform());
    engine.step();
    scene.draw();
    // Black at half strength over full red leaves about 128, in the middle of the range allowed
    // here.
    const Color32 dimmed = at({560, 300});
    EXPECT_GT(dimmed.r, 90);
    EXPECT_LT(dimmed.r, 160);
    EXPECT_LT(at({1800, 100}).b, empty.b) << "the whole screen is dimmed";
    EXPECT_GT(at({1400, 800}).g, 200) << "the dialog above its backdrop";
    ASSERT_EQ(scene.shown().size(), 2u);
    // The entries come in drawing order: the drawer's sprite under the backdrop first, then the
    // dialog's button, which stands above it and is not dimmed.
    EXPECT_TRUE(scene.shown()[0].dimmed);
    EXPECT_FALSE(scene.shown()[1].dimmed);
    panel->setBackdrop({0.2f, 0.2f, 0.4f, 1.0f});
    // Drawn again without a step: the new backdrop colour counts from the next draw.
    scene.draw();
    const Color32 hidden = at({560, 300});
    // Two distant points, one over the red sprite and one over bare background, now have the same
    // colour. Blue is 0.4 x 255 = 102 exactly, so nothing from below is mixed in.
    EXPECT_TRUE(same(hidden, at({1800, 100})));
    EXPECT_EQ(hidden.b, 102);
    ASSERT_EQ(scene.shown().size(), 1u);
    EXPECT_EQ(scene.shown()[0].widget->gameObject()->name(), "Ok");
}

// A text takes the size its widget's height gives it, smaller to fit the width, wrapped onto
// more lines where the widget is tall enough; below the least size it is cut at the edges.
TEST_F(SceneRendering, TextsShrinkAndWrapToFitAndAreCutOnlyBelowTheLeastSize) {
    ASSERT_NE(picture.renderer(), nullptr) << picture.error();
    struct Case {
        const char* what;
        const char* text;
        Vector2 size;
        // Compared only when the text is not cut, so the 0 in the last row stands for no demand.
        int lines;    // at least
        // A text at full size takes 0.62 of the height: 62 for a widget 100 high. "Round 2" over
        // "Fight" in 120 units cannot have its 74, as two lines at 1.17 times the size need a size
        // of about 51 or less.
        bool smaller; // than 0.62 of the height
        bool cut;
    } cases[] = {
        {"a short text at full size", "Play", {400, 100}, 1, false, false},
        {"a long one made narrower", "Complete the whole career", {400, 60}, 1, true, false},
        {"a long one in a tall box, wrapped", "You lose the match and all of your coins today", {500, 200}, 2, true, false},
        {"its own line breaks kept", "Round 2\nFight", {400, 120}, 2, true, false},
        {"too long for any legible size", "An extraordinarily long sentence in a tiny button", {100, 40}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine local;
        GameObject* g = GameObject::create("Text");
        g->transform()->setPosition({960, 540, 0});
        auto* label = g->addComponent<Label>();
        label->setSize(c.size);
        label->setText(c.text);
        local.step();
        SceneRenderer scene(picture.renderer());
        OffscreenPicture blank(kWidth, kHeight);
        SceneRenderer(blank.renderer()).draw();
        scene.draw();
        ASSERT_EQ(scene.shown().size(), 1u);
        const SceneRenderer::Shown& shown = scene.shown()[0];
        // The whole string is reported even when its drawing is cut at the edges; textCut tells
        // the two apart.
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.textCut, c.cut);
        EXPECT_GE(shown.textSize, SceneRenderer::kLeastTextSize - 2.0f);
        // Two units of slack keep rounding of the size from counting as shrinking. For the height
        // of 100, a size below 60 is smaller and 60 or more is full.
        EXPECT_EQ(shown.textSize < 0.62f * c.size.y - 2.0f, c.smaller) << shown.textSize;
        const Rect box(960 - c.size.x / 2, 540 - c.size.y / 2, c.size.x, c.size.y);
        if (!c.cut) {
            EXPECT_LE(shown.textArea.width, box.width + 1.0f);
            EXPECT_LE(shown.textArea.height, box.height + 1.0f);
            // Gets the number of lines back from the height of the text, taking a line as 1.17
            // times its size. A size of 50 and a height of 117 give 2. Rounding absorbs small
            // differences in the measured height.
            EXPECT_GE(std::lround(shown.textArea.height / (shown.textSize * 1.17f)), c.lines);
        }
        // Nothing is drawn outside the widget, cut or not.
        int outside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (same(picture.pixel(x, y), blank.pixel(x, y))) continue;
                const Vector2 canvas{x * 2.0f + 1.0f, (kHeight - 1 - y) * 2.0f + 1.0f};
                outside += !Rect(box.x - 2, box.y - 2, box.width + 4, box.height + 4).contains(canvas);
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

// Two wrestlers standing close together: each caption shows, the later one above the other
// rather than over it.
TEST_F(SceneRendering, CaptionsOfWrestlersCloseTogetherDoNotCoverEachOther) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0.0f, 1.0f, -10.0f});
    cam->addComponent<Camera>();
    for (const char* tag : {"MyPlayer", "OponentTeam"}) {
        GameObject* wrestler = GameObject::create(tag);
        wrestler->setTag(tag);
        // Same x and height, and 0.3 m apart in depth as seen from 10 m away, so the two project
        // to almost the same place and their captions compete for it.
        wrestler->transform()->setPosition({0.0f, 1.0f, std::string(tag) == "MyPlayer" ? 0.0f : 0.3f});
        wrestler->addComponent<CharacterController>();
        wrestler->addComponent<Animator>();
    }
    engine.step();
    SceneRenderer scene(picture.renderer());
    // The callback supplies the text for an object. Both get the same words here, so the side's
    // colour is what tells the two boxes apart.
    scene.caption = [](const GameObject&) { return std::string("life 100"); };
    scene.draw();
    // Each caption's box has its side's colour along its lower edge; the boxes reach out
    // beyond the bodies, where only they are drawn.
    auto near = [](Color32 c, int r, int g, int b) { return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2; };
    const std::optional<Vector2> head = scene.project({0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(head);
    // Half a metre at 10 m is about 23 pixels in this picture. With the head at x = 480, the
    // columns read below are 504 to 506, just beside the bodies.
    const float bodyHalf = std::fabs(scene.project({0.5f, 1.0f, 0.0f})->x - head->x);
    bool human = false, opponent = false;
    // Goes over the full height, since the test does not fix how far the later caption is moved
    // up. Each colour has to turn up somewhere; a box drawn over the other would hide its coloured
    // edge.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = static_cast<int>(head->x + bodyHalf) + 1; x <= static_cast<int>(head->x + bodyHalf) + 3; ++x) {
            const Color32 c = picture.pixel(x, y);
            human = human || near(c, 56, 133, 245);
            opponent = opponent || near(c, 235, 69, 64);
        }
    }
    EXPECT_TRUE(human) << "the human's caption shows";
    EXPECT_TRUE(opponent) << "the opponent's caption shows";
}

TEST_F(SceneRendering, SolidsStandWhereTheyProjectInTheirTeamsColours) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0.0f, 1.0f, -10.0f});
    cam->addComponent<Camera>();
    GameObject* human = GameObject::create("Human");
    human->setTag("MyPlayer");
    GameObject* body = GameObject::create("Body", human->transform()); // the team comes from the tagged parent
    body->transform()->setPosition({-2.0f, 1.0f, 0.0f});
    body->addComponent<BoxCollider>();
    GameObject* opponent = GameObject::create("Opponent");
    opponent->setTag("OponentTeam");
    opponent->transform()->setPosition({2.0f, 1.0f, 0.0f});
    opponent->addComponent<BoxCollider>();
    GameObject* behind = GameObject::create("Behind"); // behind the camera: not drawn, no harm
    behind->transform()->setPosition({0.0f, 1.0f, -20.0f});
    // Wide enough to fill the view if its corners were projected as though they were in front of
    // the camera.
    behind->addComponent<BoxCollider>()->setSize({30.0f, 30.0f, 1.0f});
    engine.step();

    SceneRenderer scene(picture.renderer());
    scene.draw();
    // The middle of the box's front face, half a metre nearer the camera than its centre. At a
    // depth of 9.5 m the two faces land near x = 382 and x = 578, on either side of the middle at
    // 480.
    const auto h = scene.project({-2.0f, 1.0f, -0.5f});
    const auto o = scene.project({2.0f, 1.0f, -0.5f});
    ASSERT_TRUE(h && o);
    EXPECT_LT(h->x, kWidth / 2.0f);
    EXPECT_GT(o->x, kWidth / 2.0f);
    const Color32 blue = picture.pixel(static_cast<int>(h->x), static_cast<int>(h->y));
    const Color32 red = picture.pixel(static_cast<int>(o->x), static_cast<int>(o->y));
    // Compares the channels with each other, not with a fixed colour, so shading of the face does
    // not matter. The margin of 60 still tells the teams apart.
    EXPECT_GT(blue.b, blue.r + 60) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    EXPECT_GT(red.r, red.b + 60) << int(red.r) << "," << int(red.g) << "," << int(red.b);
    // The picture's centre lies between the two boxes. Two rows with the same colour there show
    // that the solid behind the camera left no edge across it.
    EXPECT_TRUE(same(picture.pixel(kWidth / 2, kHeight / 2), picture.pixel(kWidth / 2, kHeight / 2 + 2)));
    // Unlike worldToScreenPoint, project gives no value at all for a point behind the camera, so
    // its result has to be tested before use.
    EXPECT_FALSE(scene.project({0.0f, 1.0f, -20.0f}));
}

TEST_F(SceneRendering, AParticleBurstShowsWhereItIsForItsLifetimeThenItsObjectIsGone) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0.0f, 1.0f, -10.0f});
    cam->addComponent<Camera>();
    engine.step();
    SceneRenderer scene(picture.renderer());
    scene.draw();
    const auto where = scene.project({0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(where);
    const int px = static_cast<int>(where->x), py = static_cast<int>(where->y);
    std::vector<Color32> backdrop; // the empty picture around that point
    // Samples 41 by 41 points, two pixels apart, into a flat list. The loops in drawn() must go
    // through them in this same order, because they find their sample by a running index.
    for (int dy = -40; dy <= 40; dy += 2) {
        for (int dx = -40; dx <= 40; dx += 2) backdrop.push_back(picture.pixel(px + dx, py + dy));
    }

    struct Case {
        const char* what;
        ParticleBurst::Shape shape;
        int layer;
    } cases[] = {
        {"a star in the world", ParticleBurst::Shape::Star, 0},
        {"a ring in the world", ParticleBurst::Shape::Ring, 0},
        {"coins in the world", ParticleBurst::Shape::Coins, 0},
        {"a star on the screens", ParticleBurst::Shape::Star, SceneRenderer::kUiLayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* effect = GameObject::create("Effect");
        effect->setLayer(c.layer);
        auto* burst = effect->addComponent<ParticleBurst>();
        burst->shape = c.shape;
        burst->color = kGreen;
        burst->lifetime = 0.5f;
        // On the screens a burst stands at its canvas point: the same pixel as the world point.
        const Vector2 canvas = scene.toCanvas({where->x, where->y});
        // The layer decides what a position means: metres in the world on layer 0, canvas units on
        // the UI layer. Both places come out at the same pixel, so one stored backdrop serves the
        // four cases.
        effect->transform()->setPosition(c.layer == 0 ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{canvas.x, canvas.y, 0.0f});
        // Turns false once the object is destroyed. The plain pointers effect and burst must not
        // be used after that, so the later checks go through this handle.
        const Ref<GameObject> handle(effect);

        // Somewhere within its reach the picture changes while it plays.
        auto drawn = [&] {
            scene.draw();
            std::size_t k = 0;
            for (int dy = -40; dy <= 40; dy += 2) {
                for (int dx = -40; dx <= 40; dx += 2) {
                    if (!same(picture.pixel(px + dx, py + dy), backdrop[k++])) return true;
                }
            }
            return false;
        };
        // Drawn before any step, so a burst must already be visible in the frame that creates it.
        EXPECT_TRUE(drawn()) << "as it is made";
        for (int i = 0; i < 12; ++i) engine.step();
        // Twelve steps are about 0.2 s, which is 0.4 of the 0.5 s lifetime. The range leaves room
        // for a step more or less.
        EXPECT_GT(burst->progress(), 0.3f);
        EXPECT_LT(burst->progress(), 0.5f);
        EXPECT_TRUE(drawn()) << "half way";
        Time::setTimeScale(0.0f);
        // About two seconds of steps, four times the lifetime. A burst that counted real time
        // would be gone by now.
        for (int i = 0; i < 120; ++i) engine.step();
        EXPECT_TRUE(handle) << "a pause holds it";
        // The scale must be back at 1 before going on: the burst needs it to finish, and the next
        // case starts from it.
        Time::setTimeScale(1.0f);
        // Some 0.3 s, or 18 steps, are left. The limit of 20 makes a burst that never ends fail
        // the test rather than hang it.
        for (int i = 0; i < 20 && handle; ++i) engine.step();
        EXPECT_FALSE(handle) << "gone after its lifetime";
        // The samples must match the stored backdrop again, which is also the state the next case
        // relies on.
        EXPECT_FALSE(drawn());
    }
}

TEST_F(SceneRendering, APictureIsSavedAsAPngThatReadsBack) {
    rect("Red", {400, 300}, {200, 100}, kRed);
    engine.step();
    render();
    TempFolder folder;
    std::string why;
    ASSERT_TRUE(picture.savePng(folder / "shot.png", why)) << why;
    // Read in binary and decoded from memory, so the check goes through the bytes on the disk and
    // not through the picture that wrote them.
    std::ifstream in(folder / "shot.png", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    TextureRef decoded = Texture::decode(bytes.str(), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, kWidth);
    EXPECT_EQ(decoded->height, kHeight);
    // The texture keeps its bottom row first.
    const Color32 p = decoded->getPixel32(170, 150);
    // Row 150 from the bottom is row 540 - 1 - 150 = 389 from the top. The pixel lies at canvas
    // (340, 300), inside the red sprite, so a match also rules out an image saved upside down.
    const Color32 q = picture.pixel(170, kHeight - 1 - 150);
    EXPECT_TRUE(same(p, q));
    // A folder that does not exist is not created: the save returns false and puts its reason in
    // the second argument.
    EXPECT_FALSE(picture.savePng(folder / "no-such-folder" / "shot.png", why));
    EXPECT_FALSE(why.empty());
}

TEST_F(SceneRendering, TheWindowTakesTheMouseAsTheFingerAndTheKeysAsThePhones) {
    GameWindow window("test", kWidth, kHeight);
    ASSERT_TRUE(window.open()) << window.error();
    auto* sprite = tappable<Sprite>("Ok", {400, 300}, {200, 100});
    auto* probe = GameObject::create("Screen")->addComponent<UiProbe>();
    // The handler is bound by its name, so the click has to pass through the event to the probe,
    // which lists the calls it gets.
    sprite->gameObject()->addComponent<Button>()->onClick.add(probe, "okButtonClicked");
    GameObject* stick = GameObject::create("Joystick");
    auto* joystick = stick->addComponent<Joystick>();
    joystick->centre = {1600, 300};
    joystick->radius = 100;
    engine.step();
    window.present();

    // Queues a mouse event at a canvas point, using the window's own conversion to pixels.
    // SDL_Event is a union, so motion and button events have to fill their own members. SDL copies
    // the event into its queue, so the local one may go out of scope.
    auto mouse = [&](Uint32 type, Vector2 canvas) {
        const Vector2 p = window.scene().toPixel(canvas);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        SdlLibrary::get().PushEvent(&e);
    };
    // A click at the button's centre reaches its handler through the widgets' routing.
    mouse(SDL_MOUSEBUTTONDOWN, {400, 300});
    ASSERT_TRUE(window.pumpEvents());
    engine.step();
    // The press alone is not a click; the handler is called after the release over the same
    // widget.
    EXPECT_TRUE(probe->calls.empty());
    mouse(SDL_MOUSEBUTTONUP, {400, 300});
    window.pumpEvents();
    engine.run(2);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"okButtonClicked"}));

    // A drag from the joystick's centre to the right and up moves its value.
    mouse(SDL_MOUSEBUTTONDOWN, {1600, 300});
    window.pumpEvents();
    // The press needs a step of its own, so that the stick is held at its centre before the
    // pointer moves.
    engine.step();
    mouse(SDL_MOUSEMOTION, {1650, 350});
    window.pumpEvents();
    engine.step();
    // Fifty units of a radius of 100 make 0.5 on each axis. Events carry whole pixels, and one
    // pixel is two canvas units or 0.02 of the radius, which the tolerance takes in.
    EXPECT_NEAR(joystick->value().x, 0.5f, 0.03f);
    EXPECT_NEAR(joystick->value().y, 0.5f, 0.03f);
    mouse(SDL_MOUSEBUTTONUP, {1650, 350});
    window.pumpEvents();
    engine.step();
    // Letting go brings the stick back to exactly zero, with no rest of the last drag.
    EXPECT_EQ(joystick->value(), Vector2(0.0f, 0.0f));

    // Escape is Back; closing the window is a quit.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SdlLibrary::get().PushEvent(&key);
    window.pumpEvents();
    engine.step();
    // Asked right after the step that follows the pump, as getKeyDown tells of a press in the
    // current frame, not of a key being held.
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlLibrary::get().PushEvent(&quit);
    // False is the signal to end the main loop, and closed() keeps that answer for whoever asks
    // later.
    EXPECT_FALSE(window.pumpEvents());
    EXPECT_TRUE(window.closed());
}

TEST(GameWindowKeys, DesktopKeysBecomeThePhonesKeys) {
    // Two SDL keys lead to Escape, so the phone's Back and the desktop's Esc act alike. A key with
    // no counterpart, such as Caps Lock, gives nullopt. The letter, digit and function key rows
    // test the ends of their ranges.
    const std::pair<SDL_Keycode, std::optional<KeyCode>> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},       {SDLK_9, KeyCode::Alpha9},
        {SDLK_F12, KeyCode::F12},       {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_CAPSLOCK, std::nullopt},
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(GameWindow::keyFor(sdl), code) << "SDL key " << sdl;
}

} // namespace
