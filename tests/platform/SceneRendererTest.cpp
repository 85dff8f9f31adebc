// The renderer as a player sees it: pictures drawn off-screen with SDL's software renderer
// (and a window on SDL's dummy video driver), read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.hpp"
#include "UiProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/GameWindow.hpp"
#include "platform/render/OffscreenPicture.hpp"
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

constexpr int kWidth = 960; // half the canvas on each side
constexpr int kHeight = 540;

class SceneRendering : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    void TearDown() override { Log::setEcho(true); }

    // The picture of the scene as it stands.
    void render() {
        SceneRenderer scene(picture.renderer());
        scene.draw();
    }
    Color32 at(Vector2 canvas) const {
        return picture.pixel(static_cast<int>(canvas.x * 0.5f), kHeight - 1 - static_cast<int>(canvas.y * 0.5f));
    }
    Sprite* rect(const std::string& name, Vector2 at, Vector2 size, Color color, int depth = 0) {
        auto* s = tappable<Sprite>(name, at, size);
        s->setColor(color);
        s->setDepth(depth);
        return s;
    }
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
        Engine local;
        GameObject* main = GameObject::create("Main");
        if (c.mainTagged) main->setTag("MainCamera");
        auto* mainCamera = main->addComponent<Camera>();
        mainCamera->setEnabled(c.mainEnabled);
        main->setActive(c.mainActive);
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
    const Vector3 ahead = camera->worldToScreenPoint({0.0f, 1.0f, 0.0f}, 1280, 720);
    EXPECT_NEAR(ahead.x, 640.0f, 0.01f);
    EXPECT_NEAR(ahead.y, 360.0f, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // 60 degrees high: at 10 m the picture's top edge is 10 tan 30° above the centre.
    const Vector3 top = camera->worldToScreenPoint({0.0f, 1.0f + 10.0f * std::tan(Mathf::Deg2Rad * 30.0f), 0.0f}, 1280, 720);
    EXPECT_NEAR(top.y, 720.0f, 0.05f);
    EXPECT_GT(camera->worldToScreenPoint({1.0f, 1.0f, 0.0f}, 1280, 720).x, 640.0f);
    EXPECT_LT(camera->worldToScreenPoint({0.0f, 1.0f, -20.0f}, 1280, 720).z, 0.0f);
    // Turned round, the camera sees the other way: right and left swap.
    g->transform()->setEulerAngles({0.0f, 180.0f, 0.0f});
    const Vector3 turned = camera->worldToScreenPoint({1.0f, 1.0f, -20.0f}, 1280, 720);
    EXPECT_GT(turned.z, 0.0f);
    EXPECT_LT(turned.x, 640.0f);
}

TEST_F(SceneRendering, WidgetsDrawAtTheirRectanglesInDepthOrderAndHiddenOnesDoNot) {
    ASSERT_NE(picture.renderer(), nullptr) << picture.error();
    render();
    const Color32 empty = at({1000, 700});
    const Color32 emptyLow = at({400, 370});

    rect("Red", {400, 300}, {200, 100}, kRed);
    rect("Green", {500, 300}, {200, 100}, kGreen, 1); // deeper: over the red one's right half
    Sprite* hidden = rect("Hidden", {1000, 700}, {100, 100}, kRed);
    hidden->setEnabled(false);
    rect("Off", {1000, 700}, {100, 100}, kRed)->gameObject()->setActive(false);
    GameObject* faded = GameObject::create("Faded");
    faded->addComponent<Panel>()->setAlpha(0.0f);
    auto* inFaded = rect("InFaded", {1000, 700}, {100, 100}, kRed);
    inFaded->transform()->setParent(faded->transform());
    Sprite* grown = rect("Grown", {1500, 300}, {100, 100}, kGreen);
    grown->transform()->setLocalScale({3.0f, 1.0f, 1.0f}); // 300 wide, as a scale tween leaves it
    engine.step();
    render();

    // (Away from the names the untitled buttons show at their centres.)
    const Color32 red = at({340, 340});
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    const Color32 overlap = at({420, 340});
    EXPECT_GT(overlap.g, 200);
    EXPECT_LT(overlap.r, 60) << int(overlap.r) << "," << int(overlap.g) << "," << int(overlap.b);
    EXPECT_TRUE(same(at({400, 370}), emptyLow)); // above both
    EXPECT_TRUE(same(at({1000, 700}), empty));   // hidden, inactive, faded out
    EXPECT_GT(at({1630, 340}).g, 200);           // inside the scaled rectangle only
    EXPECT_LT(at({1670, 340}).g, 150);
}

