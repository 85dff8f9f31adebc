/*
 * Drives a match from scene creation to its result: it finds the wrestlers, runs rounds against a
 * clock, settles knock-outs and leaves the outcome in GameConstants and matchResults. Start only
 * prepares the scene; outside the tutorial the fight begins with startGame, which launches the
 * round clock. Two paths then lead to EndGame: a count of 0 makes Update run TimeOutRound, while a
 * fall goes through ManageOnDeath, Pin, Dead and KO, with a briefcase grab entering at Dead. The
 * flags knockOutStarted_, timeOutRunning_, pinned_ and gameFinished stop a step from being started
 * again. Delayed steps are called by name, and those names are listed in methods().
 */
#include "match/LevelManager.hpp"

#include <cmath>

#include "match/HUDMenu.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/services/AudioSource.hpp"
#include "state/ClashConstants.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"
#include "wrestlers/player/playerStatus.hpp"

using platform::GameObject;
using platform::Log;
using Mode = GameConstants::GameMode;

platform::Ref<LevelManager> LevelManager::lInstance;
bool LevelManager::hasInstance = false;
LevelManager::GameCameraState LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
int LevelManager::roundsPerGame = 1;
int LevelManager::secondsPerRound = 15;
int LevelManager::playerTotalHits = 0;
int LevelManager::playerSuccessfulHits = 0;
int LevelManager::playerEffectivity = 0;
int LevelManager::enemyTotalHits = 0;
int LevelManager::enemySuccessfulHits = 0;
int LevelManager::enemyEffectivity = 0;

// Puts the statics back to the values they are defined with above. A new static needs a line here
// as well, or it keeps its value across a reset.
void LevelManager::resetStatics() {
    lInstance.reset();
    hasInstance = false;
    cameraState = GameCameraState::PLAYING;
    roundsPerGame = 1;
    secondsPerRound = 15;
    playerTotalHits = playerSuccessfulHits = playerEffectivity = 0;
    enemyTotalHits = enemySuccessfulHits = enemyEffectivity = 0;
}

namespace {
// The constant exists for its initialiser, which registers the reset before any match object is
// created.
const bool registered = platform::Statics::add(&LevelManager::resetStatics);

// Fits a 32-bit int, and at two clock ticks a second it would take more than 15 years to count
// down.
constexpr int kNoRoundLimit = 1000000000;

// The height difference is dropped so that a wrestler turns without tilting. Two objects on the
// same spot give no direction, and the rotation then stays as it is.
void lookFlat(GameObject& who, const GameObject& at) {
    const platform::Vector3 from = who.transform()->position();
    const platform::Vector3 to = at.transform()->position();
    const platform::Vector3 dir{to.x - from.x, 0.0f, to.z - from.z};
    if (platform::magnitude(dir) > 0.0f) who.transform()->setRotation(platform::lookRotation(dir));
}

// False for a prop without children. The match is case-sensitive and may sit anywhere in the
// child's name.
bool firstChildNameHas(const GameObject& prop, std::string_view part) {
    const platform::Transform* child = prop.transform()->child(0);
    return child && child->gameObject()->name().find(part) != std::string::npos;
}

// Null while there is no playerAnimation or it has no animator, so callers test the result.
platform::Animator* humanAnimator() {
    playerAnimation* anim = playerAnimation::Share.get();
    return anim ? anim->animator.get() : nullptr;
}
} // namespace

// ---- Creation -----------------------------------------------------------------------------

void LevelManager::Awake() {
    if (lInstance) {
        // A second driver in the scene removes itself and builds nothing.
        Log::info("DESTROY");
        // Start and Update test this flag and return, so a duplicate that still gets called after
        // destroy leaves the shared match state alone.
        duplicate_ = true;
        platform::destroy(gameObject());
        return;
    }
    lInstance = this;
    hasInstance = true;
    // Comes before the lookups by tag below, so that they can also find objects created here.
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the teams")) playerManager = platform::instantiate(prefabs->playerManager);
    player = GameObject::findWithTag("MyPlayer");
    currentPlayer = player;
    enemy = GameObject::findWithTag("OponentTeam");
    if (player) {
        // The weapon controller sits on the wrestler's reach trigger, below the wrestler.
        if (auto* chair = player->getComponentInChildren<ChairController>()) chair->setHandsForChair();
    }
    if (enemy) enemy->sendMessage("setHandsForChair", {}, platform::MessageOptions::DontRequireReceiver);
}

