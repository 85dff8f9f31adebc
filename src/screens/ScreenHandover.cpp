/*
 * Holds the stateless steps that screens share for popping in, closing, refreshing the header and
 * clicking. Missing scene objects are tolerated: a missing body or text is logged, while a missing
 * header or music player is passed over silently.
 */
#include "screens/ScreenHandover.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Tween.hpp"
#include "state/BackgroundMusicController.hpp"

void ScreenHandover::popIn(platform::GameObject* body) {
    if (!body) {
        platform::Log::warning("A dialog has no body to pop in: shown at its own size");
        return;
    }
    platform::Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"easetype", "easeOutBounce"},
                                      {"ignoretimescale", true}});
}

void ScreenHandover::popInText(platform::GameObject* text) {
    if (!text) {
        platform::Log::warning("A text to pop in is missing: nothing shown");
        return;
    }
    // The second tween brings a text back to full size when a new pop-in caught the last one
    // half grown.
    popIn(text);
    // The 1 s delay outlasts the 0.6 s of the first tween, so the two do not overlap. The target
    // is a fixed scale of 1, whatever size the text had before.
    platform::Tween::scaleTo(text, {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.6}, {"delay", 1.0},
                                    {"easetype", "easeOutBounce"}, {"ignoretimescale", true}});
}

// Everything under the root goes, not just the screen, so a screen must not sit below an object
// that has to outlive it.
void ScreenHandover::closeRoot(platform::Component& screen) { platform::destroy(screen.transform()->root()->gameObject()); }

void ScreenHandover::refreshHeader() {
    if (platform::GameObject* header = platform::GameObject::findWithTag("Header")) {
        header->sendMessage("updateCoins");
    }
}

void ScreenHandover::playClick() {
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) {
        music->playButtonClickSound();
    }
}

bool ScreenHandover::hasUI() { return platform::GameObject::findWithTag("UI") != nullptr; }
