/*
 * Stages the ring entrance as a chain of delayed calls. Awake picks the entry of the current mode,
 * Start collects the player team's animators and schedules AnimatePlayer, which in turn schedules
 * ChangePlayerState; AnimateEnemy and ChangeEnemyState repeat the pattern for the opponents. The
 * Animate steps set the pose and remember the vehicle, the Change steps start the walk and set one
 * of two flags, and Update moves the team whose flag is set. AnimateEnemy is not scheduled here
 * and has to be called from outside.
 */
#include "match/EntranceMover.hpp"

#include "match/EntranceCamera.hpp"
#include "match/EntranceEnemyInstantiate.hpp"
#include "match/EntranceExtraElements.hpp"
#include "match/HUDMenu.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/TweenRotation.hpp"

using platform::Animator;
using platform::GameObject;
using platform::Log;
using Mode = GameConstants::EntranceModes;

platform::Ref<EntranceMover> EntranceMover::instance;

void EntranceMover::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&EntranceMover::resetStatics);

// Empty slots are normal: the arrays have one slot per player, whether or not a model was found
// for it.
void setBoolOn(std::vector<platform::Ref<Animator>>& animators, const std::string& name, bool value) {
    for (auto& a : animators) {
        if (a) a->setBool(name, value);
    }
}

platform::Ref<Animator> animatorOf(GameObject* g) { return g ? g->getComponent<Animator>() : nullptr; }

// Starts a vehicle: its animator drives on and every rotation tween below it (the wheels) runs.
void startVehicle(GameObject* vehicle, Animator* animator) {
    // The two halves are independent: a vehicle without an animator still gets its tweens started.
    if (animator) animator->setBool("Walking", true);
    if (!vehicle) return;
    for (auto* tween : vehicle->getComponentsInChildren<platform::TweenRotation>(true)) tween->setEnabled(true);
}
} // namespace

// These strings are compared, not just shown: AssignNecessaryVariables matches them against the
// entries' names, and EntranceEnemyInstantiate against its parent object's name. Changing one here
// breaks both matches.
const char* EntranceMover::modeName(Mode mode) {
    switch (mode) {
    case Mode::Dance: return "Dance";
    case Mode::Car: return "Car";
    case Mode::Bike: return "Bike";
    case Mode::Skateboard: return "Skateboard";
    case Mode::Boss: return "Boss";
    case Mode::None: return "None";
    }
    return "None";
}

const char* EntranceMover::modeName(ModesReferences::Mode mode) {
    switch (mode) {
    case ModesReferences::Mode::Dance: return "Dance";
    case ModesReferences::Mode::Car: return "Car";
    case ModesReferences::Mode::Bike: return "Bike";
    case ModesReferences::Mode::Skateboard: return "Skateboard";
    case ModesReferences::Mode::Boss: return "Boss";
    }
    // An empty string, unlike the "None" of the other overload, equals no mode name, so an entry
    // with an unknown value is never taken as the current one.
    return "";
}

// Shows the entry of the current mode and hides the others. If several entries share the mode, the
// last one supplies the references. With no match currentModeIndex is left as it was, -1 by
// default, and vehicle then returns null.
void EntranceMover::AssignNecessaryVariables() {
    if (!instance) instance = this;
    const std::string current = modeName(GameConstants::entranceMode);
    for (std::size_t i = 0; i < modesAndReferences.size(); ++i) {
        ModesReferences& entry = modesAndReferences[i];
        // The two mode enums are separate types, so they are matched by name rather than by
        // number.
        const bool isCurrent = current == modeName(entry.eMode);
        if (entry.MainObjectOfMode) entry.MainObjectOfMode->setActive(isCurrent);
        if (!isCurrent) continue;
        currentModeIndex = static_cast<int>(i);
        player = entry.Player;
        enemy = entry.Enemy;
        if (entry.MainObjectOfMode) {
            playerInstantiationScript = entry.MainObjectOfMode->getComponentInChildren<PlayerInstantiationScript>(true);
            entranceEnemyInstantiateScript = entry.MainObjectOfMode->getComponentInChildren<EntranceEnemyInstantiate>(true);
        }
    }
}