int LevelManager::roundTime() const {
    // A round time of 0 or less would end every round at once (or never); it is taken as no
    // limit, as the default is.
    return GameConstants::totTime > 0 ? GameConstants::totTime : kNoRoundLimit;
}

void LevelManager::Start() {
    if (duplicate_) return;
    // Values left from an earlier match are reset before the round time and the mode are read.
    GameConstants::ResetNecessaryValues();
    if (GameConstants::totTime <= 0) {
        Log::warning("Round time " + std::to_string(GameConstants::totTime) + " is not valid: rounds do not time out");
    }
    ladder = GameObject::findWithTag("Stair");
    if (ladder) ladder->setActive(false);
    if (HUD) HUD->setActive(false);
    // Update ends a round at 0 or less, so the count must be positive before the first Update;
    // roundTime sees to that.
    currentSecond = roundTime();
    ringOrigin = GameObject::findWithTag("RingCenter");

    // Every mode but the tutorial stops at the warm-up screen and waits for startGame. The
    // tutorial skips it: both wrestlers go straight to idle and the props are collected here
    // instead of in ResetStatesDelay.
    if (GameConstants::mode != Mode::TUTORIAL) {
        playerCombat::playerCurrentState = playerCombat::playerState::WARM_UP;
        AiScript::enemyCurrentState = AiScript::enemyState::WARM_UP;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the warm-up screen")) platform::instantiate(prefabs->WarmUpPlayersMenuPrefab);
        return;
    }
    enemyPlayer = GameObject::findWithTag("OponentTeam");
    if (enemyPlayer) {
        if (auto* animator = enemyPlayer->getComponent<platform::Animator>()) animator->rebind();
        enemyPlayer->sendMessage("disableAttack", {}, platform::MessageOptions::DontRequireReceiver);
    }
    playerCombat::playerCurrentState = playerCombat::playerState::idle;
    AiScript::enemyCurrentState = AiScript::enemyState::IDLE;
    GameConstants::ENEMY_QUICKNESS_VALUE = 0.0f;
    GameConstants::PLAYER_STRENGTH_VALUE = 0.0f;
    GameConstants::ENEMY_DEFENCE_VALUE = 0.0f;
    if (playerManager) playerManager->setActive(false);
    // The list is emptied first, so collecting again does not enter a prop twice.
    pickupItems.clear();
    for (GameObject* g : GameObject::findGameObjectsWithTag("PickUp")) pickupItems.emplace_back(g);
}

void LevelManager::Update() {
    if (duplicate_) return;
    // A round times out only while no knock-out is being settled: the knock-out ends the match.
    if (currentSecond <= 0 && !knockOutStarted_ && !timeOutRunning_) {
        // TimeOutRound raises timeOutRunning_ and refills currentSecond, which keeps the next
        // frames from starting it again.
        GameConstants::canPlay = false;
        startRoutine(TimeOutRound());
    }
    GameConstants::currentRound = currentRound;
}

// ---- Fight start --------------------------------------------------------------------------

