/*
 * Drives the computer opponent's fight through a combat lock shared with the human: an exchange
 * starts while playerCombat::currentState and this class's currentState are both idle, and it sets
 * both. Update runs the decisions. A bare-handed attack goes from MakeDecisions to Attack and,
 * after a delay, AttackNow; a weapon attack goes from GoForWeapon through AttackWithWeapon and
 * CallAttack into the same AttackNow. AttackNow plays the clip, charges stamina and hands the
 * damage to the human's side, while LoseLife handles hits going the other way. Delayed steps are
 * scheduled by name, so each rechecks the state when it fires.
 */
#include "wrestlers/opponent/AiScript.hpp"

#include <string>

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/PickupItemsContainer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/StateHooks.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiSubstituteManager.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/opponent/OpponentHookup.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"
#include "wrestlers/player/playerStatus.hpp"

using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Time;
using platform::Vector3;

AiScript::EnemyState AiScript::currentState = AiScript::EnemyState::idle;
AiScript::enemyState AiScript::enemyCurrentState = AiScript::enemyState::offensive;
Ref<AiScript> AiScript::instance;

// Returns the shared state to its starting values; the instance reference is dropped too, so the
// next Start can claim it.
void AiScript::resetStatics() {
    currentState = EnemyState::idle;
    enemyCurrentState = enemyState::offensive;
    instance.reset();
}

namespace {
// Initialising this constant registers the reset, so no other code here has to call resetStatics.
const bool registered = platform::Statics::add(&AiScript::resetStatics);
// The opponent's side of the combat lock is free again before each match.
const bool matchReset = StateHooks::addPerMatchReset([] { AiScript::currentState = AiScript::EnemyState::idle; });

// The human's state doubles as the combat lock: idle means nobody is acting, and the opponent
// takes the lock by setting it to impact.
bool lockIdle() { return playerCombat::currentState == playerCombat::myPlayerState::idle; }

// A missing status component counts as a human who is still up, so the fight is not held back by
// it.
bool humanDown() {
    const playerStatus* status = playerStatus::instance.get();
    return status && status->isDead;
}

bool weaponType(int type) { return type == GameConstants::Chair_Attack || type == GameConstants::Table_Attack; }
} // namespace

// Clears canAttack at the outset; MakeDecisions sets it again once the attack countdown runs out.
void AiScript::Awake() {
    connectOpponentHooks();
    sendMessage("disableAttack");
}

void AiScript::Start() {
    // The first opponent to start keeps the shared reference; a later one does not replace it
    // while it is valid.
    if (!instance.valid()) instance = this;
    GameConstants::isEnemyGoingOut = false;
    GameConstants::enemyInSubstitute = false;
    // Starting at 1 matters to LoseLife: an odd count charges damage to priEnemyLife, an even one
    // to subEnemyLife.
    GameConstants::enemyTotalSubstitute = 1;
    if (!player.valid()) {
        platform::Log::warning("WARNING: You must set one enemy (the player character) for this script in the Inspector View!");
    }
    iaAnimationScript = getComponent<AiAnimation>();
    GameConstants::enemyStamina = stamina;
    GameConstants::enemyLife = 100.0f;
    GameConstants::priEnemyLife = GameConstants::subEnemyLife = 100.0f;
    setPositions();
    invoke("setPositions", 5.0f);
    invoke("setPositions", 7.0f);
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) {
        GameConstants::ENEMY_QUICKNESS_VALUE = 95.0f;
        GameConstants::ENEMY_STAMINA_VALUE = 95.0f;
    }
    // The first attack comes after at least six seconds of both wrestlers being idle, since
    // MakeDecisions runs down this clock only then.
    timeForNextAttack = 6.0f;
}

void AiScript::setPositions() {
    restPosition = Vector3(1.01f, 0.08f, 5.0f);
    attackPosition = Vector3(0.69f, 0.08f, 1.0f);
    defensePosition = Vector3(0.76f, 0.08f, 1.5f);
}

