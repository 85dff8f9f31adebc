/*
 * Builds the dance, car and bike previews once in Start and afterwards only shows, hides and
 * animates them. Each Select method writes its mode to GameConstants::entranceMode at once, so the
 * done button has no choice left to store. All previews hang under the object tagged
 * EntranceTarget; the riders are children of their vehicle, so switching the vehicle on or off
 * covers them. Slots that could not be filled stay null and are skipped everywhere.
 */
#include "match/EntranceMenuManager.hpp"

#include "match/MatchHooks.hpp"
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

namespace {
float danceBlend() { return static_cast<float>(platform::Random::range(0, 2)); }

void setAll(std::vector<platform::Ref<platform::Animator>>& animators, const char* name) {
    for (auto& a : animators) {
        if (a) a->setBool(name, true);
    }
}
} // namespace

void EntranceMenuManager::Start() {
    // Clamped before the cast, since a negative count would become an enormous size.
    const auto count = static_cast<std::size_t>(std::max(0, GameConstants::TotalPlayers));
    // The arrays get their full size here because InitialiseAllMenuItems takes its loop bounds
    // from them; with empty arrays it would create no wrestlers.
    dancePlayers.assign(count, nullptr);
    carPlayers.assign(count, nullptr);
    bikePlayers.assign(count, nullptr);
    dancePlayersAnim.assign(count, nullptr);
    carPlayersAnim.assign(count, nullptr);
    bikePlayersAnim.assign(count, nullptr);
    targetPosition = GameObject::findWithTag("EntranceTarget");
    moveSelector(danceButton);
    audioSource = getComponent<platform::AudioSource>();
    InitialiseAllMenuItems();
    // Both choices run in turn, and the last one decides the opening state: mode Car, car visible,
    // dancers hidden and selector on the car button. The audio source has to be fetched before
    // this, as the car choice plays its sound.
    SelectDancesEntrance();
    SelectCarEntrance();
    for (auto& figure : MenuDancingCharacters) {
        if (!figure) continue;
        if (auto* a = figure->getComponent<platform::Animator>()) a->setBool("PlayerDance", true);
    }
}

// The slot number is used directly as the template index, so slot 2 shows Wrestlers[2]. Callers
// must accept null, which stands for a missing registry or an empty template.
GameObject* EntranceMenuManager::wrestler(std::size_t slot, platform::Transform* parent) {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the entrance previews");
    if (!prefabs) return nullptr;
    if (slot >= prefabs->Wrestlers.size() || !prefabs->Wrestlers[slot]) {
        Log::warning("EntranceMenuManager: no wrestler template " + std::to_string(slot));
        return nullptr;
    }
    GameObject* model = platform::instantiate(prefabs->Wrestlers[slot], parent);
    if (auto* a = model->getComponent<platform::Animator>()) a->loadController("MenuEntrance");
    return model;
}

void EntranceMenuManager::InitialiseAllMenuItems() {
    // Without the target the preview arrays stay filled with nulls. The Select methods check for
    // that, so the buttons still set the entrance mode.
    if (!targetPosition) {
        Log::warning("EntranceMenuManager: no object tagged EntranceTarget: no previews");
        return;
    }
    PrefabsContainer* prefabs = PrefabsContainer::registry("the entrance vehicles");
    platform::Transform* target = targetPosition->transform();
    for (std::size_t i = 0; i < dancePlayers.size(); ++i) {
        GameObject* model = wrestler(i, target);
        if (!model) continue;
        model->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        model->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        model->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        // Replaces the zero position set above and spreads the team sideways: slots 0, 1 and 2
        // stand at x 0, 2 and 4.
        model->transform()->setLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
        dancePlayers[i] = model;
        dancePlayersAnim[i] = model->getComponent<platform::Animator>();
        if (dancePlayersAnim[i]) {
            dancePlayersAnim[i]->setBool("PlayerDance", true);
            dancePlayersAnim[i]->setFloat("BlendValue", danceBlend());
        }
    }
    // The dancers fetch the registry themselves through wrestler; the vehicles below read it
    // directly and need this check.
    if (!prefabs) return;

    // The local values are set after parenting because they are relative to the target; they, not
    // the world position set first, decide where the vehicle ends up.
    auto vehicle = [&](const platform::TemplateRef& tmpl, const platform::Vector3& angles) {
        GameObject* v = platform::instantiate(tmpl);
        v->transform()->setPosition(target->position());
        v->transform()->setParent(target);
        v->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        v->transform()->setLocalEulerAngles(angles);
        v->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        return v;
    };
    // Fills one model and one animator per slot, both at the same index. A slot without a stored
    // pose still gets its rider, who keeps the placement that instantiating gave.
    auto riders = [&](GameObject* on, const std::vector<PlayersTransform>& poses, std::vector<platform::Ref<GameObject>>& models,
                      std::vector<platform::Ref<platform::Animator>>& animators, const char* parameter) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            GameObject* model = wrestler(i, on->transform());
            if (!model) continue;
            models[i] = model;
            animators[i] = model->getComponent<platform::Animator>();
            if (animators[i]) animators[i]->setBool(parameter, true);
            if (i < poses.size()) {
                model->transform()->setLocalPosition(poses[i].position);
                model->transform()->setLocalEulerAngles(poses[i].rotation);
                model->transform()->setLocalScale(poses[i].scale);
            } else {
                Log::warning("EntranceMenuManager: no rider pose " + std::to_string(i));
            }
        }
    };
    car = vehicle(prefabs->EntranceCar, {0.0f, 90.0f, 0.0f});
    riders(car.get(), carPlayersTransform, carPlayers, carPlayersAnim, "PlayerCar");
    bike = vehicle(prefabs->EntranceBike, {0.0f, 0.0f, 0.0f});
    riders(bike.get(), bikePlayersTransform, bikePlayers, bikePlayersAnim, "PlayerBike");
}