void EntranceMover::Start() {
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) {
        Log::info("This is Tutorial mode");
        if (GameConstants::MapLevelNo <= 1) {
            if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
            // In the first tutorial level nothing is staged: the animator arrays are not sized and
            // AnimatePlayer is never scheduled from here. Later tutorial levels go on like other
            // modes.
            return;
        }
    }
    startMovePlayer = false;
    startMoveEnemy = false;
    const auto count = static_cast<std::size_t>(std::max(0, GameConstants::TotalPlayers));
    playerAnim.assign(count, nullptr);
    enemyAnim.assign(count, nullptr);
    if (!player || !enemy) {
        // No entry for this entrance mode: nothing is staged, the warm-up runs on.
        Log::warning(std::string("EntranceMover: no entrance entry for the mode ") + modeName(GameConstants::entranceMode));
        return;
    }
    // A spawner tagged EntrancePlayer replaces the one found in Awake; if there is none, the
    // earlier one stays in use.
    for (auto* spawner : getComponentsInChildren<PlayerInstantiationScript>()) {
        if (spawner->compareTag("EntrancePlayer")) {
            playerInstantiationScript = spawner;
            break;
        }
    }
    player->setActive(true);
    enemy->setActive(false);
    if (PlayerInstantiationScript* spawner = playerInstantiationScript.get()) {
        // Bounded by both sizes: with three players and two spawned animators, slot 2 stays empty.
        for (std::size_t i = 0; i < count && i < spawner->anim.size(); ++i) playerAnim[i] = spawner->anim[i];
    }
    // AnimatePlayer then waits another 6.4 before the walk, so the team sets off about 6.5 after
    // Start.
    invoke("AnimatePlayer", 0.1f);
}

void EntranceMover::Update() {
    // Scaled by the frame time, so the walk is equally fast at any frame rate: at speed 2 a frame
    // of 0.02 moves the team 0.04.
    const float step = speed * platform::Time::deltaTime();
    // The player's flag takes precedence; the opponents move only while it is off.
    if (startMovePlayer) {
        if (player) player->transform()->translate(platform::vec3::forward * step);
    } else if (startMoveEnemy) {
        if (enemy) enemy->transform()->translate(platform::vec3::forward * step);
    }
}

GameObject* EntranceMover::vehicle(std::size_t element) const {
    // Has to precede the cast below, which would turn -1 into an index far outside the list.
    if (currentModeIndex < 0) return nullptr;
    const ModesReferences& entry = modesAndReferences[static_cast<std::size_t>(currentModeIndex)];
    if (!entry.MainObjectOfMode) return nullptr;
    const auto* extras = entry.MainObjectOfMode->getComponent<EntranceExtraElements>();
    if (!extras) {
        Log::warning("EntranceMover: the entry " + entry.MainObjectOfMode->name() + " lists no vehicles");
        return nullptr;
    }
    return extras->element(element);
}

// Gives each animator its own random whole number from minActionBlend up to and including highest;
// the + 1 is there because the draw leaves out its upper bound. randomBlend keeps only the last
// number drawn.
void EntranceMover::drawBlends(std::vector<platform::Ref<Animator>>& animators, int highest) {
    for (auto& a : animators) {
        if (!a) continue;
        randomBlend = platform::Random::range(minActionBlend, highest + 1);
        a->setFloat("BlendValue", static_cast<float>(randomBlend));
    }
}

void EntranceMover::AnimatePlayersFor(const std::string& mode) { setBoolOn(playerAnim, "Player" + mode, true); }
// The opponents use the same parameter names as the player's team: mode "Car" sets "PlayerCar" on
// both sides.
void EntranceMover::AnimateEnemiesFor(const std::string& mode) { setBoolOn(enemyAnim, "Player" + mode, true); }

// Vehicle and animator are stored here because ChangeStateOfExtraElements starts them later from
// these fields. Modes without a case, Boss and None among them, are staged as a dance.
void EntranceMover::AnimatePlayer() {
    const Mode mode = GameConstants::entranceMode;
    switch (mode) {
    case Mode::Car:
        AnimatePlayersFor("Car");
        carModel = vehicle(0);
        carAnimator = animatorOf(carModel.get());
        break;
    case Mode::Bike:
        AnimatePlayersFor("Bike");
        bikeModel = vehicle(0);
        bikeAnimator = animatorOf(bikeModel.get());
        break;
    case Mode::Skateboard:
        AnimatePlayersFor("Skateboard");
        skateboardModel = vehicle(0);
        skateboardAnimator = animatorOf(skateboardModel.get());
        break;
    default: AnimatePlayersFor("Dance"); break;
    }
    minActionBlend = 0;
    maxActionBlend = 6;
    // This draw goes up to 6, whereas the later ones stop at 5. The lower bound has to be set
    // before it, since drawBlends reads minActionBlend.
    drawBlends(playerAnim, maxActionBlend);
    invoke("ChangePlayerState", 6.4f);
}

