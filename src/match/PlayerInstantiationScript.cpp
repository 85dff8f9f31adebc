/*
 * Awake reads its object's tag once and sends each selected wrestler number to one of four
 * builders, which all use spawn for the template lookup, the pose and the Players list. The
 * builders then add what their scene needs: rig points and shared lists for the fighters, an
 * animator controller for the others. Wrestler numbers start at 1 and the template list at 0, so
 * the builders pass wrestler - 1. A failed spawn adds nothing to Players, so an index there counts
 * built models, while anim is indexed by slot.
 */
#include "match/PlayerInstantiationScript.hpp"

#include "match/LevelManager.hpp"
#include "wrestlers/BoneScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<PlayerInstantiationScript> PlayerInstantiationScript::Share;

void PlayerInstantiationScript::resetStatics() { Share.reset(); }

namespace {
// Initialising this constant is what registers the reset; the value itself is not read here.
const bool registered = platform::Statics::add(&PlayerInstantiationScript::resetStatics);

// The strings must equal the names of the entrance parent objects, since
// InstantiateEntrancePlayers compares the two.
const char* entranceModeName(GameConstants::EntranceModes mode) {
    switch (mode) {
    case GameConstants::EntranceModes::Dance: return "Dance";
    case GameConstants::EntranceModes::Car: return "Car";
    case GameConstants::EntranceModes::Bike: return "Bike";
    case GameConstants::EntranceModes::Skateboard: return "Skateboard";
    case GameConstants::EntranceModes::Boss: return "Boss";
    case GameConstants::EntranceModes::None: return "None";
    }
    return "";
}

void attachBones(GameObject& model) {
    // The camera focus point and the weapon grip of the model (the rig points).
    BoneScript::AttachBonesToPlayer(model.transform());
}
} // namespace

void PlayerInstantiationScript::Awake() {
    Share = this;
    // A negative total becomes 0 here; cast to size_t unclamped, it would ask anim for a huge
    // size.
    const int count = std::max(0, GameConstants::TotalPlayers);
    anim.assign(static_cast<std::size_t>(count), nullptr);
    const std::string& tag = gameObject()->tag();
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const int w = GameConstants::GetSelectedPlayer(k);
        const auto slot = static_cast<std::size_t>(k);
        if (tag == "MyPlayer") {
            // The call stands left of || so that it runs for every slot; with any first, building
            // would stop after the first success.
            any = InstantiateMyPlayers(slot, w, k) || any;
        } else if (tag == "EntrancePlayer") {
            InstantiateEntrancePlayers(slot, w, k);
        } else if (tag == "SubstitutePlayer") {
            any = InstantiateSecondaryPlayers(slot, w, k) || any;
        } else {
            InstantiateMenuPlayers(slot, w);
        }
    }
    // Every fighter is built now, but only the first stays active: of three, Players[1] and
    // Players[2] are hidden until needed.
    if (tag == "MyPlayer") {
        for (std::size_t i = 1; i < Players.size(); ++i) {
            if (Players[i]) Players[i]->setActive(false);
        }
    } else if (tag == "SubstitutePlayer" && any && !Players.empty() && Players[0]) {
        // The bench is built from the same selection as the fighters, so its first model doubles
        // the fighter left active and is the one to hide.
        Players[0]->setActive(false);
    }
}

// All checks come before instantiate, so a null return leaves no stray object and an unchanged
// Players list.
GameObject* PlayerInstantiationScript::spawn(std::size_t slot, int templateIndex, platform::Transform* parent) {
    PrefabsContainer* prefabs = PrefabsContainer::registry("a wrestler model");
    if (!prefabs) return nullptr;
    // Wrestler number 0 arrives as -1 and is refused here, before a cast to size_t would turn it
    // into a huge index.
    if (templateIndex < 0 || templateIndex >= static_cast<int>(prefabs->Wrestlers.size()) || !prefabs->Wrestlers[static_cast<std::size_t>(templateIndex)]) {
        Log::warning("PlayerInstantiationScript: no wrestler template " + std::to_string(templateIndex));
        return nullptr;
    }
    if (slot >= myPlayers_Transfrom.size()) {
        Log::warning("PlayerInstantiationScript: no spawn slot " + std::to_string(slot));
        return nullptr;
    }
    GameObject* model = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(templateIndex)], parent);
    const PlayersTransform& pose = myPlayers_Transfrom[slot];
    // The pose is local, so the same slot lands elsewhere when the parent is a vehicle instead of
    // this object.
    model->transform()->setLocalPosition(pose.position);
    model->transform()->setLocalEulerAngles(pose.rotation);
    model->transform()->setLocalScale(pose.scale);
    go = model;
    Players.emplace_back(model);
    return model;
}