TEST_F(SceneRendering, ALabelDrawsItsTextInsideItsRectangle) {
    render();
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
            const bool in = x >= 480 - 150 && x < 480 + 150 && y >= 270 - 30 && y < 270 + 30;
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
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
    behind->addComponent<BoxCollider>()->setSize({30.0f, 30.0f, 1.0f});
    engine.step();

    SceneRenderer scene(picture.renderer());
    scene.draw();
    const auto h = scene.project({-2.0f, 1.0f, -0.5f});
    const auto o = scene.project({2.0f, 1.0f, -0.5f});
    ASSERT_TRUE(h && o);
    EXPECT_LT(h->x, kWidth / 2.0f);
    EXPECT_GT(o->x, kWidth / 2.0f);
    const Color32 blue = picture.pixel(static_cast<int>(h->x), static_cast<int>(h->y));
    const Color32 red = picture.pixel(static_cast<int>(o->x), static_cast<int>(o->y));
    EXPECT_GT(blue.b, blue.r + 60) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    EXPECT_GT(red.r, red.b + 60) << int(red.r) << "," << int(red.g) << "," << int(red.b);
    EXPECT_TRUE(same(picture.pixel(kWidth / 2, kHeight / 2), picture.pixel(kWidth / 2, kHeight / 2 + 2)));
    EXPECT_FALSE(scene.project({0.0f, 1.0f, -20.0f}));
}

TEST_F(SceneRendering, APictureIsSavedAsAPngThatReadsBack) {
    rect("Red", {400, 300}, {200, 100}, kRed);
    engine.step();
    render();
    TempFolder folder;
    std::string why;
    ASSERT_TRUE(picture.savePng(folder / "shot.png", why)) << why;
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
    const Color32 q = picture.pixel(170, kHeight - 1 - 150);
    EXPECT_TRUE(same(p, q));
    EXPECT_FALSE(picture.savePng(folder / "no-such-folder" / "shot.png", why));
    EXPECT_FALSE(why.empty());
}

TEST_F(SceneRendering, TheWindowTakesTheMouseAsTheFingerAndTheKeysAsThePhones) {
    GameWindow window("test", kWidth, kHeight);
    ASSERT_TRUE(window.open()) << window.error();
    auto* sprite = tappable<Sprite>("Ok", {400, 300}, {200, 100});
    auto* probe = GameObject::create("Screen")->addComponent<UiProbe>();
    sprite->gameObject()->addComponent<Button>()->onClick.add(probe, "okButtonClicked");
    GameObject* stick = GameObject::create("Joystick");
    auto* joystick = stick->addComponent<Joystick>();
    joystick->centre = {1600, 300};
    joystick->radius = 100;
    engine.step();
    window.present();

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
    EXPECT_TRUE(probe->calls.empty());
    mouse(SDL_MOUSEBUTTONUP, {400, 300});
    window.pumpEvents();
    engine.run(2);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"okButtonClicked"}));

    // A drag from the joystick's centre to the right and up moves its value.
    mouse(SDL_MOUSEBUTTONDOWN, {1600, 300});
    window.pumpEvents();
    engine.step();
    mouse(SDL_MOUSEMOTION, {1650, 350});
    window.pumpEvents();
    engine.step();
    EXPECT_NEAR(joystick->value().x, 0.5f, 0.03f);
    EXPECT_NEAR(joystick->value().y, 0.5f, 0.03f);
    mouse(SDL_MOUSEBUTTONUP, {1650, 350});
    window.pumpEvents();
    engine.step();
    EXPECT_EQ(joystick->value(), Vector2(0.0f, 0.0f));

    // Escape is Back; closing the window is a quit.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SdlLibrary::get().PushEvent(&key);
    window.pumpEvents();
    engine.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlLibrary::get().PushEvent(&quit);
    EXPECT_FALSE(window.pumpEvents());
    EXPECT_TRUE(window.closed());
}

TEST(GameWindowKeys, DesktopKeysBecomeThePhonesKeys) {
    const std::pair<SDL_Keycode, std::optional<KeyCode>> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},       {SDLK_9, KeyCode::Alpha9},
        {SDLK_F12, KeyCode::F12},       {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_CAPSLOCK, std::nullopt},
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(GameWindow::keyFor(sdl), code) << "SDL key " << sdl;
}

} // namespace