void LevelManager::startGame() {
    cameraState = GameCameraState::PLAYING;
    if (GameConstants::mode == Mode::CLASHMODE) {
        ClashConstants::clashMatchStarted();
        if (BriefcaseGroup) {
            BriefcaseGroup->setActive(true);
            BriefcaseGroup->broadcastMessage("StartedGame", {}, platform::MessageOptions::DontRequireReceiver);
        }
    } else if (BriefcaseGroup) {
        BriefcaseGroup->setActive(false);
    }
    GameConstants::winStatus = GameConstants::WinStatus::NONE;
    if (HUD) HUD->setActive(true);
    // TimeOutRound ends the match once currentRound has moved past this number: with 3, the step
    // from 3 to 4 is the last.
    roundsPerGame = GameConstants::mode == Mode::MAP_MATCH ? 3 : GameConstants::mode == Mode::SUDDEN_DEATH ? 30 : GameConstants::totRounds;
    // Keeps the configured time unchanged, while currentSecond goes through roundTime and gets the
    // no-limit count for 0 or less.
    secondsPerRound = GameConstants::totTime;
    plTotalHitsPerRound = plSuccessHitsPerRound = plEffectivityPerRound = 0;
    aiTotalHitsPerRound = aiSuccessHitsPerRound = aiEffectivityPerRound = 0;
    currentSecond = roundTime();
    if (!player) Log::warning("LevelManager: the player object is not set");
    if (!enemy) Log::warning("LevelManager: the enemy object is not set");
    // These are the places ResetPlayer and ResetEnemy return to between rounds, so the wrestlers
    // must already stand at their starting spots when startGame is called.
    if (player) {
        playerInitPosition = player->transform()->position();
        playerInitRotation = player->transform()->rotation();
    }
    if (enemy) {
        enemyInitPosition = enemy->transform()->position();
        enemyInitRotation = enemy->transform()->rotation();
    }
    playerSuccessfulHits = playerTotalHits = enemySuccessfulHits = enemyTotalHits = 0;
    isKnockOut = false;
    // KO and EndGame fill this in; until then an empty string means that nobody has won.
    winner = "";
    // Both routines wait inside themselves and run side by side, so startGame goes on to the
    // strength values below without waiting for the bell or the idle states.
    startRoutine(StartNewRound());
    startRoutine(ResetStatesDelay());
    // The selection counts from 1 and the tables from 0: 5 becomes index 4, 0 is raised to index 0
    // and 20 is cut to 12. Both tables need at least 13 entries.
    const int i = platform::Mathf::clamp(GameConstants::GetSelectedPlayer(0) - 1, 0, 12);
    GameConstants::PLAYER_STRENGTH_VALUE = GameConstants::Player_StrengthValues[static_cast<std::size_t>(i)];
    GameConstants::PLAYER_STAMINA_VALUE = GameConstants::Player_StaminaValues[static_cast<std::size_t>(i)];
}

platform::Routine LevelManager::ResetStatesDelay() {
    // Both wrestlers keep their earlier state for this half second, and only afterwards are the
    // props collected and the death weapon passed on.
    co_await platform::waitSeconds(0.5f);
    playerCombat::playerCurrentState = playerCombat::playerState::idle;
    AiScript::enemyCurrentState = AiScript::enemyState::IDLE;
    pickupItems.clear();
    for (GameObject* g : GameObject::findGameObjectsWithTag("PickUp")) pickupItems.emplace_back(g);
    for (const auto& prop : pickupItems) {
        if (prop && firstChildNameHas(*prop, "St")) OpponentHooks::setDeathWeapon(prop.get());
    }
}

// ---- Knock-out ----------------------------------------------------------------------------

