/*
 * Builds small widget trees in an Engine and sends them taps, presses and drags, mostly straight
 * through UIInput and in two tests through ScriptedInput, which needs frames to deliver them. A
 * touch is first resolved to the topmost widget with a working tap collider, then passed to its
 * object, whose Button, Slider or Toggle calls the handlers bound to it. UiProbe components stand
 * at the receiving end and keep the calls in order. Taps by path also log why they did not reach
 * their widget, so many tests read the captured log next to the returned object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasButton.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UIInput.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/ScriptedInput.hpp"

using namespace platform;
using testing_support::tappable;
using testing_support::UiProbe;

namespace {

class UiToolkit : public ::testing::Test {
protected:
    // The echo setting outlives the fixture, so it is switched back on after each test.
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }

    // "UI Root/Dialog/OkButton": a dialog with an OK button bound to a handler of the dialog.
    Button* makeDialog() {
        GameObject* root = GameObject::create("UI Root");
        GameObject* dialog = GameObject::create("Dialog", root->transform());
        dialogProbe = dialog->addComponent<UiProbe>();
        // The point is a screen position, whatever the parent. With this size the button covers
        // 340..460 across and 280..320 down, which the edge checks rely on.
        auto* sprite = tappable<Sprite>("OkButton", {400, 300}, {120, 40}, dialog->transform());
        sprite->setSpriteName("btn_ok");
        auto* ok = sprite->gameObject()->addComponent<Button>();
        // Bound by name: the text has to match an entry in the probe's method table, as the
        // compiler does not check it.
        ok->onClick.add(dialogProbe, "okButtonClicked");
        return ok;
    }

    Engine engine;
    // Set by makeDialog and null before it. The component belongs to the dialog object, so the
    // pointer is of use only while that object lives.
    UiProbe* dialogProbe = nullptr;
};

TEST_F(UiToolkit, TapOnAButtonCallsItsHandlerByNameAndItsObjectGetsPressAndClick) {
    Button* ok = makeDialog();
    // A second probe on the button's own object records the messages sent there, apart from the
    // handler bound on the dialog.
    auto* own = ok->gameObject()->addComponent<UiProbe>();
    engine.step();
    EXPECT_EQ(UIInput::tap({400, 300}), ok->gameObject());
    EXPECT_EQ(dialogProbe->calls, (std::vector<std::string>{"okButtonClicked"}));
    // The press ends before the click is reported; a component that reacts to both can rely on
    // this order.
    EXPECT_EQ(own->calls, (std::vector<std::string>{"OnPress true", "OnPress false", "OnClick"}));
    // An edge pixel of the box still counts; one beyond does not.
    EXPECT_EQ(UIInput::tap({460, 320}), ok->gameObject());
    // The box is 120 wide around x = 400, so 460 is its last column and 461 lies just outside.
    EXPECT_EQ(UIInput::tap({461, 300}), nullptr);
    EXPECT_EQ(dialogProbe->calls.size(), 2u);
}

TEST_F(UiToolkit, ButtonWhoseColliderIsOffIgnoresTapsAndTapPathSaysWhy) {
    Button* ok = makeDialog();
    engine.step();
    // Only the collider is switched off. The button has no separate flag to set here: isEnabled()
    // follows the collider.
    ok->getComponent<TapCollider>()->setEnabled(false);
    EXPECT_FALSE(ok->isEnabled());
    LogCapture cap;
    EXPECT_EQ(UIInput::tap({400, 300}), nullptr);
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/OkButton"), nullptr);
    EXPECT_TRUE(dialogProbe->calls.empty());
    // Two taps were tried but one line is logged: a tap at a point fails silently, and a tap by
    // path explains itself.
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(cap.lines()[0].text, "Tap on \"UI Root/Dialog/OkButton\": ignored, its tap collider is off");

    // A message from elsewhere does not get past the gate either.
    ok->gameObject()->sendMessage("OnClick");
    // The button itself checks its state when OnClick arrives, so the handlers stay protected when
    // the message does not come from UIInput.
    EXPECT_TRUE(dialogProbe->calls.empty());

    ok->getComponent<TapCollider>()->setEnabled(true);
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/OkButton"), ok->gameObject());
    // Exactly one call: the attempts made while the collider was off are not kept for later.
    EXPECT_EQ(dialogProbe->calls, (std::vector<std::string>{"okButtonClicked"}));
}

TEST_F(UiToolkit, TapPathNeedsAnActiveObjectOfSomeSize) {
    Button* ok = makeDialog();
    engine.step();
    LogCapture cap;
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/NoSuchButton"), nullptr);
    // Switches off the dialog and not the button, so the path fails because of an inactive parent.
    ok->transform()->parent()->gameObject()->setActive(false);
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/OkButton"), nullptr);
    ok->transform()->parent()->gameObject()->setActive(true);
    // A dialog still at scale 0 (before its pop-in) cannot be hit.
    ok->transform()->parent()->setLocalScale(vec3::zero);
    // The object is active and its collider is on, but a world scale of 0 leaves a box without
    // area, which gets a message of its own.
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/OkButton"), nullptr);
    EXPECT_TRUE(dialogProbe->calls.empty());
    EXPECT_TRUE(cap.contains("Tap on \"UI Root/Dialog/NoSuchButton\": no active object there"));
    // An object under an inactive parent is reported like one that does not exist. This path was
    // tried twice, and the second failure has a different reason, hence a count of 1.
    EXPECT_EQ(cap.count("Tap on \"UI Root/Dialog/OkButton\": no active object there"), 1);
    EXPECT_TRUE(cap.contains("Tap on \"UI Root/Dialog/OkButton\": ignored, it has no size on the screen"));
    EXPECT_EQ(cap.countLevel(LogLevel::Info), 3);
}

// Two overlapping buttons: which one a tap in the overlap reaches.
struct Overlap {
    const char* what;
    int panelA, depthA; // the first-made button
    int panelB, depthB; // the one made after it
    // Decides the winner in the shared strip only; outside it both buttons must answer whatever
    // the depths.
    bool aWins;
};

// Adds a parameter and a shared listener to the toolkit fixture, so one test body covers each
// depth rule.
class TopmostButton : public UiToolkit, public ::testing::WithParamInterface<Overlap> {
protected:
    // Has to be set before the buttons are made, since making a button binds its handler to this
    // pointer.
    UiProbe* probe = nullptr;
};

TEST_P(TopmostButton, GetsTheTapInTheOverlap) {
    const Overlap& c = GetParam();
    // Puts each button under a root of its own with a Panel of its own, so that panel depth and
    // widget depth can be varied separately.
    auto make = [&](const char* name, int panelDepth, int depth, Vector2 at) {
        GameObject* root = GameObject::create(std::string(name) + " Root");
        root->addComponent<Panel>()->setDepth(panelDepth);
        auto* w = tappable<Sprite>(name, at, {100, 100}, root->transform());
        w->setDepth(depth);
        auto* b = w->gameObject()->addComponent<Button>();
        // The name is wrapped in std::string because that is the parameter type of the probe's
        // Say.
        b->onClick.add(probe, std::string("Say"), std::string(name));
        return b;
    };
    probe = GameObject::create("Listener")->addComponent<UiProbe>();
    make("A", c.panelA, c.depthA, {100, 100});
    make("B", c.panelB, c.depthB, {150, 100});
    engine.step();
    // A covers 50..150 and B covers 100..200 across, so x = 125 lies in both.
    UIInput::tap({125, 100});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{c.aWins ? "Say A" : "Say B"})) << c.what;
    // Outside the overlap each gets its own taps.
    probe->calls.clear();
    // x = 60 belongs to A alone and x = 190 to B alone, so neither depth nor order of creation may
    // matter here.
    UIInput::tap({60, 100});
    UIInput::tap({190, 100});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Say A", "Say B"})) << c.what;
}

// In the third case A has the smaller widget depth, 0 against 9, and still wins with panel depth 2
// against 1: widget depths are compared only when the panel depths are equal.
INSTANTIATE_TEST_SUITE_P(Cases, TopmostButton,
                         ::testing::Values(Overlap{"same depths: the later one lies on top", 0, 0, 0, 0, false},
                                           Overlap{"larger widget depth wins", 0, 5, 0, 1, true},
                                           Overlap{"larger panel depth beats widget depth", 2, 0, 1, 9, true},
                                           Overlap{"a dialog panel over the screen", 0, 9, 3, 0, false}));

// Widgets of equal depths under one point: the one drawn last takes the tap. The drawing
// order (depth first through the roots in creation order) follows the objects as they move
// in the hierarchy, switch on and off, and as their tap colliders come and go.
TEST_F(UiToolkit, TheLastDrawnOfEqualWidgetsTakesTheTapWhereverTheHierarchyPutsThem) {
    // C is made before the root "First". This matters near the end, when C is a root again and its
    // place among the roots follows from its creation.
    auto* c = tappable<Sprite>("C", {100, 100}, {50, 50});
    GameObject* first = GameObject::create("First");
    auto* a = tappable<Sprite>("A", {100, 100}, {50, 50}, first->transform());
    auto* b = tappable<Sprite>("B", {100, 100}, {50, 50}, first->transform());
    // The tree is now First with A (holding C) and B, then Second with D, so the drawing order is
    // A, C, B, D.
    c->transform()->setParent(a->transform());
    GameObject* second = GameObject::create("Second");
    auto* d = tappable<Sprite>("D", {100, 100}, {50, 50}, second->transform());
    engine.step();
    // Asks for the hit without tapping, so the checks can be repeated without sending any
    // messages.
    auto hit = [] {
        GameObject* g = UIInput::hitTest({100, 100});
        return g ? g->name() : std::string("none");
    };
    EXPECT_EQ(hit(), "D") << "the later root";
    // From here to the next engine step no frame runs, so each change of the hierarchy has to
    // count in the very next hit test.
    second->setActive(false);
    EXPECT_EQ(hit(), "B") << "the later child";
    b->gameObject()->setActive(false);
    EXPECT_EQ(hit(), "C") << "below A, drawn after it";
    b->gameObject()->setActive(true);
    // Taking A out and putting it back makes it the last child of First. The order becomes B, A,
    // C, and C wins even with B active again.
    a->transform()->setParent(nullptr);
    a->transform()->setParent(first->transform());
    EXPECT_EQ(hit(), "C") << "A and C now come after B";
    // As a root, C is drawn before First because it was created earlier, so A is now the last one
    // drawn.
    c->transform()->setParent(nullptr);
    EXPECT_EQ(hit(), "A") << "a root keeps its place in creation order";
    second->setActive(true);
    EXPECT_EQ(hit(), "D");
    // destroy() may leave the component in place until the frame ends, so the hit is checked both
    // before and after the next step.
    destroy(d->gameObject()->getComponent<TapCollider>());
    EXPECT_EQ(hit(), "A") << "a collider being removed takes no tap";
    engine.step();
    EXPECT_EQ(hit(), "A");
    d->gameObject()->addComponent<TapCollider>();
    EXPECT_EQ(hit(), "D") << "a collider added later";
    // Of two colliders on an object, the first decides.
    auto* extra = d->gameObject()->addComponent<TapCollider>();
    // getComponent finds the older collider, and that one is switched off. The newer one stays on,
    // yet D takes no tap.
    d->gameObject()->getComponent<TapCollider>()->setEnabled(false);
    EXPECT_EQ(hit(), "A");
    EXPECT_TRUE(extra->enabled());
    destroy(second);
    engine.step();
    EXPECT_EQ(hit(), "A");
    // With its collider off A drops out though it is still drawn, and the tap falls to B, drawn
    // before it.
    a->gameObject()->getComponent<TapCollider>()->setEnabled(false);
    EXPECT_EQ(hit(), "B");
    // Both A and B go with their parent, which leaves C, by now a root outside of First.
    first->setActive(false);
    EXPECT_EQ(hit(), "C");
    destroy(c->gameObject());
    engine.step();
    EXPECT_EQ(hit(), "none");
}

TEST_F(UiToolkit, CoveredWidgetIsNotReachedThroughItsPath) {
    Button* ok = makeDialog();
    // A full-screen blocker made later, with nothing answering its taps.
    tappable<Sprite>("Blocker", {640, 360}, {1280, 720});
    engine.step();
    LogCapture cap;
    // A tap by path aims at a point on the widget and hits what is on top there. The result is the
    // object really hit, so it is not null and callers should compare it with the one they wanted.
    EXPECT_EQ(UIInput::tapPath("UI Root/Dialog/OkButton")->name(), "Blocker");
    EXPECT_TRUE(dialogProbe->calls.empty());
    // The blocker has the same depth as the button and wins by being a later root; the log names
    // it so that a script author can find it.
    EXPECT_TRUE(cap.contains("Tap on \"UI Root/Dialog/OkButton\": covered by 'Blocker'"));
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 0); // no receiver is needed
    (void)ok;
}

// A drawer in a clipping panel, as the menus' sliding panels stand: what lies outside the
// region is not seen and takes no tap, there or through its path; regions nest.
TEST_F(UiToolkit, AClippingPanelTakesTapsOnlyInsideItsRegion) {
    GameObject* drawer = GameObject::create("Drawer");
    drawer->transform()->setPosition({300, 300, 0});
    // The region is given relative to the panel's object, so it moves along when the drawer does.
    auto* clip = drawer->addComponent<Panel>();
    clip->setClipRegion({0, 0}, {200, 200}); // 200..400 both ways
    auto* probe = drawer->addComponent<UiProbe>();
    // Makes a button at a screen position below the drawer that says its own name when clicked.
    auto button = [&](const char* name, Vector2 at, Vector2 size) {
        auto* w = tappable<Sprite>(name, at, size, drawer->transform());
        w->gameObject()->addComponent<Button>()->onClick.add(probe, std::string("Say"), std::string(name));
        return w->gameObject();
    };
    GameObject* inside = button("Inside", {300, 300}, {100, 100});
    GameObject* half = button("Half", {400, 250}, {100, 50});  // 350..450: its left half shows
    GameObject* away = button("Away", {600, 300}, {100, 100}); // wholly outside
    auto* behind = tappable<Sprite>("Behind", {600, 300}, {300, 300}); // another root, drawn first
    // A lower depth keeps Behind under the drawer's widgets although its root was created later.
    behind->setDepth(-1);
    engine.step();

    EXPECT_EQ(UIInput::hitTest({300, 300}), inside);
    EXPECT_EQ(UIInput::hitTest({380, 250}), half);
    // The point lies inside Half's own box, 350..450, but beyond the region's edge at 400.
    EXPECT_EQ(UIInput::hitTest({420, 250}), nullptr) << "the cut part of a widget takes no tap";
    // Away covers this point as well and has the larger depth, but it is clipped there, so the
    // search goes on to the widget below.
    EXPECT_EQ(UIInput::hitTest({600, 300}), behind->gameObject()) << "a clipped widget lets taps reach what is under it";
    LogCapture cap;
    EXPECT_EQ(UIInput::tapPath("Drawer/Half"), half) << "the middle of the part that shows";
    // The part of Half that shows runs from 350 to 400, so its middle is 375. The middle of the
    // whole widget, 400, would sit right on the region's edge.
    EXPECT_EQ(UIInput::lastTouchPosition(), (Vector2{375, 250}));
    EXPECT_EQ(UIInput::tapPath("Drawer/Away"), nullptr);
    EXPECT_TRUE(cap.contains("Tap on \"Drawer/Away\": ignored, it lies outside its panel's clip region"));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Say Half"}));

    // The drawer slides open: what comes inside takes taps; a region above cuts it further.
    away->transform()->setLocalPosition({0, 0, 0});
    // Away now has the same place and size as Inside and comes later in the drawer, so it takes
    // the tap. No frame has to pass for the move to count.
    EXPECT_EQ(UIInput::hitTest({300, 300}), away);
    GameObject* frame = GameObject::create("Frame");
    frame->transform()->setPosition({250, 300, 0});
    frame->addComponent<Panel>()->setClipRegion({0, 0}, {100, 400}); // 200..300 across
    // The drawer keeps its place on the screen when it gets a parent, so its own region is still
    // 200..400 both ways.
    drawer->transform()->setParent(frame->transform());
    // The regions intersect: 200..300 from the frame across, 200..400 from the drawer down, given
    // as position and size. The result is the area open to the widget and is not cut down to the
    // widget's own box.
    EXPECT_EQ(Panel::visibleArea(*away), (Rect{200, 200, 100, 200}));
    // Away reaches from 250 to 350, so 320 is on it and within the drawer's region, but past the
    // frame's edge at 300.
    EXPECT_EQ(UIInput::hitTest({320, 300}), nullptr);
    EXPECT_EQ(UIInput::hitTest({280, 300}), away);
    // Each panel drops its own region; with both gone, the right half of Half can be hit again.
    clip->clearClipRegion();
    frame->getComponent<Panel>()->clearClipRegion();
    EXPECT_EQ(UIInput::hitTest({420, 250}), half);
    (void)inside;
}

// A backdrop that stops taps (an opaque one, or one set to) covers the screens under it:
// nothing of a lower panel depth takes a tap while it stands; what lies above it (its own
// buttons, a bar over it) does.
TEST_F(UiToolkit, ABackdropStopsTapsToWhatLiesUnderIt) {
    // Makes a root with a panel of the given depth. The test rests on the order of the three
    // layers: screen 1, dialog 20, bar 30.
    auto layer = [](const char* name, int depth) {
        GameObject* root = GameObject::create(name);
        root->addComponent<Panel>()->setDepth(depth);
        return root;
    };
    GameObject* screen = layer("Screen", 1);
    GameObject* play = tappable<Sprite>("Play", {400, 300}, {200, 100}, screen->transform())->gameObject();
    GameObject* dialog = layer("Dialog", 20);
    auto* panel = dialog->getComponent<Panel>();
    // Without the second argument a half-transparent backdrop only dims; it stops taps once that
    // argument is true.
    panel->setBackdrop({0, 0, 0, 0.6f});
    GameObject* ok = tappable<Sprite>("Ok", {900, 300}, {200, 100}, dialog->transform())->gameObject();
    GameObject* bar = layer("Bar", 30);
    GameObject* home = tappable<Sprite>("Home", {100, 1000}, {100, 100}, bar->transform())->gameObject();
    engine.step();
    EXPECT_EQ(UIInput::hitTest({400, 300}), play) << "a dimmed screen still takes taps";
    panel->setBackdrop({0, 0, 0, 0.6f}, true);

    LogCapture cap;
    // The backdrop is no widget, so a stopped tap gives null and not the dialog's object.
    EXPECT_EQ(UIInput::hitTest({400, 300}), nullptr);
    EXPECT_EQ(UIInput::tapPath("Screen/Play"), nullptr);
    EXPECT_TRUE(cap.contains("Tap on \"Screen/Play\": covered by the backdrop of 'Dialog'"));
    // Ok sits in the panel that owns the backdrop and counts as lying above it; Home is free
    // because its panel is deeper still.
    EXPECT_EQ(UIInput::hitTest({900, 300}), ok);
    EXPECT_EQ(UIInput::hitTest({100, 1000}), home);
    // Each entry undoes the cover in one way of its own. The lambdas capture by reference, so they
    // act on the live dialog and panel when the loop calls them.
    struct Case {
        const char* what;
        std::function<void()> change;
    } uncovered[] = {
        {"the dialog closed", [&] { dialog->setActive(false); }},
        {"the panel faded out", [&] { panel->setAlpha(0.0f); }},
        {"a transparent backdrop", [&] { panel->setBackdrop({0, 0, 0, 0}, true); }},
        {"the backdrop taken away", [&] { panel->clearBackdrop(); }},
    };
    for (const Case& c : uncovered) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(UIInput::hitTest({400, 300}), play);
        // All three settings are restored whichever one was changed, so the entries do not depend
        // on their order. The check after them proves that the cover is back before the next entry
        // runs.
        dialog->setActive(true);
        panel->setAlpha(1.0f);
        panel->setBackdrop({0, 0, 0, 0.6f}, true);
        EXPECT_EQ(UIInput::hitTest({400, 300}), nullptr);
    }
    // An opaque backdrop hides the screen: what is not seen takes no tap; nor under a clear
    // cover, until its panel fades out.
    panel->setBackdrop({0.1f, 0.1f, 0.2f, 1.0f});
    // Here the second argument is left out, and the full alpha alone is enough to stop the tap.
    EXPECT_EQ(UIInput::hitTest({400, 300}), nullptr);
    panel->setClearCover();
    EXPECT_EQ(UIInput::hitTest({400, 300}), nullptr);
    // A clear cover holds back what lies under its panel but leaves the panel's own widgets in
    // reach.
    EXPECT_EQ(UIInput::hitTest({900, 300}), ok);
    panel->setAlpha(0.0f);
    EXPECT_EQ(UIInput::hitTest({400, 300}), play);
}

TEST_F(UiToolkit, HandlersBoundToComponentOrObjectWithBoundArgumentsAndDeadTargetsDropped) {
    Button* ok = makeDialog();
    // Two probes on one object make the difference visible between a handler bound to a component
    // and one bound to the whole object.
    GameObject* shop = GameObject::create("Shop");
    auto* a = shop->addComponent<UiProbe>();
    auto* b = shop->addComponent<UiProbe>();
    ok->onClick.add(a, "ItemButtonClicked", Ref<GameObject>(ok->gameObject())); // the button passes itself
    ok->onClick.add(shop, "Count", 7);                                         // every component of the object
    GameObject* gone = GameObject::create("Gone");
    ok->onClick.add(gone->addComponent<UiProbe>(), "okButtonClicked");
    destroy(gone);
    // Lets the destruction of "Gone" go through before the tap, so the button meets a handler
    // whose target no longer exists.
    engine.step();
    UIInput::tap({400, 300});
    EXPECT_EQ(dialogProbe->calls, (std::vector<std::string>{"okButtonClicked"}));
    // The calls come in the order in which the handlers were added. The first one names a as its
    // target, so b on the same object does not get it.
    EXPECT_EQ(a->calls, (std::vector<std::string>{"ItemButtonClicked OkButton", "Count 7"}));
    EXPECT_EQ(b->calls, (std::vector<std::string>{"Count 7"}));
    // Four handlers were bound, counting the one from makeDialog; the one with the dead target has
    // been removed from the list.
    EXPECT_EQ(ok->onClick.size(), 3);

    // A misspelt handler is an error line, and the other handlers still run.
    LogCapture cap;
    ok->onClick.add(a, "okButtonClickd");
    UIInput::tap({400, 300});
    // The capture spans both the binding and the tap, and a single error is allowed for the two
    // together.
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 1);
    EXPECT_TRUE(cap.containsPart("okButtonClickd"));
    // The handler on the dialog has run once for each of the two taps, so the bad name did not
    // stop the click.
    EXPECT_EQ(dialogProbe->calls.size(), 2u);
}

TEST_F(UiToolkit, HeaderStyleDisableGreysAndBlocksThenEnableRestores) {
    auto* sprite = tappable<Sprite>("Home", {50, 680}, {64, 64});
    sprite->setColor(Color::white());
    sprite->setSpriteName("home");
    auto* home = sprite->gameObject()->addComponent<Button>();
    auto* probe = GameObject::create("Header")->addComponent<UiProbe>();
    home->onClick.add(probe, "okButtonClicked");
    engine.step();

    // The header's way: collider off, default colour grey.
    home->getComponent<TapCollider>()->setEnabled(false);
    home->setDefaultColor(Color::grey());
    // The new default colour reaches the sprite within the call, and it is shown as given even
    // though the collider is off.
    EXPECT_EQ(sprite->color(), Color::grey());
    UIInput::tap({50, 680});
    EXPECT_TRUE(probe->calls.empty());
    home->getComponent<TapCollider>()->setEnabled(true);
    home->setDefaultColor(Color::white());
    EXPECT_EQ(sprite->color(), Color::white());
    UIInput::tap({50, 680});
    EXPECT_EQ(probe->calls.size(), 1u);

    // The button's own switch does both and shows the disabled colour.
    home->setIsEnabled(false);
    // The switch works through the collider, so code that looks at either one sees the same state.
    EXPECT_FALSE(home->getComponent<TapCollider>()->enabled());
    EXPECT_EQ(sprite->color(), home->disabledColor);
    home->setIsEnabled(true);
    EXPECT_TRUE(home->isEnabled());
    // Enabling goes back to the default colour set last, which is white again by now.
    EXPECT_EQ(sprite->color(), Color::white());

    // Held: pressed colour; the normal sprite shows whatever the state.
    UIInput::press({50, 680});
    EXPECT_EQ(sprite->color(), home->pressedColor);
    // Changed while the button is held down: the new sprite has to show at once and must not be
    // undone by the release.
    home->setNormalSprite("Btn_OFF");
    EXPECT_EQ(sprite->spriteName(), "Btn_OFF");
    UIInput::release({50, 680});
    EXPECT_EQ(sprite->color(), Color::white());
    // One click from the tap after enabling and one from this press and release; the tap on the
    // disabled button is not among them.
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(UiToolkit, ReleaseOutsideThePressedWidgetIsNoClick) {
    Button* ok = makeDialog();
    auto* own = ok->gameObject()->addComponent<UiProbe>();
    engine.step();
    UIInput::press({400, 300});
    EXPECT_EQ(UIInput::pressedObject(), ok->gameObject());
    // Nothing lies at this point. The release still goes to the object that was pressed, so that
    // it can leave its pressed look, but no click follows.
    UIInput::release({900, 300});
    EXPECT_EQ(own->calls, (std::vector<std::string>{"OnPress true", "OnPress false"}));
    EXPECT_TRUE(dialogProbe->calls.empty());
    // Has to be cleared even without a click, or the next release would be taken for the end of
    // this press.
    EXPECT_EQ(UIInput::pressedObject(), nullptr);
}

TEST_F(UiToolkit, SliderAndProgressBarNotifyChangesWithTheValue) {
    auto* track = tappable<Sprite>("Volume", {300, 100}, {200, 20});
    auto* fill = GameObject::create("Fill", track->transform())->addComponent<Sprite>();
    auto* slider = track->gameObject()->addComponent<Slider>();
    // The slider shows its value through the fill amount of this sprite, so the checks can read
    // the value back from there.
    slider->foreground = fill;
    auto* probe = GameObject::create("Settings")->addComponent<UiProbe>();
    slider->onChange.add(probe, "Volume");
    engine.step();

    // The track runs from 200 to 400, so x = 250 gives (250 - 200) / 200 = 0.25. The press alone
    // sets the value, before any drag.
    UIInput::press({250, 100}); // a quarter along
    UIInput::drag({350, 100});  // three quarters
    UIInput::drag({999, 100});  // beyond the end: full
    UIInput::release({999, 100});
    // Three entries for four events: the release at the same point changes nothing. The digits
    // come from std::to_string, which prints six decimals.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Volume 0.250000", "Volume 0.750000", "Volume 1.000000"}));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    // Setting the same value again is no change; the silent setter tells no one.
    probe->calls.clear();
    slider->setValue(1.0f);
    slider->setValueSilently(0.3f);
    EXPECT_TRUE(probe->calls.empty());
    // Silent concerns the listeners only; the fill still follows the new value.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
    slider->setValue(-4.0f);
    // -4 is limited to 0 before the listeners are told, so they never see a value out of range.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Volume 0.000000"}));
}

TEST_F(UiToolkit, TogglesFlipAndGroupsKeepOneOn) {
    auto* probe = GameObject::create("Settings")->addComponent<UiProbe>();
    // All toggles share one probe, so its list shows the order of changes across them. The tick
    // shows the state through its alpha.
    auto makeToggle = [&](const char* name, Vector2 at, int group) {
        auto* w = tappable<Sprite>(name, at, {40, 40});
        auto* tick = GameObject::create("Tick", w->transform())->addComponent<Sprite>();
        auto* t = w->gameObject()->addComponent<Toggle>();
        // Group 0 means no group: such a toggle can be switched off by a tap, while those of group
        // 1 exclude each other.
        t->group = group;
        t->activeWidget = tick;
        t->onChange.add(probe, "Switched");
        return t;
    };
    Toggle* music = makeToggle("Music", {100, 100}, 0);
    Toggle* easy = makeToggle("Easy", {200, 100}, 1);
    Toggle* hard = makeToggle("Hard", {300, 100}, 1);
    // Set before the first frame, since it describes the state the toggle starts in.
    easy->setStartsActive(true);
    engine.step();
    EXPECT_FLOAT_EQ(music->activeWidget->alpha(), 0.0f);

    UIInput::tap({100, 100});
    UIInput::tap({100, 100});
    // Only the two taps are in the list, so Easy starting in the on state told no listener.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Switched on", "Switched off"}));
    probe->calls.clear();
    UIInput::tap({300, 100}); // hard on, easy off
    UIInput::tap({300, 100}); // a group toggle only switches on
    EXPECT_TRUE(hard->value());
    EXPECT_FALSE(easy->value());
    EXPECT_FLOAT_EQ(easy->activeWidget->alpha(), 0.0f);
    // The toggle that loses its place reports first, then the new one. The second tap on Hard adds
    // nothing, because switching it off would leave the group with none on.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Switched off", "Switched on"}));
}

TEST_F(UiToolkit, ThePhonesFingersAndTheMouseWorkTheWidgets) {
    Button* ok = makeDialog();
    auto* track = tappable<Sprite>("Volume", {300, 100}, {200, 20});
    auto* slider = track->gameObject()->addComponent<Slider>();
    auto* settings = GameObject::create("Settings")->addComponent<UiProbe>();
    slider->onChange.add(settings, "Volume");
    engine.step();

    ScriptedInput::tap({400, 300}); // down in the next frame, up in the one after
    // The finger is down but not yet up after this frame, so the button is held and no handler has
    // run.
    engine.step();
    EXPECT_TRUE(dialogProbe->calls.empty());
    EXPECT_EQ(UIInput::pressedObject(), ok->gameObject());
    engine.step();
    EXPECT_EQ(dialogProbe->calls, (std::vector<std::string>{"okButtonClicked"}));

    // A finger that slides off the button before it lifts does not click.
    int finger = ScriptedInput::touchDown({400, 300});
    engine.step();
    // The move gets a frame of its own before the finger lifts, so the release happens clearly
    // outside of the button.
    ScriptedInput::touchMove(finger, {700, 300});
    engine.step();
    ScriptedInput::touchUp(finger);
    engine.step();
    EXPECT_EQ(dialogProbe->calls.size(), 1u);

    // Dragging a slider with a finger; a second finger meanwhile is ignored.
    finger = ScriptedInput::touchDown({200, 100});
    engine.step();
    // This finger comes down on the OK button while the first one holds the slider. Had it been
    // accepted, its release would click the button.
    const int other = ScriptedInput::touchDown({400, 300});
    ScriptedInput::touchMove(finger, {300, 100});
    engine.step();
    ScriptedInput::touchUp(finger);
    ScriptedInput::touchUp(other);
    engine.run(2);
    // The press at the left end gives 0 and the move to x = 300 gives (300 - 200) / 200 = 0.5.
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"Volume 0.000000", "Volume 0.500000"}));
    EXPECT_EQ(dialogProbe->calls.size(), 1u);

    // The mouse, with no finger down.
    ScriptedInput::moveMouse({400, 300});
    ScriptedInput::pressMouse();
    engine.step();
    // Released in a later frame than the press, as with a finger, so that both states are seen.
    ScriptedInput::releaseMouse();
    engine.step();
    EXPECT_EQ(dialogProbe->calls.size(), 2u);
}

TEST_F(UiToolkit, InputScriptsTapWidgetsByPath) {
    Button* ok = makeDialog();
    engine.step();
    std::string error;
    // The path contains a space and is followed by two more, so it has to be read up to the line's
    // end and trimmed there.
    auto script = InputScript::parse("wait 0.05\ntap-path UI Root/Dialog/OkButton  \ntap-path UI Root/Dialog/Nothing\n", &error);
    // Stops the test when parsing fails, since the script is dereferenced below.
    ASSERT_TRUE(script) << error;
    LogCapture cap;
    ScriptedInput::play(*script);
    engine.step();
    EXPECT_TRUE(dialogProbe->calls.empty()); // still waiting
    // The wait of 0.05 s is three frames of 1/60 s. With the step above, four frames have run,
    // enough for the wait and both taps.
    engine.run(3);
    EXPECT_EQ(dialogProbe->calls, (std::vector<std::string>{"okButtonClicked"}));
    // A tap that finds nothing is logged and does not end the script with an error.
    EXPECT_TRUE(cap.contains("Tap on \"UI Root/Dialog/Nothing\": no active object there"));
    EXPECT_FALSE(InputScript::parse("tap-path   ", &error));
    // The message counts lines from 1 and names the command. A path made of spaces alone is
    // treated as missing.
    EXPECT_EQ(error, "line 1: \"tap-path\" needs the path of an object");
    (void)ok;
}

TEST_F(UiToolkit, CanvasButtonListensOnlyWhileInteractable) {
    auto* w = tappable<Sprite>("Play", {100, 100}, {80, 40});
    auto* button = w->gameObject()->addComponent<CanvasButton>();
    auto* owner = GameObject::create("Screen")->addComponent<UiProbe>();
    int clicks = 0;
    // Added without an owner, so this listener stays for as long as the button does.
    button->onClick.add([&] { ++clicks; });
    // The owner passed along ties the listener to that component's life; the lambda uses the
    // pointer and must not run after the component is gone.
    button->onClick.add([&] { owner->okButtonClicked(); }, owner);
    engine.step();
    UIInput::tap({100, 100});
    // Read at the moment of the tap, so the listeners stay in the list and work again once the
    // flag is back.
    button->interactable = false;
    UIInput::tap({100, 100});
    button->interactable = true;
    destroy(owner->gameObject());
    engine.step();
    UIInput::tap({100, 100});
    // Three taps were made, and the one in the middle met a button that was not interactable.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->onClick.count(), 1); // the dead owner's listener is dropped
}

} // namespace