// Picks one branch by phase, then runs the tag-out and weapon steps. These come after the decision
// loop, so an attack begun in this frame has already changed currentState and keeps a weapon fetch
// from starting on top of it.
void AiScript::Update() {
    GameObject* human = player.get();
    if (human) distOponente = platform::distance(transform()->position(), human->transform()->position());

    AiAnimation* anim = iaAnimationScript.get();
    if (enemyCurrentState == enemyState::WARM_UP) {
        if (anim) anim->playWarmUpAnimation();
    } else if (isDead) {
        if (anim) anim->playDeathAnimation();
        // Disabling the component ends further updates, so the death clip is requested once from
        // here. The rest of this frame still runs, which is why the steps below test isDead
        // themselves.
        setEnabled(false);
    } else if (isVictory) {
        // Leaves the whole update, not just the branch: a winner neither tags out nor goes for a
        // weapon.
        return;
    } else {
        RegenerateStamina();
        // Turning stops during attack and impact, so the body keeps its heading while those clips
        // play.
        if (human && !GameConstants::enemyInSubstitute && canAutoRotate && currentState != EnemyState::attack &&
            currentState != EnemyState::impact) {
            const Vector3 own = transform()->position();
            // The human's position is taken at the opponent's own height, so the body turns about
            // the vertical axis and does not tilt.
            const Vector3 target(human->transform()->position().x, own.y, human->transform()->position().z);
            // With both wrestlers on the same spot there is no direction to look in, so the
            // rotation is left alone.
            if (platform::sqrMagnitude(target - own) > 1e-8f) {
                const platform::Quaternion look = platform::lookRotation(target - own);
                // Turns by a fraction of the remaining angle each frame: at rotSpeed 5 and a 0.02
                // s frame, one tenth of it, so the turn slows as it nears the human.
                transform()->setRotation(platform::slerp(transform()->rotation(), look, rotSpeed * Time::deltaTime()));
            }
        }
        if (human && currentState == EnemyState::idle && lockIdle()) MakeDecisions();
    }

    substituteDecision();
    if (ringAllowsWeapons()) DecideForWeapon();
    if (shouldHitWithWeapon && !isDead && !humanDown()) GoForWeapon();
}

// The two-second delay leaves the entry on screen; DisableEntry then moves the phase to IDLE,
// which takes Update out of its warm-up branch.
void AiScript::GameStarted() { invoke("DisableEntry", 2.0f); }

void AiScript::DisableEntry() {
    enemyCurrentState = enemyState::IDLE;
    if (AiAnimation* anim = iaAnimationScript.get()) anim->stopEntry();
}

void AiScript::disableAttack() { canAttack = false; }

void AiScript::enableHit() { hit = true; }

// Counts down the attack wait, then acts on the gap: beyond 2.1 it asks for a forward walk,
// strictly between 1.2 and 2.1 it attacks, and at 1.2 or closer it does neither. An expired wait
// stays at zero, so the attack comes as soon as the gap fits.
void AiScript::MakeDecisions() {
    if (timeForNextAttack > 0.0f) {
        canAttack = false;
        timeForNextAttack -= Time::deltaTime();
    }
    if (timeForNextAttack <= 0.0f) {
        canAttack = true;
        timeForNextAttack = 0.0f;
    }
    // The attack after a tag-out ignores both the countdown and the tutorial check below. If it
    // starts, the later Attack call in this pass returns at once because currentState is no longer
    // idle.
    if (attackWhenSubstitute && distOponente > 1.2f && distOponente < 2.0f) Attack();
    if (!canAttack || GameConstants::mode == GameConstants::GameMode::TUTORIAL) return;
    if (distOponente > 2.1f) {
        AiMovement::currentPriority = AiMovement::Priority::forward;
        if (AiMovement* movement = AiMovement::_instance.get()) movement->ChangePriority();
    }
    if (distOponente > 1.2f && distOponente < 2.1f) Attack();
}