void LevelManager::ManageOnDeath() {
    // One knock-out per match: later reports (hits on a fallen wrestler) change nothing.
    if (knockOutStarted_) return;
    knockOutStarted_ = true;
    // The knock-out ends the match; the round clock no longer runs.
    cancelInvoke("Clock");
    playerAnimation* anim = playerAnimation::Share.get();
    playerMovement* movement = playerMovement::_instance.get();

    // Outside clash mode the fall leads to a pin. The props change layer, the loser is flagged for
    // Pin and Dead to read, and the next step follows 3 s later.
    if (GameConstants::mode != Mode::CLASHMODE) {
        for (const auto& prop : pickupItems) {
            if (prop) prop->setLayer(17);
        }
        // The player is tested first, so if both lives are at 0 or below it is the player who
        // counts as fallen.
        if (GameConstants::playerLife <= 0.0f) {
            GameConstants::isPlayerDead = true;
            playerCombat::currentState = playerCombat::myPlayerState::death;
            if (anim) {
                anim->Walk(0.0f);
                anim->Sprint(false);
            }
        } else if (GameConstants::enemyLife <= 0.0f) {
            GameConstants::isEnemyDead = true;
        }
        // A gap of 2.0 sends the standing wrestler walking first, and the pin follows on arrival;
        // exactly 1.5 or less pins on the spot. Without a movement script the gap counts as 0.
        const float gap = movement ? movement->distanceFromEnemy : 0.0f;
        invoke(gap > 1.5f ? "RunAfterDeath" : "Pin", 3.0f);
        return;
    }

    // In clash mode a fall schedules no pin and no end. The match goes on until the briefcase is
    // taken and MoneyInBank_Completed is called, so only the props needed for that finale stay
    // active.
    DeactivateOtherWeapons();
    letTheFinalePassTheFallen();
    if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
        if (panel->ActionButtons) panel->ActionButtons->setActive(false);
    }
    if (GameConstants::playerLife <= 0.0f) {
        GameConstants::isPlayerDead = true;
        // With the player down, the opponent has to finish the match without him, so the hooks for
        // the death weapon and the time after a death are called in this branch alone. Gravity is
        // switched off for both wrestlers whoever fell.
        OpponentHooks::setDeathMoveToWeapon(true);
        if (movement) movement->gravity = false;
        OpponentHooks::setGravity(false);
        OpponentHooks::startAfterDeath();
        OpponentHooks::setDecisionsEnabled(false);
        playerCombat::currentState = playerCombat::myPlayerState::death;
        if (anim) {
            anim->Walk(0.0f);
            anim->Sprint(false);
        }
    } else if (GameConstants::enemyLife <= 0.0f) {
        GameConstants::isEnemyDead = true;
        if (movement) movement->gravity = false;
        OpponentHooks::setGravity(false);
        AiScript::currentState = AiScript::EnemyState::death;
    }
}

void LevelManager::letTheFinalePassTheFallen() {
    // The fallen wrestler lies on the canvas, but his body still stands upright in the
    // physics: the wrestler still standing walks to the ladder and climbs it past him (the
    // climb leans towards the ladder, and a body lying beside it would hold it up for good).
    GameObject* human = player.get();
    GameObject* opponent = enemy.get();
    auto* a = human ? human->getComponent<platform::CharacterController>() : nullptr;
    auto* b = opponent ? opponent->getComponent<platform::CharacterController>() : nullptr;
    // Needs both controllers; if either is missing, the collision between the two stays on.
    if (a && b) platform::Physics::ignoreCollision(*a, *b);
}

void LevelManager::RunAfterDeath() {
    playerMovement* movement = playerMovement::_instance.get();
    // One side is told to walk and the other is told not to, so the two never approach each other
    // at once. The order of the tests matches ManageOnDeath, which makes both agree on who fell.
    if (GameConstants::playerLife <= 0.0f) {
        OpponentHooks::moveTowardsPlayer(true);
        if (movement) movement->moveForPin = false;
    } else if (GameConstants::enemyLife <= 0.0f) {
        if (movement) movement->moveForPin = true;
        OpponentHooks::moveTowardsPlayer(false);
    }
}

