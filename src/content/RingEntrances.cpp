// The ring-entrance staging of the match scene (the object tagged "EntrancePlayers"): one
// entry per entrance mode with the player's team and the opponents' walking groups, their
// vehicles, the focus points and the entrance camera; the entrance vehicles
// (PrefabsContainer.EntranceCar and EntranceBike) and the entrance state behaviours.
#include <string>

#include "content/Content.hpp"
#include "match/EntranceCamera.hpp"
#include "match/EntranceEnemyInstantiate.hpp"
#include "match/EntranceExtraElements.hpp"
#include "match/EntranceMover.hpp"
#include "match/EntranceSMB.hpp"
#include "match/MenuIdleSMB.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/TweenRotation.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector3;
using Entry = EntranceMover::ModesReferences;

// Where the teams start, outside the ring, walking towards it (their forward axis).
constexpr float kStartZ = -14.0f;

// A vehicle: its own animator (driving on with "Walking") and turning wheels.
GameObject* vehicle(const std::string& name, platform::Transform* parent) {
    GameObject* v = GameObject::create(name, parent);
    v->addComponent<platform::Animator>()->loadController("EntranceVehicle");
    for (int i = 0; i < 2; ++i) {
        GameObject* wheel = GameObject::create("Wheel" + std::to_string(i), v->transform());
        wheel->transform()->setLocalPosition({0.0f, 0.4f, i == 0 ? 1.2f : -1.2f});
        auto* spin = wheel->addComponent<platform::TweenRotation>();
        spin->from = {0.0f, 0.0f, 0.0f};
        spin->to = {360.0f, 0.0f, 0.0f};
        spin->duration = 0.5f;
        spin->style = platform::TweenStyle::Loop;
        spin->setEnabled(false);
    }
    return v;
}

// A focus point for the entrance camera, with the rotation sweep the pull-away uses.
void focusPoint(const char* tag, platform::Transform* parent) {
    GameObject* focus = GameObject::create(tag, parent);
    focus->setTag(tag);
    focus->transform()->setLocalPosition({0.0f, 1.5f, 0.0f});
    auto* sweep = focus->addComponent<platform::TweenRotation>();
    sweep->from = {0.0f, -170.0f, 0.0f};
    sweep->to = {0.0f, 170.0f, 0.0f};
    sweep->duration = 12.0f;
    sweep->style = platform::TweenStyle::PingPong;
    sweep->setEnabled(false);
}

// Two slots side by side, on foot or seated.
std::vector<PlayerInstantiationScript::PlayersTransform> playerSlots(float seatY) {
    return {{{-0.6f, seatY, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, {{0.6f, seatY, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
}
std::vector<EntranceEnemyInstantiate::EnemyTransform> enemySlots(float seatY) {
    return {{{-0.6f, seatY, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, {{0.6f, seatY, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
}

// One entry: the player's group (the entrance spawner) and the opponents' group, each with
// its focus point. Vehicles are added by the caller.
Entry entry(const char* name, Entry::Mode mode, platform::Transform* stage, float x, PlayerInstantiationScript*& players,
            EntranceEnemyInstantiate*& opponents) {
    GameObject* root = GameObject::create(name, stage);
    GameObject* team = GameObject::create("PlayerTeam", root->transform());
    team->setTag("EntrancePlayer");
    team->transform()->setLocalPosition({x, 0.0f, kStartZ});
    players = team->addComponent<PlayerInstantiationScript>();
    players->myPlayers_Transfrom = playerSlots(0.0f);
    focusPoint("EntrancePlayerFocus", team->transform());
    GameObject* enemyTeam = GameObject::create("EnemyTeam", root->transform());
    enemyTeam->transform()->setLocalPosition({-x, 0.0f, kStartZ});
    opponents = enemyTeam->addComponent<EntranceEnemyInstantiate>();
    opponents->enemiesTransforms = enemySlots(0.0f);
    focusPoint("EntranceEnemyFocus", enemyTeam->transform());
    return Entry{root, team, enemyTeam, mode};
}

void buildStaging() {
    GameObject* stage = GameObject::create("EntrancePlayers");
    stage->setTag("EntrancePlayers");
    auto* mover = stage->addComponent<EntranceMover>();
    PlayerInstantiationScript* players = nullptr;
    EntranceEnemyInstantiate* opponents = nullptr;

    mover->modesAndReferences.push_back(entry("Dance", Entry::Mode::Dance, stage->transform(), 2.0f, players, opponents));

    Entry car = entry("Car", Entry::Mode::Car, stage->transform(), 2.0f, players, opponents);
    GameObject* playerCar = vehicle("PlayerCar", car.Player->transform());
    GameObject* enemyCar = vehicle("EnemyCar", car.Enemy->transform());
    players->Car = playerCar;
    players->myPlayers_Transfrom = playerSlots(0.6f);
    opponents->Car = enemyCar;
    opponents->enemiesTransforms = enemySlots(0.6f);
    car.MainObjectOfMode->addComponent<EntranceExtraElements>()->extraElements = {playerCar, enemyCar};
    mover->modesAndReferences.push_back(car);

    // On the bike and the skateboard both teams ride the one vehicle of the entry.
    for (auto [name, mode, ride] : {std::tuple{"Bike", Entry::Mode::Bike, "EntranceBikeRide"},
                                    std::tuple{"Skateboard", Entry::Mode::Skateboard, "EntranceSkateboardRide"}}) {
        Entry e = entry(name, mode, stage->transform(), 0.0f, players, opponents);
        GameObject* shared = vehicle(ride, e.MainObjectOfMode->transform());
        shared->transform()->setLocalPosition({0.0f, 0.0f, kStartZ});
        if (mode == Entry::Mode::Bike) {
            players->Bike = shared;
            opponents->Bike = shared;
        } else {
            players->Skateboard = shared;
            opponents->Skateboard = shared;
        }
        players->myPlayers_Transfrom = playerSlots(0.5f);
        opponents->enemiesTransforms = enemySlots(0.5f);
        e.MainObjectOfMode->addComponent<EntranceExtraElements>()->extraElements = {shared};
        mover->modesAndReferences.push_back(e);
    }

    // The boss entrance of the first tutorial match: the champion waits in the ring.
    GameObject* boss = GameObject::create("Boss", stage->transform());
    GameObject::create("BossFigure", boss->transform())->transform()->setLocalPosition({0.0f, 0.0f, 1.5f});
    mover->modesAndReferences.push_back(Entry{boss, nullptr, nullptr, Entry::Mode::Boss});

    GameObject* camera = GameObject::create("EntranceCamera", stage->transform());
    camera->transform()->setPosition({0.0f, 5.0f, kStartZ - 10.0f});
    camera->addComponent<platform::Camera>();
    camera->addComponent<EntranceCamera>();
}

// A vehicle of the entrance screen with its seats.
void buildPreviewVehicle(GameObject& root) {
    root.addComponent<platform::Animator>()->loadController("EntranceVehicle");
    GameObject::create("Seats", root.transform())->transform()->setLocalPosition({0.0f, 0.6f, 0.0f});
}

} // namespace

void buildEntranceStaging() { buildStaging(); }

void registerRingEntrances() {
    platform::StateMachineBehaviour::registerType<EntranceSMB>("EntranceSMB");
    platform::StateMachineBehaviour::registerType<MenuIdleSMB>("MenuIdleSMB");
    addTemplate("PrefabsContainer/EntranceCar", "EntranceCar", buildPreviewVehicle);
    addTemplate("PrefabsContainer/EntranceBike", "EntranceBike", buildPreviewVehicle);
}

} // namespace content