// Takes the lock for both sides before anything is drawn, so the human cannot begin an attack
// during the 0.4 s before AttackNow delivers this one.
void AiScript::Attack() {
    if (currentState != EnemyState::idle || !lockIdle()) return;
    playerCombat::currentState = playerCombat::myPlayerState::impact;
    currentState = EnemyState::attack;

    // The upper bound is exclusive. With the human below 25 life the draw is 0 to 6, which gives
    // simple attacks only. Otherwise it is 0 to 39: 19 values give a simple attack, one a repeat,
    // ten a combo and ten a get-up attack.
    int r = GameConstants::playerLife < 25.0f ? Random::range(0, 7) : Random::range(0, 40);
    if (attackWhenSubstitute) {
        // Replaces the draw above with 30 to 39, so the attack after a tag-out comes from the
        // get-up table whatever the human's life. The flag is cleared to make it a single attack.
        r = Random::range(30, 40);
        attackWhenSubstitute = false;
        platform::Log::info("Enemy attacking after substitute");
    }
    if (r <= 18) {
        const int b = Random::range(0, 7);
        hitType = GameConstants::Attack_Simple[static_cast<std::size_t>(b)];
        maxDistanceForAttack = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(b)];
        SetPosition();
    } else if (r == 19) {
        // The previous attack again. A weapon attack is not repeated: the weapon has been
        // thrown, so the repeat is the bare-handed cross.
        if (weaponType(hitType)) hitType = GameConstants::Attack_Simple[0];
    } else if (r <= 29) {
        const int b = Random::range(0, 4);
        hitType = GameConstants::Attack_Combo[static_cast<std::size_t>(b)];
        maxDistanceForAttack = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(b)];
        AttackingCombo();
        SetPosition();
    } else {
        const int b = Random::range(0, 9);
        hitType = GameConstants::Attack_GetUp[static_cast<std::size_t>(b)];
        maxDistanceForAttack = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(b)];
        AttackingCombo();
        SetPosition();
    }

    // Both animation components drop their running routines before the new exchange, so that
    // leftovers of the last one do not run into it.
    if (AiAnimation* anim = AiAnimation::Share.get()) anim->stopAllRoutines();
    if (playerAnimation* human = playerAnimation::Share.get()) human->stopAllRoutines();
    invoke("AttackNow", 0.4f);
}

// Reads the scheduled calls themselves instead of a flag, so the names must match the strings
// given to invoke.
bool AiScript::attackPending() const { return isInvoking("AttackNow") || isInvoking("CallAttack"); }

void AiScript::AttackNow() {
    // A wrestler who is down takes no more hits, and a knocked-out opponent strikes no more:
    // an attack chosen just before a knock-out is dropped and gives the combat lock back.
    if (isDead || humanDown()) {
        if (currentState == EnemyState::attack || currentState == EnemyState::weapon) currentState = EnemyState::idle;
        // The lock is released only if it still reads impact; any other value belongs to something
        // the human has started since and must stay.
        if (playerCombat::currentState == playerCombat::myPlayerState::impact) {
            playerCombat::currentState = playerCombat::myPlayerState::idle;
        }
        return;
    }
    if (currentState == EnemyState::weapon) currentState = EnemyState::attack;
    // Places the opponent again, because either wrestler may have moved since Attack. A weapon
    // attack is delivered from where the opponent stands.
    if (!weaponType(hitType)) SetPosition();
    if (AiAnimation* anim = iaAnimationScript.get()) anim->Hit(hitType);
    LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    // Quickness shortens the next wait: 95 adds 0.4 s, 50 adds 4 s and 100 adds nothing.
    timeForNextAttack += (100.0f - GameConstants::ENEMY_QUICKNESS_VALUE) / 100.0f * 8.0f;
    startRoutine(LoseStamina(5.0f));
    const float base = testDamage ? static_cast<float>(damageForTest) : baseDamage(hitType);
    // Damage scales with remaining stamina: a base of 10 at 80 stamina gives 8. Strength and guard
    // are applied later, in initiatePlayerReaction.
    damageCaused = stamina * base / 100.0f;
    initiatePlayerReaction(damageCaused, hitType);
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->AddHit("enemy");
}

// The type's range picks the table and its offset the entry: 23 reads combo entry 3 and 35 reads
// get-up entry 5. A type outside the three ranges falls back to the first simple entry.
float AiScript::baseDamage(int type) const {
    const auto at = [](const auto& table, int i) { return static_cast<float>(table[static_cast<std::size_t>(i)]); };
    if (type >= 0 && type <= 9) return at(GameConstants::Damage_Simple_CausedByEnemy, type);
    if (type >= 20 && type <= 29) return at(GameConstants::Damage_Combo_CausedByEnemy, type - 20);
    if (type >= 30 && type <= 39) return at(GameConstants::Damage_GetUp_CausedByEnemy, type - 30);
    return at(GameConstants::Damage_Simple_CausedByEnemy, 0);
}