void LevelManager::Pin() {
    // One pin per match, whichever mover arrives or delayed call falls due.
    if (pinned_) return;
    // Set before the rest, since a walk that ends and a delayed call can both ask for the pin.
    pinned_ = true;
    platform::Animator* human = humanAnimator();
    platform::Ref<platform::Animator> opponent = OpponentHooks::animator();
    if (human) human->setBool("Pin", true);
    if (opponent) opponent->setBool("Pin", true);
    // Post-match poses: w is 0 or 1 and goes to the wrestler still standing, l is 1.5, 2 or 2.5
    // and goes to the fallen one. The index into kFallen relies on range leaving out its upper
    // bound.
    const float w = static_cast<float>(platform::Random::range(0, 2));
    static const float kFallen[] = {1.5f, 2.0f, 2.5f};
    const float l = kFallen[platform::Random::range(0, 3)];
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->StartCountdown();
    if (player && enemy) {
        lookFlat(*player, *enemy);
        lookFlat(*enemy, *player);
    }
    // Without a recorded death the blends and poses stay untouched.
    if (GameConstants::isEnemyDead || GameConstants::isPlayerDead) {
        const bool enemyFell = GameConstants::isEnemyDead;
        // 0 goes to the wrestler who pins and 1 to the one who is pinned, so the two animators
        // always get opposite values.
        if (human) human->setFloat("PinBlend", enemyFell ? 0.0f : 1.0f);
        if (opponent) opponent->setFloat("PinBlend", enemyFell ? 1.0f : 0.0f);
        if (playerAnim) {
            playerAnim->setFloat("PostMatch", enemyFell ? w : l);
            playerAnim->setBool("postMatch", true);
        }
        if (enemyAnim) {
            enemyAnim->setFloat("PostMatch", enemyFell ? l : w);
            enemyAnim->setBool("postMatch", true);
        }
    }
    // For a fall at close range the delays add up to 10 s before EndGame: 3 until the pin, 5 here
    // and 2 in KO.
    invoke("Dead", 5.0f);
}

void LevelManager::Dead() {
    if (platform::Animator* human = humanAnimator()) human->setBool("Pin", false);
    if (platform::Ref<platform::Animator> opponent = OpponentHooks::animator()) opponent->setBool("Pin", false);
    std::string loser;
    // A recorded death decides before the briefcase does. If neither names a loser, the string
    // stays empty and KO leaves winner as it was.
    if (GameConstants::isEnemyDead) {
        loser = "enemy";
    } else if (GameConstants::isPlayerDead) {
        loser = "player";
    } else if (briefcaseTakenBy == "player") {
        loser = "enemy";
    } else if (briefcaseTakenBy == "enemy") {
        loser = "player";
    }
    startRoutine(KO(loser));
    // Falls due within the 2 s that KO waits, so the camera changes before the result is worked
    // out.
    invoke("changeCameraStateForDeath", 0.7f);
}

// Skips the pin and its 5 s wait. Dead reads briefcaseTakenBy, so that must be set before this
// call.
void LevelManager::MoneyInBank_Completed() { Dead(); }

void LevelManager::changeCameraStateForDeath() { cameraState = GameCameraState::ENEMY_DEATH; }

// The loser is taken by value because the routine outlives Dead's local string; a reference would
// dangle after the wait.
platform::Routine LevelManager::KO(std::string loser) {
    // The first call settles the match; a later one, for instance from a briefcase taken after a
    // pin, ends here.
    if (gameFinished) co_return;
    if (HUD) platform::destroy(HUD);
    cancelInvoke("Clock");
    gameFinished = true;
    playOnce(ApplauseAudio);
    co_await platform::waitSeconds(2.0f);
    if (loser == "player") {
        winner = "PC AI";
    } else if (loser == "enemy") {
        winner = "Player";
    }
    GameConstants::winStatus = GameConstants::WinStatus::KO;
    EndGame("knockOut");
}