void EntranceMover::ChangeStateOfExtraElements() {
    switch (GameConstants::entranceMode) {
    case Mode::Car:
        startVehicle(carModel.get(), carAnimator.get());
        // The increase is lasting: speed goes from its default 2 to 3, and because both teams
        // share the field the opponents ride in at 3 as well.
        speed += 1.0f;
        break;
    case Mode::Bike:
        startVehicle(bikeModel.get(), bikeAnimator.get());
        speed += 1.0f;
        break;
    default: break;
    }
}

// The team begins to move only now, together with its walking animation; until then it performs on
// the spot.
void EntranceMover::ChangePlayerState() {
    setBoolOn(playerAnim, "Walking", true);
    drawBlends(playerAnim, 5);
    ChangeStateOfExtraElements();
    startMovePlayer = true;
    startMoveEnemy = false;
}

void EntranceMover::AnimateEnemy() {
    // The opponents of the entry that is staged (its own spawner, not the first one created).
    const auto count = static_cast<std::size_t>(std::max(0, GameConstants::TotalPlayers));
    // Refilled at this point from the spawner's current list, so opponents created after Start are
    // included. Slots beyond the list stay empty.
    enemyAnim.assign(count, nullptr);
    if (EntranceEnemyInstantiate* spawner = entranceEnemyInstantiateScript.get()) {
        for (std::size_t i = 0; i < count && i < spawner->Enemies.size(); ++i) enemyAnim[i] = animatorOf(spawner->Enemies[i].get());
    }
    if (!player || !enemy) {
        Log::warning("EntranceMover: no opponents' entrance to stage");
        return;
    }
    // Only one team is visible at a time; the player's side is hidden before the opponents appear.
    player->setActive(false);
    enemy->setActive(true);
    switch (GameConstants::entranceMode) {
    case Mode::Car:
        AnimateEnemiesFor("Car");
        carModelEnemy = vehicle(1);
        carAnimatorEnemy = animatorOf(carModelEnemy.get());
        break;
    case Mode::Bike:
        AnimateEnemiesFor("Bike");
        bikeModelEnemy = vehicle(0);
        bikeAnimatorEnemy = animatorOf(bikeModelEnemy.get());
        break;
    case Mode::Skateboard:
        AnimateEnemiesFor("Skateboard");
        skateboardModelEnemy = vehicle(0);
        skateboardAnimatorEnemy = animatorOf(skateboardModelEnemy.get());
        break;
    default: AnimateEnemiesFor("Dance"); break;
    }
    minActionBlend = 0;
    maxActionBlend = 6;
    drawBlends(enemyAnim, 5);
    invoke("ChangeEnemyState", 6.4f);
}

// Leaves speed alone, unlike the player's counterpart: the increase made there still applies, and
// a second one would bring the opponents to 4.
void EntranceMover::Enemy_ChangeStateOfExtraElements() {
    switch (GameConstants::entranceMode) {
    case Mode::Car: startVehicle(carModelEnemy.get(), carAnimatorEnemy.get()); break;
    case Mode::Bike: startVehicle(bikeModelEnemy.get(), bikeAnimatorEnemy.get()); break;
    case Mode::Skateboard:
        if (skateboardAnimatorEnemy) skateboardAnimatorEnemy->setBool("Walking", true);
        break;
    default: break;
    }
}

void EntranceMover::ChangeEnemyState() {
    setBoolOn(enemyAnim, "Walking", true);
    drawBlends(enemyAnim, 5);
    Enemy_ChangeStateOfExtraElements();
    // Must be cleared, not just left behind: Update tests this flag first, and while it is true
    // the opponents would not move.
    startMovePlayer = false;
    startMoveEnemy = true;
    // Makes the camera look up the opponents' focus and apply its pull-away rotation to that one;
    // which focus it follows still depends on LevelManager::cameraState.
    if (EntranceCamera* camera = EntranceCamera::instance.get()) camera->isEnemyActive = true;
}

const platform::MethodTable& EntranceMover::methods() const {
    // The strings passed to invoke in this class are these names, so a renamed step has to be
    // changed in both places.
    static const auto table = platform::MethodTable::of<EntranceMover>({
        {"AnimatePlayer", &EntranceMover::AnimatePlayer},
        {"ChangePlayerState", &EntranceMover::ChangePlayerState},
        {"AnimateEnemy", &EntranceMover::AnimateEnemy},
        {"ChangeEnemyState", &EntranceMover::ChangeEnemyState},
    });
    return table;
}