// Moves the opponent along the line to the human until the gap equals maxDistanceForAttack, so the
// clip connects. A gap of 2.0 with a reach of 0.9 moves it 1.1 forward; a gap smaller than the
// reach gives a negative step and moves it back.
void AiScript::SetPosition() {
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* human = lm ? lm->player.get() : player.get();
    if (!human) return;
    const playerMovement* movement = playerMovement::_instance.get();
    // Prefers the human side's measure of the gap; distOponente, taken at the start of this
    // component's update, is the fallback.
    const float gap = movement ? movement->distanceFromEnemy : distOponente;
    const Vector3 own = transform()->position();
    vect = platform::normalized(human->transform()->position() - own) * (gap - maxDistanceForAttack);
    transform()->setPosition(own + vect);
}

// Puts the weapon controller into its combo mode and schedules the end of that mode three seconds
// later, on the controller itself.
void AiScript::AttackingCombo() {
    AiWeaponController* weapons = AiWeaponController::_instance.get();
    if (!weapons) {
        platform::Log::info("No opponent weapon controller for the combo set-up");
        return;
    }
    weapons->inComboAttack = true;
    weapons->InComboAttack();
    weapons->invoke("Not_inComboAttack", 3.0f);
}

// Splits on the human's guard. For 8 damage at strength 50, a guarded hit passes on 0.8 (factor
// 0.2) and an open one 6 (factor 1.5). Only the open hit sends Impact and may start the
// slow-motion camera.
void AiScript::initiatePlayerReaction(float damage, int type) {
    playerAnimation* human = playerAnimation::Share.get();
    if (!human) {
        platform::Log::info("Null Exception");
        return;
    }
    if (playerAnimation::isCovered) {
        ++playerAnimation::totalPunchDefended;
        platform::Log::info("Total Punch Defended while covered: " + std::to_string(playerAnimation::totalPunchDefended));
        human->pendHitOnPlayer(GameConstants::ENEMY_STRENGTH_VALUE / 100.0f * damage * 0.2f);
        platform::Log::info("Enemy is Hitting player");
        // Remembered for endExchange: without an Impact message the human plays no reaction that
        // would free the lock.
        hitWasBlocked = true;
        return;
    }
    hitWasBlocked = false;
    if (GameObject* target = player.get()) target->sendMessage("Impact", type);
    human->pendHitOnPlayer(GameConstants::ENEMY_STRENGTH_VALUE / 100.0f * damage * 1.5f);
    if ((type >= 20 && type <= 29) || weaponType(type)) {
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->cameraSlowMotionEffectForEvent(type, true, false);
    }
}

// Frees the lock only after a guarded hit and only while it still reads impact. The flag is
// cleared either way, so one guarded hit cannot release the lock of a later exchange.
void AiScript::endExchange() {
    if (hitWasBlocked && playerCombat::currentState == playerCombat::myPlayerState::impact) {
        playerCombat::currentState = playerCombat::myPlayerState::idle;
    }
    hitWasBlocked = false;
}

// Takes a hit off the active team member and starts the knock-out at zero. With 8 life left, a hit
// of 10 on a covering opponent costs 2 and leaves 6; uncovered, it knocks him out.
void AiScript::LoseLife(float amount) {
    // One knock-out: a wrestler who is down takes no further damage and reports "Dead" once.
    if (isDead) return;
    hit = false;
    invoke("enableHit", 1.0f);
    if (isCovered) {
        amount = amount / 5.0f;
    } else if (LevelManager* lm = LevelManager::lInstance.get()) {
        lm->AddSuccessfulHit("player");
    }
    // The primary and substitute totals are kept beside the per-member table; the parity of the
    // substitution count tells which of them is fighting.
    if (GameConstants::enemyTotalSubstitute % 2 != 0) {
        GameConstants::priEnemyLife -= amount;
    } else {
        GameConstants::subEnemyLife -= amount;
    }
    // Enemy_CurrentActive counts from 1 and the table from 0, so an active value of 0 is rejected
    // here too.
    const int member = GameConstants::Enemy_CurrentActive - 1;
    if (member < 0 || member >= static_cast<int>(GameConstants::Enemies_Life.size())) {
        platform::Log::info("Null Exception");
        return;
    }
    // A reference, so the subtraction is stored in the table and the member's life survives a
    // tag-out; enemyLife mirrors whoever is active.
    float& memberLife = GameConstants::Enemies_Life[static_cast<std::size_t>(member)];
    memberLife -= amount;
    GameConstants::enemyLife = memberLife;
    if (GameConstants::enemyLife > 0.0f) return;

    GameConstants::enemyLife = 0.0f;
    isDead = true;
    const Vector3 p = transform()->position();
    transform()->setPosition(Vector3(p.x, 0.05f, p.z));
    // The level manager gets both animators before the Dead message is sent, because Dead goes
    // straight on to ManageOnDeath.
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        if (AiAnimation* anim = iaAnimationScript.get()) lm->enemyAnim = anim->animator;
        if (playerAnimation* human = playerAnimation::Share.get()) lm->playerAnim = human->animator;
    }
    sendMessage("Dead");
}