// Takes "knockOut" or "timeOut". For a knock-out the caller must have set winner already; for a
// time-out it is worked out here from the round points.
void LevelManager::EndGame(const std::string& type) {
    if (GameObject* sound = GameObject::findWithTag("SoundEffectManager")) {
        sound->sendMessage("stopCrowdSoundBG", {}, platform::MessageOptions::DontRequireReceiver);
        Log::info("End game");
        sound->sendMessage("playCrowdCheeringSound", {}, platform::MessageOptions::DontRequireReceiver);
    } else {
        Log::info("End game");
    }

    // Mean round points; a match without timed-out rounds scores 0, not 0 / 0.
    const auto& pl = GameConstants::plRoundPoints;
    const auto& ai = GameConstants::aiRoundPoints;
    playerPoints = 0.0f;
    aiPoints = 0.0f;
    for (std::size_t i = 0; i < pl.size(); ++i) {
        playerPoints += pl[i];
        if (i < ai.size()) aiPoints += ai[i];
    }
    GameConstants::totalPlayerPoints = pl.empty() ? 0.0f : playerPoints / static_cast<float>(pl.size());
    GameConstants::totalAIPoints = ai.empty() ? 0.0f : aiPoints / static_cast<float>(ai.size());

    // Multiplying first keeps the integer division useful: 3 hits out of 8 give 300 / 8 = 37,
    // whereas 3 / 8 would already be 0. Without any attempts the division is skipped.
    if (playerTotalHits > 0) playerEffectivity = playerSuccessfulHits * 100 / playerTotalHits;
    if (enemyTotalHits > 0) enemyEffectivity = enemySuccessfulHits * 100 / enemyTotalHits;

    const bool timeOut = type == "timeOut";
    // Equal points go to the player.
    if (timeOut) winner = GameConstants::totalPlayerPoints >= GameConstants::totalAIPoints ? "Player" : "PC AI";
    if (type == "knockOut") {
        // The summary reads the winner and matchResults in its Start, and both are written further
        // down, so this depends on Start running after EndGame has returned.
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the knock-out summary")) platform::instantiate(prefabs->KoMatchSummary);
        if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
        isKnockOut = true;
    }
    // Whatever is not exactly "Player" counts as a win for the AI, an empty winner included.
    const bool won = winner == "Player";
    if (won) {
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the victory effect")) platform::instantiate(prefabs->VictoryEffect);
        GameConstants::winner = GameConstants::Winner::PLAYER;
    } else {
        GameConstants::winner = GameConstants::Winner::AI;
    }
    GameConstants::winStatus = timeOut ? GameConstants::WinStatus::POINTS : GameConstants::WinStatus::KO;
    if (timeOut) {
        matchResults = won ? "you win by points" : "you loose by points";
    } else {
        matchResults = won ? "you win by knockout." : "you loose by knockout.";
    }
}

// ---- Slow motion and props ----------------------------------------------------------------

void LevelManager::cameraSlowMotionEffectForEvent(int eventType, bool, bool) {
    // Types from 20 up always slow the game, for 0.7 s with type 23 or a table attack and for 0.9
    // s otherwise. A chair attack is slowed as well, and the remaining types only by chance.
    if (eventType >= 20) {
        platform::Time::setTimeScale(0.45f);
        const bool shortOne = eventType == 23 || eventType == GameConstants::Table_Attack;
        invoke("cameraSlowMotionEffectForEventDidEnd", shortOne ? 0.7f : 0.9f);
    } else if (eventType == GameConstants::Chair_Attack) {
        platform::Time::setTimeScale(0.45f);
        invoke("cameraSlowMotionEffectForEventDidEnd", 0.9f);
    } else if (platform::Random::range(1, 5) == 3) {
        // With the upper bound left out the draw is 1 to 4, so about one hit in four gets the
        // effect.
        platform::Time::setTimeScale(0.45f);
        invoke("cameraSlowMotionEffectForEventDidEnd", 0.7f);
    }
}

// Sets full speed outright instead of restoring an earlier scale.
void LevelManager::cameraSlowMotionEffectForEventDidEnd() { platform::Time::setTimeScale(1.0f); }

// The props stay visible, but as kinematic triggers they neither block anyone nor react to forces.
// Activate_PickupItems undoes both settings.
void LevelManager::Deactivate_PickupItems() {
    for (const auto& prop : pickupItems) {
        if (!prop) continue;
        // Collider and body are looked up separately, so a prop that has just one of them is still
        // handled.
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setTrigger(true);
        if (auto* body = prop->getComponent<platform::Rigidbody>()) body->setKinematic(true);
    }
}

void LevelManager::Activate_PickupItems() {
    for (const auto& prop : pickupItems) {
        if (!prop) continue;
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setTrigger(false);
        if (auto* body = prop->getComponent<platform::Rigidbody>()) body->setKinematic(false);
    }
}

