/*
 * Slides a panel in and out with tweens while freezing and restoring the global time scale. The
 * knob handler picks open or close from isMenuOpen, and both go through slide(), which turns the
 * knob and moves the panel. When an opening move completes, its callback reveals the two extra
 * buttons; closing hides them at once. The saved time scale ties the pair together: open stores it
 * and close writes it back.
 */
#include "frontend/MoreGamesSlidingMenuManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"

namespace {
constexpr const char* kFootballScene = "Football_Match";

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

bool MoreGamesSlidingMenuManager::inFootballScene() const {
    return platform::SceneManager::activeSceneName() == kFootballScene;
}

// The scene is tested on each call, and a joystick that was not found is skipped by show().
void MoreGamesSlidingMenuManager::showJoystick(bool shown) {
    if (inFootballScene()) show(joystick, shown);
}

void MoreGamesSlidingMenuManager::Awake() {
    platform::Log::info("--->>> " + platform::SceneManager::activeSceneName());
    if (inFootballScene()) joystick = platform::GameObject::findWithTag("MobileJoystick");
    show(facebookButton, false);
    show(rateUsButton, false);
    // Creation only takes the closed pose: the game's time scale is left as it is.
    scaleBeforeOpen_ = platform::Time::timeScale();
    // Marking the menu open sends the close below through its restoring branch, which writes back
    // the scale just read and so changes nothing.
    isMenuOpen = true;
    closeSlidingMenu(true);
}

// Turns the knob and moves the panel to the local x given. With animated false the move takes 0
// seconds, but the knob still turns for 1 second. With reveal true the extra buttons follow the
// move.
void MoreGamesSlidingMenuManager::slide(float x, bool animated, bool reveal) {
    if (platform::Sprite* knob = knobArrowSprite.get()) {
        platform::Tween::rotateTo(knob->gameObject(), {{"z", reveal ? 180 : 0}, {"x", 0}, {"y", 0}, {"time", 1},
                                                       {"islocal", true}, {"ignoretimescale", true}});
    }
    platform::GameObject* panel = slidingBackground.get();
    if (!panel) {
        platform::Log::warning("MoreGamesSlidingMenuManager on " + gameObject()->name() + " has no sliding panel");
        // With no panel there is no move whose completion could show the buttons, so they are
        // shown directly.
        if (reveal) displayOtherButtons();
        return;
    }
    // Opening sets the time scale to 0 before this move starts, so a tween on scaled time would
    // never advance.
    platform::TweenOptions options{{"x", x},        {"y", 0},       {"z", 0},
                                   {"time", animated ? 0.7 : 0.0}, {"easetype", "easeOutBounce"},
                                   {"islocal", true}, {"ignoretimescale", true}};
    if (reveal) {
        // The callback is passed by name and methods() lists it under the same string, so a rename
        // has to change both.
        options.set("oncomplete", "displayOtherButtons");
        options.set("oncompletetarget", gameObject());
    }
    platform::Tween::moveTo(panel, options);
}

void MoreGamesSlidingMenuManager::closeSlidingMenu(bool animated) {
    // Only a close that follows an open gives back the scale that the open took away.
    if (isMenuOpen) platform::Time::setTimeScale(scaleBeforeOpen_);
    isMenuOpen = false;
    show(transparentBackgroudImage, false);
    show(facebookButton, false);
    show(rateUsButton, false);
    slide(kClosedX, animated, false);
    showJoystick(true);
}

void MoreGamesSlidingMenuManager::openSlidingMenu(bool animated) {
    // The scale is saved only when going from closed to open. Opened at 0.5, the panel saves 0.5
    // and sets 0; a second open without this test would save 0, and closing would then leave the
    // game frozen.
    if (!isMenuOpen) scaleBeforeOpen_ = platform::Time::timeScale();
    platform::Time::setTimeScale(0.0f);
    isMenuOpen = true;
    show(transparentBackgroudImage, true);
    slide(kOpenX, animated, true);
    showJoystick(false);
}

void MoreGamesSlidingMenuManager::knobArrowButtonClicked() {
    if (isMenuOpen) {
        closeSlidingMenu(true);
    } else {
        openSlidingMenu(true);
    }
}

void MoreGamesSlidingMenuManager::displayOtherButtons() {
    for (const auto* button : {&facebookButton, &rateUsButton}) {
        platform::GameObject* g = button->get();
        if (!g) continue;
        // The button is made active first, then grows from zero to its own size on unscaled time,
        // because the game is paused while the panel is open.
        g->setActive(true);
        platform::Tween::scaleFrom(g, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"islocal", true},
                                       {"ignoretimescale", true}});
    }
}

void MoreGamesSlidingMenuManager::rateusButtonClicked() {
    const std::string page = platform::Config::getString("otherGamePage");
    if (page.empty()) {
        platform::Log::warning("No \"otherGamePage\" is configured: nothing to open");
        return;
    }
    platform::Host::openUrl(page);
}

// Brings the joystick back in case the panel was still open; outside the football scene it does
// nothing.
void MoreGamesSlidingMenuManager::onDestroy() { showJoystick(true); }

const platform::MethodTable& MoreGamesSlidingMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<MoreGamesSlidingMenuManager>({
        {"knobArrowButtonClicked", &MoreGamesSlidingMenuManager::knobArrowButtonClicked},
        {"facebookButtonClicked", &MoreGamesSlidingMenuManager::facebookButtonClicked},
        {"rateusButtonClicked", &MoreGamesSlidingMenuManager::rateusButtonClicked},
        {"onDestroy", &MoreGamesSlidingMenuManager::onDestroy},
        {"displayOtherButtons", &MoreGamesSlidingMenuManager::displayOtherButtons},
    });
    return table;
}