void AiScript::Dead() {
    isDead = true;
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->ManageOnDeath();
}

// Plays the clip once; the flag then makes Update return early, which also ends stamina recovery
// and new decisions.
void AiScript::Victory() {
    isVictory = true;
    if (AiAnimation* anim = iaAnimationScript.get()) anim->playVictoryAnimation();
}

void AiScript::changeCameraStateForDeath() {
    LevelManager::cameraState = LevelManager::GameCameraState::ENEMY_DEATH;
    if (GameObject* human = player.get()) human->sendMessage("Victory");
}

void AiScript::RegenerateStamina() {
    if (!canRegenerateStamina) return;
    // The factor is points per second: at 10, going from 50 to 100 takes five seconds.
    stamina += Time::deltaTime() * static_cast<float>(staminaRecuperationFactor);
    stamina = platform::Mathf::clamp(stamina, 0.0f, 100.0f);
    GameConstants::enemyStamina = stamina;
}

// A routine because exhaustion needs a pause: if the cost takes stamina below zero, it is set to
// zero and recovery is held off for three seconds. Otherwise it finishes without waiting.
platform::Routine AiScript::LoseStamina(float amount) {
    // The stamina rating reduces the cost: an amount of 5 costs 0.25 at a rating of 95 and 3 at a
    // rating of 40.
    const float cost = amount * (100.0f - GameConstants::ENEMY_STAMINA_VALUE) / 100.0f;
    stamina -= cost;
    GameConstants::enemyStamina = stamina;
    if (stamina < 0.0f) {
        stamina = 0.0f;
        canRegenerateStamina = false;
        co_await platform::waitSeconds(3.0f);
        canRegenerateStamina = true;
    }
}

// ---- Weapons ---------------------------------------------------------------------------------

bool AiScript::ringAllowsWeapons() const {
    // The ring's prop container says which props the level allows.
    const PickupItemsContainer* props = PickupItemsContainer::instance.get();
    return props && props->anyAllowed();
}

// Only decides whether to fetch; GoForWeapon does the fetching. Its clock runs while the opponent
// is idle, and a pending decision is not drawn again.
void AiScript::DecideForWeapon() {
    if (currentState != EnemyState::idle || GameConstants::mode == GameConstants::GameMode::TUTORIAL) return;
    if (timeForNextWeapon > 0.0f) {
        canAttackWithWeapon = false;
        timeForNextWeapon -= Time::deltaTime();
    }
    if (timeForNextWeapon < 0.0f) {
        canAttackWithWeapon = true;
        timeForNextWeapon = 0.0f;
    } else if (!canAttackWithWeapon) {
        return;
    }
    if (shouldHitWithWeapon) return;
    // Draws 1 to 10 and accepts two values, a chance of one in five. A refusal waits one to four
    // seconds before the next draw.
    const int n = Random::range(1, 11);
    if (n == 5 || n == 6) {
        shouldHitWithWeapon = true;
        timeForNextWeapon = Random::range(weaponAttackRatio.x, weaponAttackRatio.y);
    } else {
        shouldHitWithWeapon = false;
        timeForNextWeapon = static_cast<float>(Random::range(1, 5));
    }
}

