/*
 * Turns a tapped star into a rating and picks one of two endings from it. The star's object name
 * gives its position, which fills the row up to that point and then decides between the store page
 * and the thank-you label. Both endings meet in closeSoon, which schedules the removal of the
 * dialog.
 */
#include "frontend/RateUsMenuListener.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "screens/StoreLinks.hpp"
#include "state/ControllerScript.hpp"

namespace {
constexpr int kRateFromStar = 3; // 0-based: the fourth star

// The whole number an object's name reads as; -1 when it is none.
int starNumber(const std::string& name) {
    // Six digits at most keep std::stoi within the range of int, so it cannot throw here.
    if (name.empty() || name.size() > 6) return -1;
    for (char c : name) {
        if (c < '0' || c > '9') return -1;
    }
    return std::stoi(name);
}
} // namespace

void RateUsMenuListener::Start() {
    if (doneLabel) doneLabel->setActive(false);
}

void RateUsMenuListener::buttonClicked(platform::GameObject* buttonNo) {
    platform::GameObject* star = buttonNo;
    int n = star ? starNumber(star->name()) : -1;
    if (n >= static_cast<int>(buttons.size())) {
        platform::Log::warning("Star " + std::to_string(n) + " is past the row of " + std::to_string(buttons.size()) +
                               ": read as the last one");
        // In a row of five, a star named "7" reads as 4; an empty row gives -1.
        n = static_cast<int>(buttons.size()) - 1;
    }
    buttonNumber = n;
    platform::Log::info(std::to_string(n));
    // With -1 the loop does not run, no star is filled and the lower ending is taken.
    for (int i = 0; i <= n; ++i) {
        platform::GameObject* button = buttons[static_cast<std::size_t>(i)].get();
        platform::Transform* filled = button ? button->transform()->find("Sprite") : nullptr;
        if (filled) filled->gameObject()->setActive(true);
    }
    if (n >= kRateFromStar) {
        RateNowButtonClicked();
    } else {
        LaterButtonClicked();
    }
}

void RateUsMenuListener::RateNowButtonClicked() {
    // The rating is recorded only if opening the store page reports success; the dialog closes in
    // both cases.
    if (StoreLinks::openStorePage(AdConstants::packageName, "The rating dialog")) ControllerScript::userHasRatedApp();
    closeSoon();
}

void RateUsMenuListener::LaterButtonClicked() {
    if (doneLabel) doneLabel->setActive(true);
    closeSoon();
}

void RateUsMenuListener::closeSoon() {
    // A further tap within the second neither adds a second call nor restarts the wait.
    if (!isInvoking("destroyMe")) invoke("destroyMe", 1.0f);
}

void RateUsMenuListener::destroyMe() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& RateUsMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<RateUsMenuListener>({
        {"buttonClicked", &RateUsMenuListener::buttonClicked},
        {"RateNowButtonClicked", &RateUsMenuListener::RateNowButtonClicked},
        {"LaterButtonClicked", &RateUsMenuListener::LaterButtonClicked},
        {"destroyMe", &RateUsMenuListener::destroyMe},
    });
    return table;
}