// Does nothing if either the selector or the button is unassigned, so the selector keeps its last
// place.
void EntranceMenuManager::moveSelector(const platform::Ref<GameObject>& onto) {
    if (selector && onto) selector->transform()->setPosition(onto->transform()->position());
}

// Dancers are switched one by one because their parent also holds the vehicles; hiding the parent
// would hide every preview.
void EntranceMenuManager::showDancers(bool on) {
    for (auto& g : dancePlayers) {
        if (g) g->setActive(on);
    }
}

void EntranceMenuManager::SelectDancesEntrance() {
    GameConstants::entranceMode = GameConstants::EntranceModes::Dance;
    showDancers(true);
    for (auto& a : dancePlayersAnim) {
        if (!a) continue;
        a->setBool("PlayerDance", true);
        // A new value is drawn for each dancer, so choosing the dance again can change how they
        // dance.
        a->setFloat("BlendValue", danceBlend());
    }
    if (car) car->setActive(false);
    if (bike) bike->setActive(false);
    moveSelector(danceButton);
}

// Unlike the dance choice this also plays a sound, which is why opening the screen, where Start
// calls it, is audible when an audio source is present.
void EntranceMenuManager::SelectCarEntrance() {
    GameConstants::entranceMode = GameConstants::EntranceModes::Car;
    if (car) car->setActive(true);
    if (bike) bike->setActive(false);
    showDancers(false);
    setAll(carPlayersAnim, "PlayerCar");
    if (audioSource) audioSource->playOneShot(carSound);
    moveSelector(carButton);
}

void EntranceMenuManager::SelectBikeEntrance() {
    GameConstants::entranceMode = GameConstants::EntranceModes::Bike;
    if (car) car->setActive(false);
    if (bike) bike->setActive(true);
    showDancers(false);
    setAll(bikePlayersAnim, "PlayerBike");
    if (audioSource) audioSource->playOneShot(bikeSound);
    moveSelector(bikeButton);
}

// The riders need no loop of their own: they are children of the car and the bike and go with
// them.
void EntranceMenuManager::DestroyAllObjects() {
    for (auto& g : dancePlayers) {
        if (g) platform::destroy(g);
    }
    if (car) platform::destroy(car);
    if (bike) platform::destroy(bike);
}

// Leads to the versus menu when the screen was opened from the combo selection, otherwise to the
// main menu; only the second way destroys the previews here.
void EntranceMenuManager::DoneButton() {
    ScreenHandover::playClick();
    // The menu camera glides back from the entrance view; it does not start there.
    MatchHooks::menuCameraGlidesBack();
    PrefabsContainer* prefabs = PrefabsContainer::registry("the entrance screen's done button");
    if (MatchHooks::menuSubState() == MenuStates::SubMenuState::COMBO_SELECTION) {
        // Set before the versus menu is created, so anything that runs on its creation already
        // sees the new state.
        MatchHooks::setMenuState(MenuStates::MenuState::VERSUS_MENU);
        if (prefabs) platform::instantiate(prefabs->VersusMenuPrefab);
    } else {
        if (prefabs) platform::instantiate(prefabs->MainMenuPrefab);
        DestroyAllObjects();
    }
    // Removes the whole hierarchy this screen sits in, not just this object, and therefore comes
    // last.
    platform::destroy(transform()->root()->gameObject());
}

const platform::MethodTable& EntranceMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<EntranceMenuManager>({
        {"SelectDancesEntrance", &EntranceMenuManager::SelectDancesEntrance},
        {"SelectCarEntrance", &EntranceMenuManager::SelectCarEntrance},
        {"SelectBikeEntrance", &EntranceMenuManager::SelectBikeEntrance},
        {"DoneButton", &EntranceMenuManager::DoneButton},
    });
    return table;
}