bool PlayerInstantiationScript::InstantiateMyPlayers(std::size_t slot, int wrestler, int) {
    selectedPlayer = wrestler;
    GameObject* model = spawn(slot, wrestler - 1, transform());
    if (!model) return false;
    attachBones(*model);
    if (!gameObject()->compareTag("EntrancePlayer")) {
        // The list is handed over again after each model because it has just grown: with three
        // fighters the receivers get one, two, then three entries.
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->Players = Players;
        GameConstants::Players = Players;
    }
    return true;
}

bool PlayerInstantiationScript::InstantiateSecondaryPlayers(std::size_t slot, int wrestler, int slotNumber) {
    selectedPlayer = wrestler;
    GameObject* model = spawn(slot, wrestler - 1, transform());
    if (!model) return false;
    if (auto* a = model->getComponent<platform::Animator>()) a->loadController("Wrestler_AnimatorController");
    // The clamp keeps the index inside the three names: with the default names slots 0 and 1 both
    // give "P1", and slot 2 or above gives "P2".
    model->setName(SubPlayers_Names[static_cast<std::size_t>(std::clamp(slotNumber, 0, 2))]);
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        lm->Player_Substitutes = Players;
    } else {
        Log::info("PlayerInstantiationScript: no match driver for the bench");
    }
    return true;
}

bool PlayerInstantiationScript::InstantiateEntrancePlayers(std::size_t slot, int wrestler, int) {
    GameObject* parentObject = gameObject()->parentObject();
    const auto mode = GameConstants::entranceMode;
    // Only a spawner whose parent is named after the current mode builds anything; under another
    // parent, or none, it returns before touching selectedPlayer.
    if (!parentObject || parentObject->name() != entranceModeName(mode)) return false;
    platform::Transform* parent = transform();
    // Hanging the model on the vehicle makes it move along; when the vehicle reference is empty,
    // the model stays under this object.
    if (mode == GameConstants::EntranceModes::Car && Car) parent = Car->transform();
    if (mode == GameConstants::EntranceModes::Bike && Bike) parent = Bike->transform();
    if (mode == GameConstants::EntranceModes::Skateboard && Skateboard) parent = Skateboard->transform();
    selectedPlayer = wrestler;
    GameObject* model = spawn(slot, wrestler - 1, parent);
    if (!model) return false;
    if (auto* a = model->getComponent<platform::Animator>()) {
        a->loadController("EntranceController");
        // Awake sizes anim to the player count, so a slot beyond that is built but its animator is
        // not kept.
        if (slot < anim.size()) anim[slot] = a;
    }
    return true;
}

bool PlayerInstantiationScript::InstantiateMenuPlayers(std::size_t slot, int wrestler) {
    selectedPlayer = wrestler;
    GameObject* model = spawn(slot, wrestler - 1, transform());
    if (!model) return false;
    if (auto* a = model->getComponent<platform::Animator>()) a->loadController("MenuEntrance");
    return true;
}

// Moves the built models to their line-up poses in world space, unlike the local poses of spawn,
// and leaves their scale alone. The smallest of the three counts limits the loop: three models
// with two poses move only the first two.
void PlayerInstantiationScript::setPlayerForLineUp() {
    const std::size_t count = std::min({Players.size(), myPlayersPlayersLineUpMenu_Transfrom.size(),
                                        static_cast<std::size_t>(std::max(0, GameConstants::TotalPlayers))});
    for (std::size_t k = 0; k < count; ++k) {
        if (!Players[k]) continue;
        Players[k]->transform()->setPosition(myPlayersPlayersLineUpMenu_Transfrom[k].position);
        Players[k]->transform()->setEulerAngles(myPlayersPlayersLineUpMenu_Transfrom[k].rotation);
    }
}

// Depth-first search that tests a node before its children, so with duplicate names the first one
// met on that path wins. A null start or no match gives null.
platform::Transform* PlayerInstantiationScript::SearchHierarchyForBone(platform::Transform* current, const std::string& name) {
    if (!current) return nullptr;
    if (current->gameObject()->name() == name) return current;
    for (platform::Transform* child : current->children()) {
        if (platform::Transform* found = SearchHierarchyForBone(child, name)) return found;
    }
    return nullptr;
}
