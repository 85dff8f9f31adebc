// What the game's picture shows of the real scenes, drawn off-screen as the window draws
// them, and that a run is the same fight with a window, a screenshot or neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"
#include "WrestlerCaption.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/render/OffscreenPicture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/UIInput.hpp"
#include "platform/ui/Widget.hpp"
#include "state/BootFixture.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerStatus.hpp"

// SDL's video start connects to the desktop's message bus, whose library keeps a buffer that no
// call gives back (SDL 2.26 cannot shut it down): the sanitizer build's leak check leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using platform::Color32;
using platform::GameObject;
using platform::OffscreenPicture;
using platform::SceneRenderer;
using platform::Vector2;

bool same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Whether a library whose file name contains the text is loaded in this process.
bool loaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(library, slash) != std::string::npos) return true;
    }
    return false;
}

class ScenePicture : public state_testing::BootFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        BootFixture::SetUp();
    }
    // The scene as it stands, at the platform's screen size.
    std::unique_ptr<OffscreenPicture> render() {
        auto picture = std::make_unique<OffscreenPicture>(1280, 720);
        EXPECT_NE(picture->renderer(), nullptr) << picture->error();
        SceneRenderer scene(picture->renderer());
        scene.caption = wrestlerCaption;
        scene.draw();
        return picture;
    }
    // A canvas point's pixel in a 1280 x 720 picture (the canvas is 1920 x 1080).
    static std::pair<int, int> pixelOf(Vector2 canvas) {
        const float k = 1280.0f / SceneRenderer::kCanvasWidth;
        return {static_cast<int>(canvas.x * k), 719 - static_cast<int>(canvas.y * k)};
    }
    // The objects of the screens that a tap at their centre reaches.
    static std::vector<GameObject*> reachableButtons() {
        std::vector<GameObject*> out;
        for (GameObject* g : GameObject::activeObjectsSnapshot()) {
            auto* collider = g->getComponent<platform::TapCollider>();
            if (!collider || !collider->enabled()) continue;
            const platform::Rect box = collider->screenBox();
            const Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
            if (centre.x < 0 || centre.y < 0 || centre.x > SceneRenderer::kCanvasWidth || centre.y > SceneRenderer::kCanvasHeight)
                continue;
            if (platform::UIInput::hitTest(centre) == g && g->getComponent<platform::Widget>()) out.push_back(g);
        }
        return out;
    }
};

