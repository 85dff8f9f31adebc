/*
 * Exercises small components one at a time, mostly by running one frame so they can set themselves
 * up, calling their methods directly and then reading their public fields. Incomplete set-ups are
 * tested beside the normal ones and must end in log messages rather than failures. Log captures
 * are opened just before the calls they judge, since their line and warning counts include
 * whatever is logged while they exist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "devtools/GizmoVisualizer.hpp"
#include "devtools/ItemTest.hpp"
#include "devtools/JsonTest.hpp"
#include "devtools/Listings.hpp"
#include "devtools/PlayerColorChanger.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

using namespace platform;

namespace {

class SmallTestComponents : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
    Engine engine;
};

// Runs no frame, so the caller chooses whether to act before or after the component fills its
// records.
JsonTest* makeJsonTest(std::size_t records, std::size_t retrieved) {
    auto* test = GameObject::create("JsonTest")->addComponent<JsonTest>();
    test->comboData.resize(records);
    test->retrievedData.resize(retrieved);
    return test;
}

TEST_F(SmallTestComponents, JsonTestFillsTenRecordsAndRoundTripsThem) {
    struct Case {
        std::size_t records, retrieved, expected;
    };
    // Ten records as the scene gives them; twelve (only the first ten are named); and lists
    // too short for the component, which grow instead of being written past their end.
    for (const Case& c : {Case{10, 10, 10}, Case{12, 12, 12}, Case{0, 0, 10}, Case{10, 3, 10}}) {
        SCOPED_TRACE(c.records);
        JsonTest* test = makeJsonTest(c.records, c.retrieved);
        engine.step();
        ASSERT_EQ(test->comboData.size(), c.expected);
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(test->comboData[i].counts, 1);
            // Names count from 1 and numbers from 0: the first record is "Combo 1" with
            // comboNumber 0.
            EXPECT_EQ(test->comboData[i].name, "Combo " + std::to_string(i + 1));
            EXPECT_EQ(test->comboData[i].comboNumber, static_cast<int>(i));
        }
        for (std::size_t i = 10; i < test->comboData.size(); ++i) EXPECT_EQ(test->comboData[i], JsonTest::ComboData{});

        test->SaveDataToJson();
        ASSERT_EQ(test->savedToJson_String.size(), c.expected);
        EXPECT_EQ(test->savedToJson_String[0], R"({"counts":1,"name":"Combo 1","comboNumber":0})");
        test->RetrieveDataFromJson();
        // In the case with 10 records and room for 3, the target list has to grow before
        // everything can be read back.
        ASSERT_GE(test->retrievedData.size(), test->comboData.size());
        for (std::size_t i = 0; i < test->comboData.size(); ++i) EXPECT_EQ(test->retrievedData[i], test->comboData[i]);
        destroy(test->gameObject());
        engine.step();
    }
}

TEST_F(SmallTestComponents, JsonTestSaveWithoutRecordsIsEmptyAndABadTextIsSkipped) {
    JsonTest* test = makeJsonTest(10, 10);
    test->SaveDataToJson(); // before its first frame: no records yet
    EXPECT_EQ(test->savedToJson_String.size(), 10u);
    test->comboData.clear();
    // Saving replaces the earlier ten strings rather than adding to them, so no records means no
    // strings.
    test->SaveDataToJson();
    EXPECT_TRUE(test->savedToJson_String.empty());

    engine.step();
    test->SaveDataToJson();
    // A JSON object cut off after its first key. Only record 4 may suffer: it keeps its default
    // value while 3 and 5 are still read.
    test->savedToJson_String[4] = "{\"counts\":";
    LogCapture log;
    test->RetrieveDataFromJson();
    EXPECT_TRUE(log.containsPart("record 4 could not be read"));
    EXPECT_EQ(test->retrievedData[3], test->comboData[3]);
    EXPECT_EQ(test->retrievedData[4], JsonTest::ComboData{});
    EXPECT_EQ(test->retrievedData[5], test->comboData[5]);
}

TEST_F(SmallTestComponents, ItemTestThrowsAndResetsFacingTheTarget) {
    GameObject* target = GameObject::create("Target");
    target->transform()->setPosition({0.0f, 1.0f, 10.0f});
    GameObject* prop = GameObject::create("Weapon");
    prop->transform()->setPosition({2.0f, 1.0f, 0.0f});
    prop->addComponent<BoxCollider>();
    auto* body = prop->addComponent<Rigidbody>();
    // Kinematic and without gravity, the prop stays at its start until Attack() hands it to the
    // physics.
    body->setKinematic(true);
    body->setUseGravity(false);
    auto* item = prop->addComponent<ItemTest>();
    item->throwAt = target;
    item->forceToThrow = 500.0f;
    engine.step();
    EXPECT_EQ(item->rigidBody, body);
    EXPECT_EQ(item->originPosition, Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_NEAR(item->distanceFromObject, distance(Vector3(2, 1, 0), Vector3(0, 1, 10)), 1e-4f);

    item->Attack();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    engine.run(30);
    const Vector3 thrown = prop->transform()->position();
    EXPECT_GT(thrown.z, 0.5f); // pushed along its forward axis
    EXPECT_LT(thrown.y, 1.0f); // and falling

    // No frame runs between the throw and the reset, so this also checks that the force just
    // applied doesn't carry the prop away afterwards.
    item->Attack();
    item->ResetWeapon();
    EXPECT_TRUE(body->isKinematic());
    // Gravity stays switched on, but a kinematic body isn't moved by it, so the prop is still
    // exactly at its origin 30 frames later.
    EXPECT_TRUE(body->useGravity());
    engine.run(30);
    EXPECT_EQ(prop->transform()->position(), Vector3(2.0f, 1.0f, 0.0f));
    // Target minus origin: (0, 1, 10) - (2, 1, 0) = (-2, 0, 10).
    const Vector3 facing = normalize(Vector3(-2.0f, 0.0f, 10.0f));
    EXPECT_NEAR(dot(prop->transform()->forward(), facing), 1.0f, 1e-4f);
}

TEST_F(SmallTestComponents, ItemTestWithoutBodyOrTargetOnlyWarns) {
    auto* item = GameObject::create("Bare")->addComponent<ItemTest>();
    engine.step();
    LogCapture log;
    item->Attack();
    item->ResetWeapon();
    engine.step();
    EXPECT_TRUE(log.containsPart("no rigid body"));
}

TEST_F(SmallTestComponents, ColorChangerTintsWithThePixelUnderThePointer) {
    auto picture = std::make_shared<Texture>();
    picture->width = 64;
    picture->height = 64;
    // Four bytes per pixel, all zero, so every pixel not set below reads as transparent black.
    picture->pixels.assign(64 * 64 * 4, 0);
    auto setPixel = [&](int x, int y, Color32 c) {
        // Rows of 64 pixels, four bytes each: pixel (10, 20) starts at byte (20 * 64 + 10) * 4 =
        // 5160.
        std::uint8_t* p = &picture->pixels[static_cast<std::size_t>((y * 64 + x) * 4)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    setPixel(10, 20, {255, 0, 0, 255});
    setPixel(13, 18, {0, 0, 255, 255});

    GameObject* chart = GameObject::create("ColorChart");
    auto* widget = chart->addComponent<TextureWidget>();
    // The height differs from the picture's 64, so the check for 48 shows that the image size
    // comes from the widget.
    widget->setSize({64.0f, 48.0f});
    widget->setMainTexture(picture);
    auto* changer = chart->addComponent<PlayerColorChanger>();
    changer->uiTexture = widget;
    changer->itemColor = std::make_shared<Material>("Item");
    engine.step();
    EXPECT_EQ(changer->imageWidth, 64);
    EXPECT_EQ(changer->imageHeight, 48);
    EXPECT_EQ(changer->colorPicker, picture);

    struct Case {
        Vector2 pointer;
        int paramX, paramY;
        Color expected;
    };
    // Fractions are cut off before the lookup: (10.7, 20.9) with offsets 3 and -2 hits pixel (13,
    // 18), which is blue. Rounding would give (14, 19), which is transparent.
    for (const Case& c : {Case{{10.0f, 20.0f}, 0, 0, Color::red()}, Case{{10.7f, 20.9f}, 3, -2, Color::blue()},
                          Case{{30.0f, 30.0f}, 0, 0, Color::clear()}}) {
        changer->paramX = c.paramX;
        changer->paramY = c.paramY;
        ScriptedInput::moveMouse(c.pointer);
        // The frame passes the new pointer position on before the click reads it.
        engine.step();
        LogCapture log;
        chart->sendMessage("OnClick");
        EXPECT_EQ(changer->itemColor->color(), c.expected);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text.rfind("Plane Color: RGBA(", 0), 0u);
    }
    LogCapture log;
    chart->sendMessage("OnClick");
    EXPECT_EQ(log.lines().back().text, "Plane Color: RGBA(0.000, 0.000, 0.000, 0.000)");
}

TEST_F(SmallTestComponents, ColorChangerWithoutPictureOrMaterialOnlyWarns) {
    auto* changer = GameObject::create("Chart")->addComponent<PlayerColorChanger>();
    // Opened before the first frame, so the two warnings are the total for start and click
    // together.
    LogCapture log;
    engine.step();
    changer->OnClick();
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 2);
}

TEST_F(SmallTestComponents, EmptyMarkersCanBePlaced) {
    // Being constructible is all that is checked for this type; the gizmo also has to get through
    // a frame.
    [[maybe_unused]] Listings listings;
    EXPECT_NE(GameObject::create("Gizmo")->addComponent<GizmoVisualizer>(), nullptr);
    engine.step();
}

} // namespace
