/*
 * Keeps one music player alive across scenes and plays the menu music and button clicks through
 * the audio source on its own object. Awake settles which copy is the shared one, and Start then
 * begins the music. Starting music and clicking both ask ControllerScript::isSoundOn at each call,
 * so a changed setting counts from the next call on.
 */
#include "state/BackgroundMusicController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Host.hpp"
#include "state/ControllerScript.hpp"

platform::Ref<BackgroundMusicController> BackgroundMusicController::mInstance;

void BackgroundMusicController::resetStatics() { mInstance.reset(); }

namespace {
const bool registered = platform::Statics::add(&BackgroundMusicController::resetStatics);
} // namespace

void BackgroundMusicController::Awake() {
    if (mInstance) {
        platform::destroy(gameObject());
        return;
    }
    mInstance = this;
    platform::dontDestroyOnLoad(gameObject());
    // Reached by the first copy alone, so a scene that brings another copy does not put up a
    // second overlay.
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/LoadingMenu"));
}

void BackgroundMusicController::Start() {
    platform::Host::setKeepScreenOn(true);
    play();
}

// Looked up anew at each call; a missing source is logged and returned as null, so callers must
// test the result.
platform::AudioSource* BackgroundMusicController::source() {
    auto* audio = getComponent<platform::AudioSource>();
    if (!audio) {
        platform::Log::error("BackgroundMusicController on " + name() + " has no audio source");
    }
    return audio;
}

void BackgroundMusicController::play() {
    if (!ControllerScript::isSoundOn()) {
        return;
    }
    // A source that is already playing is left alone, so play can be called repeatedly without
    // disturbing the track.
    if (auto* audio = source(); audio && !audio->isPlaying()) {
        audio->play();
    }
}

// Not gated by the setting, so the music can still be stopped after sound has been switched off.
void BackgroundMusicController::stop() {
    if (auto* audio = source()) {
        audio->stop();
    }
}

void BackgroundMusicController::playButtonClickSound() {
    if (!ControllerScript::isSoundOn()) {
        return;
    }
    if (auto* audio = source()) {
        audio->playOneShot(buttonClickSound);
    }
}

const platform::MethodTable& BackgroundMusicController::methods() const {
    static const auto table = platform::MethodTable::of<BackgroundMusicController>({
        {"play", &BackgroundMusicController::play},
        {"stop", &BackgroundMusicController::stop},
        {"playButtonClickSound", &BackgroundMusicController::playButtonClickSound},
    });
    return table;
}