// May be called over many frames: shouldHitWithWeapon stays set until both wrestlers are idle and
// neither weapon flag is up, and only then does the fetch start or get dropped.
void AiScript::GoForWeapon() {
    if (currentState != EnemyState::idle || !lockIdle() || GameConstants::enemyCanAttackWithWeapon ||
        GameConstants::weaponEnabled) {
        return;
    }
    // The props are listed before anything is set: with none in the ring the fetch does not
    // start and the opponent stays free to fight.
    Weapons.clear();
    for (GameObject* prop : GameObject::findGameObjectsWithTag("PickUp")) Weapons.emplace_back(prop);
    if (Weapons.empty()) {
        shouldHitWithWeapon = false;
        return;
    }
    // The weapon state stops the decision loop and new bare-handed attacks during the fetch. The
    // combat lock is not taken yet, so the human can still act; CallAttack claims it later.
    currentState = EnemyState::weapon;
    GameConstants::enemyCanAttackWithWeapon = true;
    pickedWeapon = Weapons[static_cast<std::size_t>(Random::range(0, static_cast<int>(Weapons.size())))];
    if (AiMovement* movement = AiMovement::_instance.get()) {
        movement->weaponTarget = pickedWeapon.get()->transform();
        movement->shouldMoveTowardsWeapon = true;
    }
    shouldHitWithWeapon = false;
    // Added to the wait already drawn in DecideForWeapon, so the two together set the time to the
    // next decision.
    timeForNextWeapon += Random::range(4.0f, 20.0f);
}

void AiScript::AttackWithWeapon() {
    GameConstants::enemyWeaponEnabled = true;
    GameObject* prop = pickedWeapon.get();
    // The prop's name decides the attack: one containing "Ta", in that exact case, is a table and
    // anything else a chair. Renaming props in the ring therefore changes the attack.
    GameConstants::enemyIsWeaponTable = prop && prop->name().find("Ta") != std::string::npos;
    // The pick-up itself is the weapon controller's.
    gameObject()->sendMessage("AttackChairButtonCalled", Ref<GameObject>(prop),
                              platform::MessageOptions::DontRequireReceiver);
    // The delay gives the pick-up time before the throw; CallAttack checks again that the prop is
    // still held.
    invoke("CallAttack", 1.2f);
}

void AiScript::CallAttack() {
    // Undoes the weapon attempt on each path that gives up. It leaves the combat lock alone,
    // because at those points this attack has not taken it.
    const auto dropWeaponAttack = [this] {
        GameConstants::enemyCanAttackWithWeapon = false;
        GameConstants::enemyAttackingWithWeapon = false;
        GameConstants::enemyCalledTheAttack = false;
        if (currentState == EnemyState::weapon) currentState = EnemyState::idle;
    };
    if (isDead || humanDown()) {
        dropWeaponAttack();
        return;
    }
    // The prop left the opponent's hands before the throw (the human took it): no throw.
    if (!GameConstants::enemyWeaponEnabled || !pickedWeapon.valid()) {
        dropWeaponAttack();
        return;
    }
    // The weapon attack waits for the lock: taking it from under the human's own attack
    // would let the throw pick up the human's weapon and leave the opponent's flags set.
    if (!lockIdle() || (currentState != EnemyState::weapon && currentState != EnemyState::idle)) {
        // Tries again every tenth of a second, repeating the knock-out and prop checks each time,
        // so a long wait can still end in a drop.
        invoke("CallAttack", 0.1f);
        return;
    }
    GameConstants::enemyCalledTheAttack = true;
    hitType = GameConstants::enemyIsWeaponTable ? GameConstants::Table_Attack : GameConstants::Chair_Attack;
    GameConstants::enemyAttackingWithWeapon = true;
    playerCombat::currentState = playerCombat::myPlayerState::impact;
    currentState = EnemyState::attack;
    // Called directly, without the 0.4 s delay of Attack, because the lock has just been taken and
    // the prop is in hand.
    AttackNow();
}

// ---- Tag-out ---------------------------------------------------------------------------------

void AiScript::substituteDecision() {
    if (GameConstants::TotalPlayers >= 2 && GameConstants::enemyLife < 50.0f && !subChecked) {
        // By the last career level chosen: level 1 never tags out, levels 2 and 3 draw once,
        // every other level (0 before any level, 4 and above) tags out without a test.
        const int level = GameConstants::MapLevelNo;
        if (level == 1) {
            subChecked = true;
            isSubAllowed = false;
        } else if (level == 2 || level == 3) {
            // Draws 0 to 99 and accepts 61 and up, a 39 in 100 chance. subChecked keeps a failed
            // draw from being repeated on later frames.
            rndm = Random::range(0, 100);
            subChecked = true;
            isSubAllowed = rndm >= 61;
        }
        // Turns the permission into a grant and uses it up, so levels that skip the test also get
        // one grant, not one every frame.
        if (!GameConstants::enemyInSubstitute && currentState != EnemyState::substitute && isSubAllowed) {
            isSubAllowed = false;
            canSubstitute = true;
        }
    }
    // Schedules a call on each frame while the grant is open. A call that finds a bad moment
    // returns with the grant kept, and a later one tries again.
    if (canSubstitute && totalSubs < maxSubs && !isDead && !humanDown()) invoke("Substitute", 0.3f);
}

