/*
 * Answers clip events with a sound and a hit effect placed at the attacker's weapon grip. Who
 * attacks is read from the human's combat state at the moment a handler runs: `attack` means the
 * human, anything else the opponent. soundEffects() passes on to SimplePunches(), and WeaponHit()
 * reaches weaponHitEffects() after a delay. All effects go through spawnAt(), which quietly does
 * nothing without a grip or a template.
 */
#include "wrestlers/SpecialComboScript.hpp"

#include <string>

#include "match/CashScript.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::GameObject;

namespace {
bool dailyChallenge() { return GameConstants::mode == GameConstants::GameMode::DAILY_CHALLENGE; }

void attackSound() {
    if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) sound->attackSoundClip();
}

// Null when there is no chair controller or its grip is gone; spawnAt() accepts that.
GameObject* humanGrip() {
    ChairController* chair = ChairController::_instance.get();
    return chair ? chair->chairGrip.get() : nullptr;
}

GameObject* opponentGrip() { return OpponentHooks::weaponGrip(); }
} // namespace

void SpecialComboScript::Start() {
    if (GameObject* centre = GameObject::findWithTag("RingCenter")) ringCenter = centre->transform();
}

bool SpecialComboScript::humanAttacks() { return playerCombat::currentState == playerCombat::myPlayerState::attack; }

GameObject* SpecialComboScript::attackerGrip() { return humanAttacks() ? humanGrip() : opponentGrip(); }

void SpecialComboScript::spawnAt(const std::string& path, GameObject* grip) {
    if (!grip) return;
    auto effect = platform::Resources::load<platform::Template>(path);
    if (!effect) return;
    GameObject* made = platform::instantiate(effect);
    // The grip's position is copied once, so the effect stays where the hit happened while the
    // hand moves on.
    made->transform()->setPosition(grip->transform()->position());
}

void SpecialComboScript::punchEffects() {
    // Played before the grip is looked up, so the sound is heard even when no effect can be
    // placed.
    attackSound();
    if (humanAttacks()) {
        // In the daily challenge the human's punch bursts cash here too, but the counter is raised
        // in SimplePunches() alone.
        spawnAt(dailyChallenge() ? "Effects/CashExplode" : "Effects/HitEffect7", humanGrip());
    } else {
        spawnAt("Effects/HitEffect7", opponentGrip());
    }
}

void SpecialComboScript::soundEffects() {
    // Unless one of the two wrestlers is in its impact state the event is dropped, so a punch that
    // hit nobody makes neither sound nor effect.
    if (playerCombat::currentState != playerCombat::myPlayerState::impact && AiScript::currentState != AiScript::EnemyState::impact) return;
    attackSound();
    SimplePunches();
}

void SpecialComboScript::SimplePunches() {
    if (dailyChallenge() && humanAttacks()) {
        // A landed punch of the player is cash: the burst, and one more on the counter.
        spawnAt("Effects/CashExplode", humanGrip());
        if (CashScript* cash = CashScript::instance.get()) cash->enableNow();
        // Leaves here so that the cash burst replaces the random hit effect instead of adding to
        // it.
        return;
    }
    spawnAt("Effects/HitEffect" + std::to_string(platform::Random::range(0, 9)), attackerGrip());
}

// The delayed call is made by name, so the string has to match the entry in methods().
void SpecialComboScript::WeaponHit(float spanTime) { invoke("weaponHitEffects", spanTime); }

void SpecialComboScript::weaponHitEffects() {
    if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) sound->WeaponAttackSoundClip();
    // The attacker is worked out when the delay is over, not when the event arrived; if the combat
    // state changed in between, the effect appears at the other grip.
    spawnAt("Effects/HitEffect" + std::to_string(platform::Random::range(0, 9)), attackerGrip());
}

const platform::MethodTable& SpecialComboScript::methods() const {
    static const auto table = platform::MethodTable::of<SpecialComboScript>({
        {"punchEffects", &SpecialComboScript::punchEffects},
        {"soundEffects", &SpecialComboScript::soundEffects},
        {"WeaponHit", &SpecialComboScript::WeaponHit},
        {"weaponHitEffects", &SpecialComboScript::weaponHitEffects},
    });
    return table;
}
