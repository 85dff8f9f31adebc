// The arena's dressing and the small visual helpers: the backdrop and ground pair, the
// self-removing objects, the stretched backdrop sprite and the flashing light.
#include <gtest/gtest.h>

#include <set>

#include "content/Content.hpp"
#include "match/AutoStretchSprite.hpp"
#include "match/GroundTextures.hpp"
#include "match/IgnoreCollision.hpp"
#include "match/LightFlash.hpp"
#include "match/QovRandomizeTransform.hpp"
#include "match/QovRemoveAfterDistance.hpp"
#include "match/QovRemoveAfterTime.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Screen.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "state/GameConstants.hpp"
#include "platform/render/Renderer.hpp"

namespace {

using platform::GameObject;

// Each test gets its own fixture object from googletest, and with it a fresh engine built before
// SetUp runs. Log echo and the time scale, screen size and fight flag used below are static and
// outlive that engine, so a test that changes one puts it back itself.
class Dressing : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        content::registerAll();
    }
    void TearDown() override { platform::Log::setEcho(true); }
    // Turns seconds into whole frames of 1/60 s. The added 0.5 rounds to the nearest frame instead
    // of cutting off: 0.95 s gives 57 frames and 0.1 s gives 6, even if the float product lands
    // slightly below the whole number.
    void run(float seconds) { engine.run(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    platform::Engine engine;
};

TEST_F(Dressing, BackdropAndGroundComeFromOnePairDrawnForEachMatch) {
    // Collects the distinct pair numbers over 40 seeds. The final size check needs all five to
    // turn up, so a draw that could not reach 1 or 5 fails there even though each single number is
    // in range.
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::seed(seed);
        GameObject* arena = GameObject::create("Arena");
        auto* pair = arena->addComponent<GroundTextures>();
        pair->bg = std::make_shared<platform::Material>("Backdrop");
        pair->ground = std::make_shared<platform::Material>("Ground");
        engine.step(1.0f / 60.0f);
        // The number is static, so it is read right after the step in which this arena's component
        // made its draw. Both texture names are then checked against that one value, which is what
        // ties backdrop and ground together.
        const int n = GroundTextures::TexturesNumber;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5);
        drawn.insert(n);
        ASSERT_TRUE(pair->bg->mainTexture() && pair->ground->mainTexture());
        EXPECT_EQ(pair->bg->mainTexture()->name, "Backdrop" + std::to_string(n));
        EXPECT_EQ(pair->ground->mainTexture()->name, "Ground" + std::to_string(n));
        // Compares texture identity, not content: the material must hold a different object from
        // the one the resource cache hands out under the same number.
        EXPECT_NE(pair->bg->mainTexture(), platform::Resources::load<platform::Texture>("Textures/" + std::to_string(n)))
            << "a copy, not the loaded picture";
        platform::destroy(arena);
        engine.step(1.0f / 60.0f);
    }
    EXPECT_EQ(drawn.size(), 5u);
}

TEST_F(Dressing, RemoveAfterTimeCountsGameTime) {
    // A scale of 0 freezes game time while frames go on, which tells a timer on game time from one
    // that counts frames or real time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        GameObject* effect = GameObject::create("Effect");
        effect->addComponent<QovRemoveAfterTime>();
        platform::Ref<GameObject> ref(effect);
        platform::Time::setTimeScale(scale);
        // 57 frames are 0.95 s and the 6 that follow make 63 frames, or 1.05 s, so the one second
        // limit falls between the two checks with a margin of three frames on either side.
        run(0.95f);
        EXPECT_TRUE(ref.valid());
        run(0.1f);
        EXPECT_EQ(ref.valid(), scale == 0.0f) << "gone after 1 s, kept while frozen";
        platform::Time::setTimeScale(1.0f);
        // The reference turns false once its object is gone, so only the effect that survived the
        // frozen pass is destroyed by hand.
        if (ref) platform::destroy(ref);
        engine.step(1.0f / 60.0f);
    }
}

