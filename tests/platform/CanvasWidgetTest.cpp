/*
 * Drives the canvas widgets as a screen would and checks the state and events they give back.
 * Carousel, scroll view and scrollbar are placed at known screen points, then moved by direct
 * calls or by simulated taps and drags, and the results are compared with positions worked out
 * from their sizes. Image, texture and material tests check colour conversion, clamping and
 * sharing without running a frame. The carousel tests collect their events as strings in one list
 * on the fixture, so that order and duplicates show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Carousel.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Material.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TextureWidget.hpp"
#include "platform/ui/UIInput.hpp"

using namespace platform;
using testing_support::tappable;
using testing_support::UiProbe;

namespace {

class CanvasWidgets : public ::testing::Test {
protected:
    // Log echo is a global switch, so it is turned back on after each test.
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }

    // The wrestler carousel: items named "1" to "n" under the carousel at (640, 360).
    Carousel* makeCarousel(int n) {
        GameObject* root = GameObject::create("PlayerSelection");
        root->transform()->setPosition({640, 360, 0});
        auto* c = root->addComponent<Carousel>();
        for (int i = 1; i <= n; ++i) c->items.emplace_back(GameObject::create(std::to_string(i), root->transform()));
        c->onFocusChanged.add([this](int i) { events.push_back("focus " + std::to_string(i)); });
        // The index counts from zero while the item names count from one, so selecting the first
        // item gives "selected 0 1".
        c->onSelected.add([this, c](int i) { events.push_back("selected " + std::to_string(i) + " " + c->focusedItem()->name()); });
        return c;
    }

    Engine engine;
    std::vector<std::string> events;
};

TEST_F(CanvasWidgets, CarouselMovesItsFocusAndReportsSelections) {
    Carousel* c = makeCarousel(4);
    engine.step();
    EXPECT_EQ(c->focusedIndex(), 0);
    c->select();
    c->next();
    c->next();
    c->select();
    c->previous();
    c->focus(3);
    c->focus(3); // no change, no event
    c->next();   // held at the end
    // Out of range indices are held at the nearest end: -5 becomes 0, which is a change from 3 and
    // so raises "focus 0".
    c->focus(-5);
    c->select();
    EXPECT_EQ(events, (std::vector<std::string>{"selected 0 1", "focus 1", "focus 2", "selected 2 3", "focus 1", "focus 3",
                                                "focus 0", "selected 0 1"}));

    // With wrap, past the last comes the first.
    events.clear();
    // The focus is at 0 here, so previous() wraps to 3 and next() wraps back to 0.
    c->wrap = true;
    c->previous();
    c->next();
    EXPECT_EQ(events, (std::vector<std::string>{"focus 3", "focus 0"}));

    // An empty carousel does nothing.
    Carousel* none = makeCarousel(0);
    // Drops whatever building the second carousel may have reported, so that only next() and
    // select() are judged.
    events.clear();
    none->next();
    none->select();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(none->focusedItem(), nullptr);
}

TEST_F(CanvasWidgets, CarouselItemsGlideIntoPlaceAlsoWhilePaused) {
    Carousel* c = makeCarousel(3);
    engine.step();
    EXPECT_FLOAT_EQ(c->items[0]->transform()->position().x, 640.0f);
    // Items stand 300 apart with the focused one at the carousel's own x: 640 + 2 * 300 = 1240.
    EXPECT_FLOAT_EQ(c->items[2]->transform()->position().x, 1240.0f);
    // The glide must follow unscaled time, otherwise nothing would move from here on.
    engine.setTimeScale(0.0f);
    c->focus(2);
    engine.run(6); // 0.1 s at 8 places a second: 0.8 of a place
    EXPECT_NEAR(c->items[2]->transform()->position().x, 1240.0f - 0.8f * 300.0f, 0.5f);
    engine.run(30);
    // After 36 frames the glide could have covered 0.6 * 8 = 4.8 places, more than the two needed,
    // so the items must rest exactly in place instead of overshooting.
    EXPECT_FLOAT_EQ(c->items[2]->transform()->position().x, 640.0f);
    EXPECT_FLOAT_EQ(c->items[0]->transform()->position().x, 40.0f);
}

TEST_F(CanvasWidgets, ToolkitButtonsDriveTheCarouselByName) {
    Carousel* c = makeCarousel(3);
    auto* nextButton = tappable<Sprite>("Next", {1200, 100}, {80, 80})->gameObject()->addComponent<Button>();
    // The click is bound by method name, so the carousel has to expose "next" and "select" for
    // calls by name.
    nextButton->onClick.add(c, "next");
    auto* pick = tappable<Sprite>("Select", {640, 100}, {200, 80})->gameObject()->addComponent<Button>();
    pick->onClick.add(c, "select");
    engine.step();
    UIInput::tap({1200, 100});
    UIInput::tap({640, 100});
    // No frame runs between the taps and this check: a tap delivers its click before it returns.
    EXPECT_EQ(events, (std::vector<std::string>{"focus 1", "selected 1 2"}));
}

TEST_F(CanvasWidgets, ScrollViewAndItsBarFollowEachOther) {
    GameObject* view = GameObject::create("Substitutes");
    view->transform()->setPosition({640, 360, 0});
    view->addComponent<Image>()->setSize({400, 300});
    view->addComponent<TapCollider>();
    auto* scroll = view->addComponent<ScrollRect>();
    GameObject* list = GameObject::create("Content", view->transform());
    // The content is 1000 taller than the view, so its local y runs from -500 (top shown, position
    // 1) to 500 (bottom shown, position 0), that is y = 500 - 1000 * position.
    list->addComponent<Image>()->setSize({400, 1300});
    scroll->content = list->transform();
    scroll->horizontal = false;
    auto* bar = tappable<Image>("Scrollbar", {860, 360}, {20, 300})->gameObject()->addComponent<Scrollbar>();
    bar->vertical = true;
    scroll->setVerticalScrollbar(bar);
    std::vector<float> positions;
    scroll->onValueChanged.add([&](Vector2 p) { positions.push_back(p.y); });
    engine.step();

    // A fresh view shows the top: the content's top edge on the viewport's.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y, -500.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->size(), 300.0f / 1300.0f); // the visible share

    scroll->setVerticalNormalizedPosition(0.0f); // the bottom
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    // Dragging the bar halfway moves the content there.
    UIInput::press({860, 360});
    UIInput::release({860, 360});
    // The press was at the middle of the bar, whose centre is y = 360, hence 0.5 and a content y
    // of 500 - 1000 * 0.5 = 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y, 0.0f);

    // A finger moving up on the view pulls the content up, towards its bottom, within its edges.
    UIInput::press({640, 300});
    UIInput::drag({640, 400});
    // The finger moved 100 up out of 1000 scrollable, so the position drops by 0.1 from 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-5f);
    UIInput::drag({640, 2000});
    UIInput::release({640, 2000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // One event for each change: the set to 0, the bar to 0.5, the drag to 0.4 and the drag to 0.
    // View and bar update each other, yet this raises no extra events.
    EXPECT_EQ(positions.size(), 4u);
    EXPECT_FLOAT_EQ(list->transform()->localPosition().x, 0.0f); // no horizontal scrolling
}

TEST_F(CanvasWidgets, ImagesTakeColoursAsBytesOrFloats) {
    auto* img = GameObject::create("enemyLifeBar")->addComponent<Image>();
    img->setColor32(Color32(255, 0, 51, 128));
    // 51 / 255 = 0.2.
    EXPECT_NEAR(img->color().b, 0.2f, 1e-6f);
    EXPECT_NEAR(img->alpha(), 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(img->color32(), Color32(255, 0, 51, 128));
    img->setColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    // 0.5 * 255 = 127.5 comes out as 128, so floats are rounded and not cut off.
    EXPECT_EQ(img->color32(), Color32(128, 128, 128, 255));
    img->setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    img->setFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
    img->setSprite("w_3");
    EXPECT_EQ(img->sprite(), "w_3");
}

TEST_F(CanvasWidgets, ThePickerReadsAPixelAndTintsASharedMaterial) {
    // A 4 x 2 chart: bottom row red, green, blue, black; top row white.
    auto chart = std::make_shared<Texture>();
    chart->name = "ColorTexture";
    chart->width = 4;
    chart->height = 2;
    for (Color32 c : {Color32(255, 0, 0), Color32(0, 255, 0), Color32(0, 0, 255), Color32(0, 0, 0), Color32(255, 255, 255),
                      Color32(255, 255, 255), Color32(255, 255, 255), Color32(255, 255, 255)}) {
        // Pixels are stored as four bytes each, row by row from the bottom, so pixel (x, y) starts
        // at byte (y * 4 + x) * 4 in this chart.
        chart->pixels.insert(chart->pixels.end(), {c.r, c.g, c.b, c.a});
    }
    auto* picture = GameObject::create("colorPicker")->addComponent<TextureWidget>();
    picture->setSize({4, 2});
    picture->setMainTexture(chart);
    ASSERT_EQ(picture->mainTexture()->width, 4);
    EXPECT_EQ(picture->mainTexture()->getPixel(1, 0), Color::green());
    EXPECT_EQ(picture->mainTexture()->getPixel(2, 1), Color::white());
    // Both coordinates are clamped to 0, which gives the red bottom left pixel.
    EXPECT_EQ(picture->mainTexture()->getPixel(-3, -9), Color::red()); // beside it: the nearest edge

    auto hair = std::make_shared<Material>("OwnPlayerHairMaterial");
    auto* raw = GameObject::create("banner")->addComponent<RawImage>();
    raw->setTexture(chart);
    hair->setMainTexture(raw->texture());
    hair->setColor(chart->getPixel(2, 0));
    // Copies the shared pointer, not the material, so both names refer to one object.
    auto sameMaterial = hair; // every model part that shares it sees the change
    EXPECT_EQ(sameMaterial->color(), Color::blue());
    EXPECT_EQ(sameMaterial->mainTexture()->name, "ColorTexture");
}

} // namespace