void LevelManager::DeactivateOtherWeapons() {
    for (const auto& prop : pickupItems) {
        // This also switches a matching prop back on if it was inactive, and a prop without
        // children is switched off.
        if (prop) prop->setActive(firstChildNameHas(*prop, "St"));
    }
}

// The opponent's scripts are reached through OpponentHooks, so for him the object only serves as a
// check that he exists. The player's four scripts are switched one by one, and missing ones are
// passed over.
void LevelManager::setWrestlerScripts(const platform::Ref<GameObject>& who, bool isPlayer, bool on) {
    GameObject* g = who.get();
    if (!g) return;
    if (!isPlayer) {
        OpponentHooks::enableScripts(on);
        return;
    }
    if (auto* c = g->getComponent<playerStatus>()) c->setEnabled(on);
    if (auto* c = g->getComponent<playerMovement>()) c->setEnabled(on);
    if (auto* c = g->getComponent<playerAnimation>()) c->setEnabled(on);
    if (auto* c = g->getComponent<playerCombat>()) c->setEnabled(on);
}

void LevelManager::EnablePlayerScripts() { setWrestlerScripts(player, true, true); }
void LevelManager::DisablePlayerScripts() { setWrestlerScripts(player, true, false); }
void LevelManager::EnableEnemyScripts() { setWrestlerScripts(enemy, false, true); }
void LevelManager::DisableEnemyScripts() { setWrestlerScripts(enemy, false, false); }

// ---- Rounds -------------------------------------------------------------------------------

void LevelManager::AddHit(const std::string& character) {
    // Counts an attempt twice: in the static total behind EndGame's percentage and in the member
    // count that TimeOutRound reads. Names other than "player" and "enemy" are ignored.
    if (character == "player") {
        ++playerTotalHits;
        ++plTotalHitsPerRound;
    } else if (character == "enemy") {
        ++enemyTotalHits;
        ++aiTotalHitsPerRound;
    }
}

void LevelManager::AddSuccessfulHit(const std::string& character) {
    // Does not raise the attempts, so a hit that lands needs AddHit too; 3 landed out of 4
    // attempts then give 75 percent.
    if (character == "player") {
        ++playerSuccessfulHits;
        ++plSuccessHitsPerRound;
    } else if (character == "enemy") {
        ++enemySuccessfulHits;
        ++aiSuccessHitsPerRound;
    }
}

platform::Routine LevelManager::StartNewRound() {
    playOnce(PeopleAudio);
    co_await platform::waitSeconds(0.0f);
    // The first tick comes half a second after the start. The code that ends a round or the match
    // cancels this call by the same name.
    invokeRepeating("Clock", 0.5f, 0.5f);
    playOnce(BellAudio);
}

void LevelManager::Clock() {
    // Each tick takes 1 off, and there are two ticks a second, so a count of 60 lasts 30 s of
    // play. While canPlay is false the count stands still and the HUD is hidden.
    if (GameConstants::canPlay) {
        if (HUD) HUD->setActive(true);
        --currentSecond;
    } else if (HUD) {
        HUD->setActive(false);
    }
}

platform::Routine LevelManager::TimeOutRound() {
    // Raised before the wait below, since Update keeps running during it.
    timeOutRunning_ = true;
    // Refilled at once, so that Update finds a positive count when the flag drops again, also
    // after the last round, when no clock follows.
    currentSecond = roundTime();
    if (HUD) HUD->setActive(false);
    cancelInvoke("Clock");
    if (plTotalHitsPerRound > 0) plEffectivityPerRound = plSuccessHitsPerRound * 100 / plTotalHitsPerRound;
    if (aiTotalHitsPerRound > 0) aiEffectivityPerRound = aiSuccessHitsPerRound * 100 / aiTotalHitsPerRound;
    // Points are a twentieth of the remaining life plus one for every two landed hits. Life 70 and
    // 5 hits give 3.5 + 2 = 5.5, as the odd hit is lost in the integer division.
    GameConstants::plRoundPoints.push_back(GameConstants::playerLife / 20.0f + static_cast<float>(plSuccessHitsPerRound / 2));
    GameConstants::aiRoundPoints.push_back(GameConstants::enemyLife / 20.0f + static_cast<float>(aiSuccessHitsPerRound / 2));
    roundUp();
    playOnce(BellAudio);
    co_await platform::waitSeconds(1.0f);
    ++currentRound;
    timeOutRunning_ = false;
    // Tested after the increment, so the round just finished is already counted.
    if (currentRound > roundsPerGame) {
        if (HUD) platform::destroy(HUD);
        EndGame("timeOut");
        // Replaces the POINTS status that EndGame has just set, so this line has to stay after the
        // call.
        GameConstants::winStatus = GameConstants::WinStatus::TIMEOUT;
        co_return;
    }
    // Reached only when another round follows. Update has cleared canPlay, so the restarted clock
    // counts only once that is true again.
    ResetPlayer();
    ResetEnemy();
    startRoutine(StartNewRound());
}