TEST_F(ScenePicture, TheMainMenuShowsEveryButtonAndEveryLabelsText) {
    boot();
    finishLoad();
    engine->run(120);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    const auto shown = render();
    EXPECT_EQ(shown->width(), 1280);
    EXPECT_EQ(shown->height(), 720);

    // Each button's centre against the same spot with the buttons' pictures (and the icons on
    // them) hidden.
    const std::vector<GameObject*> buttons = reachableButtons();
    ASSERT_GE(buttons.size(), 8u);
    std::vector<platform::Widget*> pictures;
    for (GameObject* b : buttons) {
        for (platform::Widget* w : b->getComponentsInChildren<platform::Widget>()) {
            if (w->enabled()) pictures.push_back(w);
        }
    }
    for (platform::Widget* w : pictures) w->setEnabled(false);
    const auto without = render();
    for (platform::Widget* w : pictures) w->setEnabled(true);
    for (GameObject* b : buttons) {
        const platform::Rect box = b->getComponent<platform::TapCollider>()->screenBox();
        const auto [x, y] = pixelOf({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
        EXPECT_FALSE(same(shown->pixel(x, y), without->pixel(x, y))) << b->name() << " at " << x << "," << y;
    }

    // Each label with a text draws pixels inside its rectangle.
    std::vector<platform::Label*> labels;
    for (GameObject* g : GameObject::activeObjectsSnapshot()) {
        auto* l = g->getComponent<platform::Label>();
        if (l && l->enabled() && !l->text().empty() && l->finalAlpha() > 0.0f) labels.push_back(l);
    }
    ASSERT_GE(labels.size(), 3u);
    for (auto* l : labels) l->setEnabled(false);
    const auto untitled = render();
    for (auto* l : labels) {
        const platform::Vector3 p = l->transform()->position();
        const platform::Vector3 s = l->transform()->lossyScale();
        const auto [x0, y0] = pixelOf({p.x - l->width() * s.x * 0.5f, p.y + l->height() * s.y * 0.5f});
        const auto [x1, y1] = pixelOf({p.x + l->width() * s.x * 0.5f, p.y - l->height() * s.y * 0.5f});
        int changed = 0;
        for (int y = std::max(0, y0); y < std::min(720, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(1280, x1); ++x) changed += !same(shown->pixel(x, y), untitled->pixel(x, y));
        }
        EXPECT_GT(changed, 10) << l->gameObject()->name() << " '" << l->text() << "'";
    }
}

TEST_F(ScenePicture, AFightFrameShowsBothWrestlersWhereTheMatchCameraSeesThem) {
    boot();
    finishLoad();
    platform::SceneManager::loadScene("Wrestling_Match");
    finishLoad();
    engine->run(20 * 60); // past the entrances, into the fight
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    GameObject* human = GameObject::findWithTag("MyPlayer");
    GameObject* opponent = GameObject::findWithTag("OponentTeam");
    ASSERT_TRUE(human && opponent);

    struct Side {
        GameObject* fighter;
        GameObject* other;
        bool blue;
    } sides[] = {{human, opponent, true}, {opponent, human, false}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.fighter->name());
        // The other one out of the way, as it may stand in front.
        auto* otherBody = side.other->getComponent<platform::CharacterController>();
        otherBody->setEnabled(false);
        auto picture = std::make_unique<OffscreenPicture>(1280, 720);
        SceneRenderer scene(picture->renderer());
        scene.draw();
        otherBody->setEnabled(true);
        auto* body = side.fighter->getComponent<platform::CharacterController>();
        const auto at = scene.project(side.fighter->transform()->transformPoint(body->center()));
        ASSERT_TRUE(at);
        ASSERT_TRUE(at->x >= 0 && at->x < 1280 && at->y >= 0 && at->y < 720) << at->x << "," << at->y;
        const Color32 c = picture->pixel(static_cast<int>(at->x), static_cast<int>(at->y));
        if (side.blue) {
            EXPECT_GT(c.b, c.r + 60) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        } else {
            EXPECT_GT(c.r, c.b + 60) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    }
}

TEST(WrestlerCaption, TheLifeOfEitherFighterAsTheGameShowsNumbers) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    GameObject* human = GameObject::create("Human");
    auto* status = human->addComponent<playerStatus>();
    GameObject* opponent = GameObject::create("Opponent");
    auto* ai = opponent->addComponent<AiScript>();
    struct Case {
        float human, opponent;
        const char *humanLine, *opponentLine;
    } cases[] = {
        {100.0f, 100.0f, "life 100", "life 100"},
        {82.5f, 83.5f, "life 82", "life 84"}, // exact halves to the even neighbour
        {-7.0f, 0.4f, "life 0", "life 0"},
    };
    for (const Case& c : cases) {
        status->life = c.human;
        ai->life = c.opponent;
        EXPECT_EQ(wrestlerCaption(*human), c.humanLine);
        EXPECT_EQ(wrestlerCaption(*opponent), c.opponentLine);
    }
    EXPECT_EQ(wrestlerCaption(*GameObject::create("Ropes")), "");
    platform::Log::setEcho(true);
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wrestling-window-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        ::unsetenv("DISPLAY");
        std::filesystem::remove_all(dir_);
        platform::Log::setEcho(true);
    }
    // The printed course of the first frames of a fight, without the real-time figure.
    std::string course(const std::string& run, Options o, int* status = nullptr) {
        o.dataDir = dir_ / run;
        o.seed = 7;
        o.startScene = "Wrestling_Match";
        o.frames = 200;
        std::ostringstream out, err;
        const int s = runGame(o, out, err);
        if (status) *status = s;
        std::string text = out.str();
        const auto real = text.rfind(", real: ");
        if (real != std::string::npos) text.erase(real);
        return text;
    }
    std::filesystem::path dir_;
};

TEST_F(WindowRun, TheSameFightWithAWindowAScreenshotOrNeither) {
    const std::string headless = course("a", {});
    ASSERT_NE(headless.find("scene loaded: Wrestling_Match"), std::string::npos) << headless;
    // A headless run loads nothing of the window, the fonts or the downloads.
    for (const char* library : {"libSDL2", "libfreetype", "libX11", "libwayland", "libpulse", "httplib", "libssl",
                                "libcrypto", "libwrestling-download", "libstb"}) {
        EXPECT_FALSE(loaded(library)) << library;
    }

    Options shot;
    shot.screenshot = dir_ / "fight.png";
    shot.window = std::make_pair(640, 360);
    int status = -1;
    EXPECT_EQ(course("b", shot, &status), headless);
    EXPECT_EQ(status, 0);
    std::ifstream in(dir_ / "fight.png", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    platform::TextureRef png = platform::Texture::decode(bytes.str(), error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 360);
    // The screenshot loaded SDL and its font library for the picture and its texts.
    EXPECT_TRUE(loaded("libSDL2-2.0"));
    EXPECT_TRUE(loaded("libSDL2_ttf"));

    // A display there: the run opens its window (SDL's dummy one here), paced to the clock, and
    // plays its sound (SDL's disk driver writes it to a file): the warm-up's entrance music.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("DISPLAY", ":window-test", 1);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir_ / "window-sound.raw").c_str(), 1);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(course("c", {}), headless);
    EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3000)); // 200 frames at 60 a second
    std::ifstream sound(dir_ / "window-sound.raw", std::ios::binary);
    std::vector<float> heard(48000 * 2);
    sound.read(reinterpret_cast<char*>(heard.data()), static_cast<std::streamsize>(heard.size() * sizeof(float)));
    EXPECT_EQ(sound.gcount(), static_cast<std::streamsize>(heard.size() * sizeof(float)));
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.05f);
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    Options headlessToo;
    headlessToo.headless = true;
    const auto again = std::chrono::steady_clock::now();
    EXPECT_EQ(course("d", headlessToo), headless);
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(3000));
}

} // namespace
