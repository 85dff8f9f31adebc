/*
 * Gates the match's sounds behind the stored sound setting and reports unwired clips or sources as
 * warnings instead of failing. The public methods are thin wrappers: one-shot effects go through
 * playOnce, sounds with a source of their own through start and stop, and the field name they pass
 * serves only the log text. Awake settles which manager is live before Start touches the music, so
 * a rejected duplicate leaves the running one's sound alone.
 */
#include "match/SoundEffectManager.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/AudioSource.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"

using platform::Log;

platform::Ref<SoundEffectManager> SoundEffectManager::mInstance;

void SoundEffectManager::resetStatics() { mInstance.reset(); }

namespace {
// The bool exists for its initialiser, which registers resetStatics with platform::Statics during
// static initialisation.
const bool registered = platform::Statics::add(&SoundEffectManager::resetStatics);
} // namespace

void SoundEffectManager::Awake() {
    if (mInstance) {
        Log::info("DESTROY");
        // Start checks this flag: should it still run on the rejected manager, it neither stops
        // the music nor starts the crowd loop again.
        duplicate_ = true;
        platform::destroy(gameObject());
        return;
    }
    mInstance = this;
}

void SoundEffectManager::Start() {
    if (duplicate_) return;
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) {
        music->stop();
    } else {
        Log::warning("SoundEffectManager: there is no background music to stop");
    }
    playCrowdSoundBG();
}

void SoundEffectManager::playOnce(const platform::AudioClipRef& clip, const char* field) {
    // The setting is tested first, so a missing clip or source is reported only while sound is on.
    if (!ControllerScript::isSoundOn()) return;
    if (!clip) {
        Log::warning(std::string("SoundEffectManager: ") + field + " has no clip");
        return;
    }
    auto* source = getComponent<platform::AudioSource>();
    if (!source) {
        Log::warning("SoundEffectManager on " + name() + " has no audio source for " + field);
        return;
    }
    source->playOneShot(clip);
}

void SoundEffectManager::start(const platform::Ref<platform::AudioSource>& source, const char* field) {
    if (!ControllerScript::isSoundOn()) return;
    if (!source) {
        Log::warning(std::string("SoundEffectManager: ") + field + " has no audio source");
        return;
    }
    source->play();
}

void SoundEffectManager::stop(const platform::Ref<platform::AudioSource>& source, const char* field) {
    // There is no check of the sound setting here: a sound begun while it was on can still be
    // stopped after it is switched off. A caller that wants the check makes it itself, as
    // stopHeartBeatSound does.
    if (!source) {
        Log::warning(std::string("SoundEffectManager: ") + field + " has no audio source");
        return;
    }
    source->stop();
}

void SoundEffectManager::playCrowdSoundBG() { start(crowdSoundBG, "crowdSoundBG"); }

void SoundEffectManager::stopCrowdSoundBG() { stop(crowdSoundBG, "crowdSoundBG"); }

void SoundEffectManager::playBellSoundClip() { playOnce(bellSoundClip, "bellSoundClip"); }

void SoundEffectManager::playPinSoundClip() { playOnce(pinSound, "pinSound"); }

void SoundEffectManager::attackSoundClip() { playOnce(attackSound, "attackSound"); }

void SoundEffectManager::WeaponAttackSoundClip() { playOnce(weaponAttackSound, "weaponAttackSound"); }

void SoundEffectManager::playCrowdCheeringSound() {
    // start tests the setting again; this earlier test keeps the log line out while sound is off.
    if (!ControllerScript::isSoundOn()) return;
    Log::info("Crowd Cheering");
    start(crowdCheeringVictory, "crowdCheeringVictory");
}

void SoundEffectManager::playCrowdCheeringVictory() { start(crowdCheeringVictory, "crowdCheeringVictory"); }

void SoundEffectManager::playHeartBeatSound() { start(heartBeatSound, "heartBeatSound"); }

void SoundEffectManager::stopHeartBeatSound() {
    if (!ControllerScript::isSoundOn()) return;
    stop(heartBeatSound, "heartBeatSound");
}

void SoundEffectManager::playPlayerDeathSound() {
    if (!ControllerScript::isSoundOn()) return;
    // Must come before the draw: with no clips the range would end at -1 and the index would point
    // into an empty vector.
    if (deathSoundClip.empty()) {
        Log::warning("SoundEffectManager: deathSoundClip has no clips");
        return;
    }
    // The upper bound is excluded: the last cry of a longer list is never drawn.
    const int index = platform::Random::range(0, static_cast<int>(deathSoundClip.size()) - 1);
    playOnce(deathSoundClip[static_cast<std::size_t>(index)], "deathSoundClip");
}

// Messages find a method by these strings, so a renamed method needs its key kept or its senders
// changed. The table is built on the first call and then reused.
const platform::MethodTable& SoundEffectManager::methods() const {
    static const auto table = platform::MethodTable::of<SoundEffectManager>({
        {"playCrowdSoundBG", &SoundEffectManager::playCrowdSoundBG},
        {"stopCrowdSoundBG", &SoundEffectManager::stopCrowdSoundBG},
        {"playBellSoundClip", &SoundEffectManager::playBellSoundClip},
        {"playPinSoundClip", &SoundEffectManager::playPinSoundClip},
        {"attackSoundClip", &SoundEffectManager::attackSoundClip},
        {"WeaponAttackSoundClip", &SoundEffectManager::WeaponAttackSoundClip},
        {"playCrowdCheeringSound", &SoundEffectManager::playCrowdCheeringSound},
        {"playCrowdCheeringVictory", &SoundEffectManager::playCrowdCheeringVictory},
        {"playHeartBeatSound", &SoundEffectManager::playHeartBeatSound},
        {"stopHeartBeatSound", &SoundEffectManager::stopHeartBeatSound},
        {"playPlayerDeathSound", &SoundEffectManager::playPlayerDeathSound},
    });
    return table;
}