void AiScript::Substitute() {
    // Calls still pending once the grant is used do nothing.
    if (!canSubstitute) return;
    if (isDead || isVictory || humanDown()) return;
    const playerMovement* movement = playerMovement::_instance.get();
    if (movement && movement->sprint) return;
    // Waits for the opponent's own action to end, so a tag-out does not cut into an attack or a
    // weapon fetch.
    if (currentState != EnemyState::idle) return;
    if (GameConstants::attackingWithWeapon || GameConstants::enemyCanAttackWithWeapon ||
        GameConstants::enemyAttackingWithWeapon) {
        return;
    }
    AiSubstituteManager* tagOut = AiSubstituteManager::_instance.get();
    if (!tagOut) {
        // No tag-out sequence on this opponent: the grant is dropped and it fights on.
        canSubstitute = false;
        platform::Log::info("Enemy tag-out skipped: no tag-out sequence on the opponent");
        return;
    }
    // Picks the next member in order and wraps round: in a team of three, member 2 is followed by
    // 3, and 3 by 1.
    GameConstants::Enemy_SelectedSubstitute = GameConstants::Enemy_CurrentActive + 1;
    if (GameConstants::Enemy_SelectedSubstitute > GameConstants::TotalPlayers) GameConstants::Enemy_SelectedSubstitute = 1;
    platform::Log::info("Enemy current player = " + std::to_string(GameConstants::Enemy_CurrentActive) + "         Enemy Selected sub = " +
                        std::to_string(GameConstants::Enemy_SelectedSubstitute));
    // Setting this flag hands the exchange of wrestlers to the tag-out component; here the grant
    // is closed, the state is blocked and the human's controls are hidden.
    tagOut->substitute = true;
    canSubstitute = false;
    currentState = EnemyState::substitute;
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
    if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
        if (GameObject* buttons = panel->ActionButtons.get()) buttons->setActive(false);
    }
    timeForNextWeapon = static_cast<float>(Random::range(18, 25));
}

// ---- Animation events ------------------------------------------------------------------------

void AiScript::Damage() { platform::Log::info("Enemy's Damage method is called from the animation event"); }

void AiScript::resumeNormalSpeed() { Time::setTimeScale(1.0f); }

void AiScript::waitForCombo() { GameConstants::EnemyComboStatus = false; }

// Maps the names used by invoke, sendMessage and animation events to methods. The strings must
// stay equal to those used by the callers, so renaming a method means changing both.
const platform::MethodTable& AiScript::methods() const {
    static const auto table = platform::MethodTable::of<AiScript>({
        {"disableAttack", &AiScript::disableAttack},
        {"enableHit", &AiScript::enableHit},
        {"DisableEntry", &AiScript::DisableEntry},
        {"GameStarted", &AiScript::GameStarted},
        {"AttackNow", &AiScript::AttackNow},
        {"CallAttack", &AiScript::CallAttack},
        {"Substitute", &AiScript::Substitute},
        {"setPositions", &AiScript::setPositions},
        {"Dead", &AiScript::Dead},
        {"Victory", &AiScript::Victory},
        {"Impact", &AiScript::Impact},
        {"changeCameraStateForDeath", &AiScript::changeCameraStateForDeath},
        {"Covered", &AiScript::Covered},
        {"Uncovered", &AiScript::Uncovered},
        {"Damage", &AiScript::Damage},
        {"resumeNormalSpeed", &AiScript::resumeNormalSpeed},
        {"Offensive", &AiScript::Offensive},
        {"Defensive", &AiScript::Defensive},
        {"Takebreath", &AiScript::Takebreath},
        {"FightAgain", &AiScript::FightAgain},
        {"waitForCombo", &AiScript::waitForCombo},
    });
    return table;
}