TEST_F(Dressing, RemoveAfterDistanceRemovesWhatIsMoreThanTenBehindTheCamera) {
    GameObject* camera = GameObject::create("Camera");
    camera->setTag("MainCamera");
    camera->transform()->setPosition({20.0f, 0.0f, 0.0f});
    struct Case {
        float x;
        bool removed;
    };
    // With the camera at x = 20, an object at 10 is exactly ten behind and stays, one at 9.99 is
    // 10.01 behind and goes, and one at 25 is ahead and stays. The limit itself is therefore not
    // enough for removal.
    for (const Case c : {Case{10.0f, false}, Case{9.99f, true}, Case{25.0f, false}}) {
        GameObject* g = GameObject::create("Passing");
        g->transform()->setPosition({c.x, 0.0f, 0.0f});
        g->addComponent<QovRemoveAfterDistance>();
        platform::Ref<GameObject> ref(g);
        engine.step(1.0f / 60.0f);
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(!ref.valid(), c.removed) << c.x;
        if (ref) platform::destroy(ref);
    }
    // The tagged camera has to be gone before the second half, since that part is about the lookup
    // finding none.
    platform::destroy(camera);
    engine.step(1.0f / 60.0f);
    platform::LogCapture log;
    GameObject* g = GameObject::create("Passing");
    // At -100 the object would have been 120 behind the old camera, far over the limit, so its
    // survival can only come from the missing camera.
    g->transform()->setPosition({-100.0f, 0.0f, 0.0f});
    g->addComponent<QovRemoveAfterDistance>();
    platform::Ref<GameObject> ref(g);
    run(0.1f);
    EXPECT_TRUE(ref.valid()) << "without a main camera nothing is removed";
    EXPECT_TRUE(log.containsPart("there is no \"MainCamera\""));
}

TEST_F(Dressing, AStretchedSpriteCoversTheOrthographicView) {
    GameObject* cameraObject = GameObject::create("Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<platform::Camera>();
    camera->orthographic = true;
    // The view is twice the half height, so 10 units high, and its width follows the screen: 10 *
    // 1280 / 720 = 17.78. In the first case a 4 by 4 sprite needs 17.78 / 4 = 4.44 across and 10 /
    // 4 = 2.5 up, and the larger factor serves both axes so that no edge stays bare. Without the
    // aspect rule each axis takes its own factor: 17.78 / 4 = 4.44 and 10 / 2 = 5.
    struct Case {
        int screenW, screenH;
        float size; // orthographic half height
        float w, h; // the sprite's bounds
        bool keepAspect;
        float sx, sy;
    };
    const Case cases[] = {
        {1280, 720, 5.0f, 4.0f, 4.0f, true, 4.4444447f, 4.4444447f}, // wider view: x decides
        {720, 1280, 5.0f, 4.0f, 4.0f, true, 2.5f, 2.5f},             // taller view: y decides
        {1280, 720, 5.0f, 8.0f, 2.0f, true, 20.0f, 5.0f},            // a long sprite: y decides
        {1280, 720, 5.0f, 4.0f, 2.0f, false, 4.4444447f, 5.0f},
    };
    for (const Case& c : cases) {
        platform::Screen::setSize(c.screenW, c.screenH);
        camera->orthographicSize = c.size;
        GameObject* backdrop = GameObject::create("Backdrop");
        // Starts from a scale other than 1 to show that the component replaces the old scale and
        // does not multiply it; z must come back as 1 as well.
        backdrop->transform()->setLocalScale({3.0f, 3.0f, 3.0f});
        backdrop->addComponent<platform::SpriteRenderer>()->spriteSize = {c.w, c.h};
        auto* stretch = backdrop->addComponent<AutoStretchSprite>();
        stretch->KeepAspectRatio = c.keepAspect;
        engine.step(1.0f / 60.0f);
        const platform::Vector3 s = backdrop->transform()->localScale();
        EXPECT_NEAR(s.x, c.sx, 1e-3f);
        EXPECT_NEAR(s.y, c.sy, 1e-3f);
        EXPECT_FLOAT_EQ(s.z, 1.0f);
        platform::destroy(backdrop);
        engine.step(1.0f / 60.0f);
    }
    // A sprite without size is left as it is, with a log line.
    platform::LogCapture log;
    GameObject* flat = GameObject::create("Flat");
    flat->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    // One zero side is enough to trigger the log line. The factor is a division by the sprite's
    // size, so a zero width has no usable result.
    flat->addComponent<platform::SpriteRenderer>()->spriteSize = {0.0f, 3.0f};
    flat->addComponent<AutoStretchSprite>();
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(log.containsPart("the sprite or the screen has no size"));
    platform::Screen::setSize(1280, 720);
}

TEST_F(Dressing, ALightChangesColourEveryTwoSecondsAndNeverSooner) {
    GameObject* lamp = GameObject::create("Lamp");
    auto* renderer = lamp->addComponent<platform::Renderer>();
    auto shared = std::make_shared<platform::Material>("Shared");
    shared->setColor(platform::Color(0, 0, 0, 1));
    renderer->setSharedMaterial(shared);
    auto* flash = lamp->addComponent<LightFlash>();
    int changes = 0;
    float lastChange = 0.0f;
    platform::Color last = shared->color();
    // Nine seconds of frames hold exactly four changes: with at most one frame of delay each, the
    // fourth comes by about 8.07 s, and a fifth could not come before 10 s.
    for (int frame = 1; frame <= 60 * 9; ++frame) {
        engine.step(1.0f / 60.0f);
        const float now = frame / 60.0f;
        // A timer of exactly zero after a step marks the frame in which the colour changed,
        // because the component resets it there. On other frames the timer must have moved on, or
        // the lower bound below would fail.
        if (flash->timer == 0.0f) {
            ++changes;
            EXPECT_GE(now - lastChange, 2.0f - 1e-4f);
            // The timer is only looked at once a frame, so a change may come up to one frame after
            // the two seconds; the small extra absorbs float error in the frame times.
            EXPECT_LE(now - lastChange, 2.0f + 1.0f / 60.0f + 1e-4f);
            lastChange = now;
            last = renderer->material()->color();
            EXPECT_TRUE(last == flash->colors[static_cast<std::size_t>(flash->index)]);
        }
    }
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(shared->color() == platform::Color(0, 0, 0, 1)) << "its own material changes, not the shared one";
}

TEST_F(Dressing, ARandomizedDecorationDrawsEachScaleAxisInItsRange) {
    bool differs = false;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        platform::Random::seed(seed);
        GameObject* g = GameObject::create("Rock");
        auto* r = g->addComponent<QovRandomizeTransform>();
        r->colorList = {platform::Color(1, 0, 0, 1), platform::Color(0, 1, 0, 1)};
        // The renderer sits on a child, not on the object that carries the component, so the
        // colour has to reach the parts below it.
        GameObject::create("Part", g->transform())->addComponent<platform::Renderer>();
        engine.step(1.0f / 60.0f);
        const platform::Vector3 s = g->transform()->localScale();
        for (float v : {s.x, s.y, s.z}) {
            EXPECT_GE(v, 1.0f);
            EXPECT_LE(v, 1.3f);
        }
        // Comparing x with y and y with z is enough, since all three are equal when both pairs
        // are. One seed with unequal axes settles it, so a chance match in a single draw does no
        // harm.
        differs = differs || s.x != s.y || s.y != s.z;
        const auto colour = g->transform()->child(0)->gameObject()->getComponent<platform::Renderer>()->material()->color();
        EXPECT_TRUE(colour == r->colorList[0] || colour == r->colorList[1]);
        platform::destroy(g);
        engine.step(1.0f / 60.0f);
    }
    EXPECT_TRUE(differs) << "a uniform scale shares the range, not the value";
}

