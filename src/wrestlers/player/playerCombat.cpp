#include "wrestlers/player/playerCombat.hpp"

#include <cmath>

#include "match/LevelManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/StateHooks.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerMovement.hpp"
#include "wrestlers/player/playerStatus.hpp"

using platform::Log;

playerCombat::myPlayerState playerCombat::currentState = playerCombat::myPlayerState::idle;
playerCombat::playerState playerCombat::playerCurrentState = playerCombat::playerState::idle;

void playerCombat::resetStatics() {
    currentState = myPlayerState::idle;
    playerCurrentState = playerState::idle;
}

namespace {
const bool registered = platform::Statics::add(&playerCombat::resetStatics);
// The combat lock is free again before each match.
const bool matchReset =
    StateHooks::addPerMatchReset([] { playerCombat::currentState = playerCombat::myPlayerState::idle; });

bool isComboType(int t) { return t >= 20 && t <= 39; }
} // namespace

float playerCombat::baseDamage(int t) {
    if (t >= 0 && t < 10) return static_cast<float>(GameConstants::Damage_Simple[static_cast<std::size_t>(t)]);
    if (t >= 20 && t <= 29) return static_cast<float>(GameConstants::Damage_Combo[static_cast<std::size_t>(t - 20)]);
    if (t >= 30 && t <= 39) return static_cast<float>(GameConstants::Damage_GetUp[static_cast<std::size_t>(t - 30)]);
    return static_cast<float>(GameConstants::Damage_Simple[0]);
}

void playerCombat::Start() {
    playerStatusScript = getComponent<playerStatus>();
    playerAnimationScript = getComponent<playerAnimation>();
    if (playerStatus* s = playerStatusScript.get()) enemy = s->enemy;
    damageForTest = 80.0f;
    distanceToHitSimple = &GameConstants::Attacking_Distance_Simple;
    distanceToHitCombo = &GameConstants::Attacking_Distance_Combo;
    distanceToHitGetupCombo = &GameConstants::Attacking_Distance_ComboGetup;
}

void playerCombat::Update() {
    if (platform::Input::getKey(platform::KeyCode::T)) testMode = !testMode;

    // The cooldown also runs in the fight's idle phase: a cooldown frozen at "cannot act"
    // there would refuse every press until the phase changed, and only an attack changes it.
    auto cooldown = [this] {
        if (timeForNextAttack > 0.0f) {
            canAct = false;
            timeForNextAttack -= platform::Time::deltaTime();
            if (timeForNextAttack <= 0.0f) {
                canAct = true;
                timeForNextAttack = 0.0f;
            }
        }
    };

    playerAnimation* anim = playerAnimationScript.get();
    switch (playerCurrentState) {
    case playerState::idle:
        if (anim) {
            anim->walking = false;
            anim->resetAnimation();
        }
        if (!isDead) cooldown();
        return;
    case playerState::WARM_UP:
        if (!isWarmedUp) {
            if (anim) anim->playWarmUpAnimation();
            isWarmedUp = true;
            return;
        }
        break;
    case playerState::ROUND_BREAK:
        if (anim) anim->playRoundBreakAnimation();
        return;
    case playerState::ROUND_VICTORY:
        if (anim) anim->playRoundVictoryAnimation();
        return;
    case playerState::ROUND_DEFEAT:
        if (anim) anim->playRoundDefeatAnimation();
        return;
    default:
        break;
    }
    if (isDead) return;
    cooldown();
}

void playerCombat::CallAttack(int attackType) {
    // The opponent's attack under way owns the lock and the pending hit; an attack of the
    // human started now would share the one exchange (and its amount) with it.
    if (currentState == myPlayerState::impact) {
        Log::info("Attack refused: the opponent is attacking");
        return;
    }
    // A wrestler who is not in the ring plays no strike: the warm-up keeps both fighters
    // hidden while the attack buttons are already on screen. "Attack" would reach no one, so
    // no attack animation would ever end and give the lock back, and from the bell on
    // neither side could move or strike again. The press is refused and its lock goes back.
    if (!gameObject()->activeInHierarchy()) {
        Log::info("Attack refused: the wrestler is not in the ring");
        if (currentState == myPlayerState::attack) currentState = myPlayerState::idle;
        return;
    }
    currentState = myPlayerState::attack;
    if (AiScript::enemyCurrentState != AiScript::enemyState::breathing) {
        LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
        playerCurrentState = playerState::offensive;
    }
    sendMessage("Attack", attackType);
}

void playerCombat::CallDefense(const std::string& defenseType) {
    LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    playerCurrentState = playerState::defensive;
    if (playerAnimation* anim = getComponent<playerAnimation>()) anim->Defended(defenseType);
}

playerStatus* playerCombat::status() {
    if (playerStatus* s = playerStatusScript.get()) return s;
    Log::info("playerStatusScript in NULL, Find it using tag");
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm && lm->currentPlayer) {
        playerStatusScript = lm->currentPlayer->getComponent<playerStatus>();
        if (playerStatus* s = playerStatusScript.get()) enemy = s->enemy;
    }
    Log::info(playerStatusScript ? "playerStatusScript instantiated" : "playerStatusScript still NULLLL....");
    return playerStatusScript.get();
}

