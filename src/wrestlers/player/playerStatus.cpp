/*
 * Keeps the human side's life and stamina and publishes them in GameConstants. Life is held per
 * team member in Players_Life; Damage lowers the active member's entry and Update copies it out
 * each frame. Stamina is held in this component and mirrored outwards. A knock-out runs from
 * Damage through the "Dead" message to the match driver, then to the delayed camera change.
 */
#include "wrestlers/player/playerStatus.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/player/playerAnimation.hpp"

using platform::Log;

platform::Ref<playerStatus> playerStatus::instance;

void playerStatus::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&playerStatus::resetStatics);

// The life entry of the member in the ring, or nothing (with a log line) for a member number
// outside the table.
float* activeMemberLife() {
    // Member numbers count from 1, so member 1 uses entry 0. Callers fetch the entry anew each
    // time, which lets a tag switch to the partner's life at once.
    const int member = GameConstants::CurrentActivePlayer - 1;
    if (member < 0 || member >= static_cast<int>(GameConstants::Players_Life.size())) {
        Log::warning("playerStatus: no life entry for member " + std::to_string(GameConstants::CurrentActivePlayer));
        return nullptr;
    }
    return &GameConstants::Players_Life[static_cast<std::size_t>(member)];
}
} // namespace

void playerStatus::Awake() {
    if (!instance) instance = this;
}

void playerStatus::Start() {
    if (!instance) instance = this;
    // The developer harness's on-screen win and loss buttons, when the object carries them
    // (looked up by name: the harnesses build on the game, not the other way round).
    GCS.reset();
    for (const auto& c : gameObject()->components()) {
        if (platform::Behaviour* b = c->asBehaviour(); b && b->typeName() == "GameControlScript") {
            GCS = b;
            break;
        }
    }
    if (!enemy) Log::info("WARNING: You must set one enemy (the PC character) for this script in the Inspector View!");
    GameConstants::playerStamina = stamina;
    // A starting value: from the first Update on, the active member's table entry replaces it.
    GameConstants::playerLife = life;
    GameConstants::priPlayerLife = life;
    GameConstants::subPlayerLife = life;
}

void playerStatus::Update() {
    float* memberLife = activeMemberLife();
    if (GameConstants::canGetEnergy) {
        // Added before the copy below, so the gain is visible in the same frame. The flag is
        // cleared even when no entry was found.
        if (memberLife) *memberLife += static_cast<float>(GameConstants::getPlayerEnergy);
        GameConstants::canGetEnergy = false;
    }
    if (GameConstants::canGetStamina) {
        GameConstants::playerStamina += static_cast<float>(GameConstants::getPlayerStamina);
        // The field must grow too, because RegenerateStamina overwrites the shared value from it.
        // That call also caps the sum: 90 + 30 ends at 100.
        stamina += static_cast<float>(GameConstants::getPlayerStamina);
        GameConstants::canGetStamina = false;
    }
    if (memberLife) {
        // Despite its name, totalDamage holds the life that is left.
        totalDamage = *memberLife;
        GameConstants::playerLife = *memberLife;
    }
    playerHealth = GameConstants::playerLife;
    if (!isDead) RegenerateStamina();
}

void playerStatus::RegenerateStamina() {
    if (!canRegenerateStamina) return;
    stamina = platform::Mathf::clamp(stamina + platform::Time::deltaTime() * static_cast<float>(staminaRecuperationFactor), 0.0f, 100.0f);
    GameConstants::playerStamina = stamina;
}

void playerStatus::LoseStamina(float cantidad) {
    // PLAYER_STAMINA_VALUE is a percentage discount: at 20, a cost of 45 takes 45 * 80 / 100 = 36.
    const float amount = cantidad * (100.0f - GameConstants::PLAYER_STAMINA_VALUE) / 100.0f;
    stamina -= amount;
    GameConstants::playerStamina = stamina;
    // Spending exactly down to zero carries no penalty; going below it halts regeneration for
    // three seconds.
    if (stamina < 0.0f) {
        stamina = 0.0f;
        canRegenerateStamina = false;
        startRoutine(staminaPause());
    }
}

platform::Routine playerStatus::staminaPause() {
    co_await platform::waitSeconds(3.0f);
    canRegenerateStamina = true;
}

// Works on the active member's table entry and mirrors the result, so the shared life is current
// before the next Update.
void playerStatus::Damage(float amount) {
    // One knock-out: a wrestler who is down takes no further damage.
    if (isDead) return;
    LevelManager* lm = LevelManager::lInstance.get();
    if (playerAnimation::isCovered) {
        // A guarded hit costs a fifth, 20 becoming 4, and is not counted as a successful hit.
        amount = amount / 5.0f;
    } else if (lm) {
        lm->AddSuccessfulHit("enemy");
    }
    float* memberLife = activeMemberLife();
    if (!memberLife) return;
    *memberLife -= amount;
    totalDamage = *memberLife;
    GameConstants::playerLife = *memberLife;
    if (GameConstants::playerLife > 0.0f) return;

    GameConstants::playerLife = 0.0f;
    // Set before the message goes out, so a further hit raised while it is handled is ignored. It
    // also stops regeneration in Update.
    isDead = true;
    const platform::Vector3 p = transform()->position();
    transform()->setPosition({p.x, 0.15f, p.z});
    if (lm) {
        // The driver gets both animators before "Dead" is sent, since Dead calls ManageOnDeath
        // straight away.
        lm->enemyAnim = OpponentHooks::animator();
        if (playerAnimation* anim = playerAnimation::Share.get()) lm->playerAnim = anim->animator;
    }
    sendMessage("Dead");
}

void playerStatus::Covered() { playerAnimation::isCovered = true; }

void playerStatus::Uncovered() { playerAnimation::isCovered = false; }

void playerStatus::Dead() {
    // Repeated here for a "Dead" message that did not come from Damage.
    isDead = true;
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        lm->ManageOnDeath();
    } else {
        Log::warning("playerStatus: no match driver to settle the knock-out");
    }
    // The call is made by name, so the string must match the entry in methods().
    invoke("changeCameraStateForDeath", 0.7f);
}

void playerStatus::changeCameraStateForDeath() { LevelManager::cameraState = LevelManager::GameCameraState::OWN_DEATH; }

const platform::MethodTable& playerStatus::methods() const {
    static const auto table = platform::MethodTable::of<playerStatus>({
        {"Dead", &playerStatus::Dead},
        {"Covered", &playerStatus::Covered},
        {"Uncovered", &playerStatus::Uncovered},
        {"changeCameraStateForDeath", &playerStatus::changeCameraStateForDeath},
        {"RegenerateStamina", &playerStatus::RegenerateStamina},
    });
    return table;
}