TEST_F(Dressing, TheCollisionFilterLetsTheTwoFightersThroughAndSaysSoAgainOnceTheFightHasStarted) {
    const auto fighter = [](const std::string& name) {
        GameObject* g = GameObject::create(name);
        return g->addComponent<platform::CharacterController>();
    };
    auto* one = fighter("One");
    auto* two = fighter("Two");
    // The referee has the same kind of collider but is left out of the player list, so he shows
    // that the filter goes by its list and not by type.
    auto* referee = fighter("Referee");
    GameObject* steps = GameObject::create("Steps");
    auto* box = steps->addComponent<platform::BoxCollider>();
    auto* filter = steps->addComponent<IgnoreCollision>();
    filter->player = {one->gameObject(), two->gameObject()};
    GameConstants::isGameStarted = false;
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(platform::Physics::getIgnoreCollision(*box, *one));
    EXPECT_TRUE(platform::Physics::getIgnoreCollision(*box, *two));
    EXPECT_FALSE(platform::Physics::getIgnoreCollision(*box, *referee));

    // Undoes the filter's work by hand. Whether the pair is ignored again after the next step then
    // tells if the component repeated its call in that frame.
    platform::Physics::ignoreCollision(*box, *one, false);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(platform::Physics::getIgnoreCollision(*box, *one)) << "before the fight it is said once";
    GameConstants::isGameStarted = true;
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(platform::Physics::getIgnoreCollision(*box, *one)) << "every frame once the fight has started";
    // The flag is static, so it is cleared for the tests that run after this one.
    GameConstants::isGameStarted = false;
}

} // namespace