void playerCombat::Attack(int t) {
    timeForNextAttack = attackRatio;
    playerStatus* s = status();
    if (s) s->LoseStamina(5.0f);

    float base = baseDamage(t);
    const int cost = isComboType(t) ? staminaLoose_Combos : staminaLoose_SimpleAttack;
    if (testMode) base = std::round(damageForTest);
    if (isComboType(t) && enemy) {
        // The opponent's weapon controller goes into combo mode for 3 s: gravity off for both
        // wrestlers and its weapon collider off.
        OpponentHooks::markComboAttack();
        enemy->sendMessage("InComboAttack", {}, platform::MessageOptions::DontRequireReceiver);
        invoke("endComboAttack", 3.0f);
    }
    // Without a status component (guarded above) the attack deals no damage.
    damageCaused = s ? s->stamina * base / 100.0f : 0.0f;

    const playerMovement* movement = getComponent<playerMovement>();
    const float d = movement ? movement->distanceFromEnemy : 0.0f;
    const bool weapon = t == GameConstants::Chair_Attack || t == GameConstants::Table_Attack;

    if (t >= 0 && t <= 18 && d < GameConstants::AttackAllowed_Distance_Simple[static_cast<std::size_t>(t)]) {
        initiatePlayerReaction(damageCaused, t);
        if (s) s->LoseStamina(static_cast<float>(cost));
        maxDistanceForAttack = GameConstants::Attacking_Distance_Simple[static_cast<std::size_t>(t)];
        SetPosition();
    } else if (t >= 20 && !weapon && d < distanceToHit) {
        initiatePlayerReaction(damageCaused, t);
        if (s) s->LoseStamina(static_cast<float>(cost));
        if (t <= 29) {
            maxDistanceForAttack = GameConstants::Attacking_Distance_Combo[static_cast<std::size_t>(t - 20)];
        } else if (t - 30 < static_cast<int>(GameConstants::Attacking_Distance_ComboGetup.size())) {
            maxDistanceForAttack = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(t - 30)];
        }
        if (!(movement && movement->sprint)) SetPosition();
    }
    // A simple attack beyond its own reach misses, even closer than 3: its reach is the
    // greatest gap at which it lands.
    if (weapon) {
        initiatePlayerReaction(damageCaused, t);
        if (s) s->LoseStamina(static_cast<float>(cost));
    }
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->AddHit("player");
}

void playerCombat::endComboAttack() {
    if (enemy) enemy->sendMessage("Not_inComboAttack", {}, platform::MessageOptions::DontRequireReceiver);
}

void playerCombat::initiatePlayerReaction(float damage, int t) {
    if ((t >= 20 && t <= 29) || t == 30 || t == GameConstants::Chair_Attack || t == GameConstants::Table_Attack) {
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->cameraSlowMotionEffectForEvent(t, true, false);
    }
    OpponentHooks::stopAnimationRoutines();
    if (enemy) {
        enemy->sendMessage("Impact", t);
    } else {
        Log::warning("playerCombat: no opponent to hit");
    }
    if (playerAnimation* anim = playerAnimationScript.get()) {
        anim->pendHitOnEnemy(GameConstants::PLAYER_STRENGTH_VALUE / 100.0f * damage * 1.5f);
    }
}

void playerCombat::SetPosition() {
    LevelManager* lm = LevelManager::lInstance.get();
    const playerMovement* movement = getComponent<playerMovement>();
    if (!lm || !lm->enemy || !movement) return;
    platform::Vector3 v = lm->enemy->transform()->localPosition() - transform()->localPosition();
    v = platform::normalized(v) * (movement->distanceFromEnemy - maxDistanceForAttack);
    vect = v;
    transform()->setLocalPosition(transform()->localPosition() + v);
}

void playerCombat::Impact() { timeForNextAttack = attackRatio; }

void playerCombat::Dead() { isDead = true; }

void playerCombat::SaveDistanceValues() {
    // Each key keeps its table's last entry, as the readers of these keys expect.
    for (float& v : GameConstants::Attacking_Distance_Simple) platform::PlayerPrefs::setFloat("Distance_Simple", v);
    for (float& v : GameConstants::Attacking_Distance_Combo) platform::PlayerPrefs::setFloat("Distance_Combo", v);
    for (float& v : GameConstants::Attacking_Distance_ComboGetup) platform::PlayerPrefs::setFloat("Distance_GetupCombo", v);
    platform::PlayerPrefs::setInt("SavedDistances", 2);
    platform::PlayerPrefs::save();
}

const platform::MethodTable& playerCombat::methods() const {
    static const auto table = platform::MethodTable::of<playerCombat>({
        {"Attack", &playerCombat::Attack},
        {"Impact", &playerCombat::Impact},
        {"Dead", &playerCombat::Dead},
        {"SetPosition", &playerCombat::SetPosition},
        {"SaveDistanceValues", &playerCombat::SaveDistanceValues},
        {"endComboAttack", &playerCombat::endComboAttack},
    });
    return table;
}
