/*
 * Creates one opponent model per player slot when the object wakes, but only in the spawner whose
 * parent object carries the name of the current entrance mode. Each model goes through the same
 * path: template index from GameConstants, template from PrefabsContainer, a carrier to hang
 * under, then the stored pose of its slot. EntranceMover later reads the resulting Enemies list to
 * animate the team.
 */
#include "match/EntranceEnemyInstantiate.hpp"

#include <string>

#include "match/EntranceMover.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;
using Mode = GameConstants::EntranceModes;

platform::Ref<EntranceEnemyInstantiate> EntranceEnemyInstantiate::instance;

void EntranceEnemyInstantiate::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&EntranceEnemyInstantiate::resetStatics);
} // namespace

void EntranceEnemyInstantiate::Awake() {
    // This comes before the mode check, so instance can be a spawner that creates no models. Code
    // that needs the staged opponents has to take the spawner from the current entry, as
    // EntranceMover does.
    if (!instance) instance = this;
    const GameObject* parentObject = gameObject()->parentObject();
    const Mode mode = GameConstants::entranceMode;
    if (!parentObject || parentObject->name() != EntranceMover::modeName(mode)) return;
    PrefabsContainer* prefabs = PrefabsContainer::registry("the opponents' entrance models");
    if (!prefabs) return;
    const int count = std::max(0, GameConstants::TotalPlayers);
    // The animators are indexed by slot and start empty, while Enemies only grows when a model is
    // created. With three slots and slot 1 skipped, the last animator is at index 2 but its model
    // is at index 1 of Enemies.
    enemyAnimators.assign(static_cast<std::size_t>(count), nullptr);
    for (int s = 0; s < count; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const int w = GameConstants::GetSelectedEnemy(s);
        // The negative test has to come first, because the cast to an unsigned index would turn -1
        // into a huge number.
        if (w < 0 || w >= static_cast<int>(prefabs->Wrestlers.size()) || !prefabs->Wrestlers[static_cast<std::size_t>(w)]) {
            Log::warning("EntranceEnemyInstantiate: no wrestler template " + std::to_string(w));
            continue;
        }
        // Checked before instantiating, so no model is created that has no pose to take.
        if (slot >= enemiesTransforms.size()) {
            Log::warning("EntranceEnemyInstantiate: no entrance slot " + std::to_string(s));
            continue;
        }
        // The spawner itself is the parent unless the mode has a vehicle and that vehicle is
        // assigned; a ride without one falls back to the spawner.
        platform::Transform* carrier = transform();
        if (mode == Mode::Car && Car) carrier = Car->transform();
        if (mode == Mode::Bike && Bike) carrier = Bike->transform();
        if (mode == Mode::Skateboard && Skateboard) carrier = Skateboard->transform();
        GameObject* model = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(w)], carrier);
        if (auto* a = model->getComponent<platform::Animator>()) {
            a->loadController("EntranceController");
            enemyAnimators[slot] = a;
        }
        model->setName("mixamorig:Hips");
        // The pose is local, so its numbers are relative to the carrier chosen above: the vehicle
        // for a ride, the spawner otherwise.
        const EnemyTransform& pose = enemiesTransforms[slot];
        model->transform()->setLocalPosition(pose.position);
        model->transform()->setLocalEulerAngles(pose.rotation);
        model->transform()->setLocalScale(pose.scale);
        Enemies.emplace_back(model);
        // After the loop this holds the last model created.
        enemy = model;
    }
}