void LevelManager::roundUp() {
    // The camera and both wrestlers enter the break together, before the dialog is created.
    cameraState = GameCameraState::ROUND_BREAK;
    playerCombat::playerCurrentState = playerCombat::playerState::ROUND_BREAK;
    AiScript::enemyCurrentState = AiScript::enemyState::ROUND_BREAK;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the round-break dialog")) platform::instantiate(prefabs->RoundUpScoringMenu);
}

void LevelManager::ResetPlayer() {
    GameObject* g = player.get();
    if (!g) return;
    g->transform()->setPosition(playerInitPosition);
    g->transform()->setRotation(playerInitRotation);
    if (auto* status = g->getComponent<playerStatus>()) {
        status->stamina = 100.0f;
        // The bonus is capped: with a draw of 12, a life of 40 becomes 52 and one of 95 becomes
        // 100.
        status->life = std::min(100.0f, status->life + static_cast<float>(platform::Random::range(10, 20)));
    }
}

void LevelManager::ResetEnemy() {
    GameObject* g = enemy.get();
    if (!g) return;
    g->transform()->setPosition(enemyInitPosition);
    g->transform()->setRotation(enemyInitRotation);
    // The opponent's recovery goes through the hook with a draw from the same range; only his
    // position and rotation are set here.
    OpponentHooks::refresh(static_cast<float>(platform::Random::range(10, 20)));
}

void LevelManager::playOnce(const platform::AudioClipRef& clip) {
    if (!clip) return;
    // The source is added on first use and found again afterwards, so the scene does not have to
    // provide one.
    auto* source = getComponent<platform::AudioSource>();
    if (!source) source = gameObject()->addComponent<platform::AudioSource>();
    source->playOneShot(clip);
}

const platform::MethodTable& LevelManager::methods() const {
    // Built once and shared by all instances. Renaming a method that is called by name means
    // changing its string here and at the invoke, invokeRepeating and cancelInvoke calls.
    static const auto table = platform::MethodTable::of<LevelManager>({
        {"startGame", &LevelManager::startGame},
        {"RunAfterDeath", &LevelManager::RunAfterDeath},
        {"Pin", &LevelManager::Pin},
        {"Dead", &LevelManager::Dead},
        {"MoneyInBank_Completed", &LevelManager::MoneyInBank_Completed},
        {"changeCameraStateForDeath", &LevelManager::changeCameraStateForDeath},
        {"cameraSlowMotionEffectForEventDidEnd", &LevelManager::cameraSlowMotionEffectForEventDidEnd},
        {"Clock", &LevelManager::Clock},
        {"roundUp", &LevelManager::roundUp},
        {"ResetPlayer", &LevelManager::ResetPlayer},
        {"ResetEnemy", &LevelManager::ResetEnemy},
        {"Deactivate_PickupItems", &LevelManager::Deactivate_PickupItems},
        {"Activate_PickupItems", &LevelManager::Activate_PickupItems},
        {"EndGame", &LevelManager::EndGame},
        {"AddHit", &LevelManager::AddHit},
        {"AddSuccessfulHit", &LevelManager::AddSuccessfulHit},
    });
    return table;
}
