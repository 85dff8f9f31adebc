/*
 * Flashes a blood overlay in three steps linked by method name: display waits 0.2 s, show starts
 * the fade, and hide clears the overlay when the tween reports its end. Both fighters share flash
 * and hide and differ only in the overlay and the callback name. The low-power sprite is apart
 * from this chain and is switched directly.
 */
#include "match/InGameEffectsMenuManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/Widget.hpp"

platform::Ref<InGameEffectsMenuManager> InGameEffectsMenuManager::mInstance;

void InGameEffectsMenuManager::resetStatics() { mInstance.reset(); }

namespace {
const bool registered = platform::Statics::add(&InGameEffectsMenuManager::resetStatics);
}

void InGameEffectsMenuManager::Awake() {
    // The first instance stays; a later one removes its whole game object and returns before it
    // can replace mInstance.
    if (mInstance) {
        platform::Log::info("DESTROY");
        platform::destroy(gameObject());
        return;
    }
    mInstance = this;
}

void InGameEffectsMenuManager::displayOwnPlayerBoold() { invoke("showOwnPlayerBoold", 0.2f); }
void InGameEffectsMenuManager::displayOpponentPlayerBoold() { invoke("showOpponentPlayerBoold", 0.2f); }

// The callback in done is looked up on this object, so it must be a name listed in methods().
void InGameEffectsMenuManager::flash(const platform::Ref<platform::GameObject>& overlay, const char* done) {
    if (!overlay) {
        platform::Log::warning("InGameEffectsMenuManager: the blood overlay is not set");
        return;
    }
    // Must come before the tween, because a hidden object gets no tween steps. The fade ends about
    // 0.9 s after the display call.
    overlay->setActive(true);
    platform::Tween::fadeTo(overlay.get(), {{"alpha", 0.5}, {"time", 0.7}, {"oncomplete", done}, {"oncompletetarget", gameObject()}});
}

// Stopping the tween first keeps it from changing the alpha again afterwards; the zero alpha lets
// the next flash fade in from nothing.
void InGameEffectsMenuManager::hide(const platform::Ref<platform::GameObject>& overlay) {
    if (!overlay) return;
    // Transparent at once (a tween would wait for the next tween step, which a hidden
    // object never gets), then hidden.
    platform::Tween::stop(overlay.get());
    for (platform::Widget* w : overlay->getComponentsInChildren<platform::Widget>(true)) w->setAlpha(0.0f);
    overlay->setActive(false);
}

void InGameEffectsMenuManager::showOwnPlayerBoold() { flash(ownPlayerBlood, "hideOwnPlayerBoold"); }
void InGameEffectsMenuManager::showOpponentPlayerBoold() { flash(opponentPlayerBlood, "hideOpponentPlayerBoold"); }
void InGameEffectsMenuManager::hideOwnPlayerBoold() { hide(ownPlayerBlood); }
void InGameEffectsMenuManager::hideOpponentPlayerBoold() { hide(opponentPlayerBlood); }

// No timer ends this one: the sprite stays until hideOwnLowPowerSprite is called.
void InGameEffectsMenuManager::displayOwnLowPowerSprite() {
    if (ownPlayerLowPowerBlood) ownPlayerLowPowerBlood->setActive(true);
}

void InGameEffectsMenuManager::hideOwnLowPowerSprite() {
    if (ownPlayerLowPowerBlood) ownPlayerLowPowerBlood->setActive(false);
}

// The strings used by invoke and flash must match these keys letter for letter, "Boold" included.
const platform::MethodTable& InGameEffectsMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<InGameEffectsMenuManager>({
        {"displayOwnPlayerBoold", &InGameEffectsMenuManager::displayOwnPlayerBoold},
        {"displayOpponentPlayerBoold", &InGameEffectsMenuManager::displayOpponentPlayerBoold},
        {"showOwnPlayerBoold", &InGameEffectsMenuManager::showOwnPlayerBoold},
        {"showOpponentPlayerBoold", &InGameEffectsMenuManager::showOpponentPlayerBoold},
        {"hideOwnPlayerBoold", &InGameEffectsMenuManager::hideOwnPlayerBoold},
        {"hideOpponentPlayerBoold", &InGameEffectsMenuManager::hideOpponentPlayerBoold},
        {"displayOwnLowPowerSprite", &InGameEffectsMenuManager::displayOwnLowPowerSprite},
        {"hideOwnLowPowerSprite", &InGameEffectsMenuManager::hideOwnLowPowerSprite},
    });
    return table;
}
