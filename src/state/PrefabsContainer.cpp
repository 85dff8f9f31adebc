#include "state/PrefabsContainer.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Statics.hpp"
#include "state/StateHooks.hpp"

platform::Ref<PrefabsContainer> PrefabsContainer::instance;

void PrefabsContainer::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&PrefabsContainer::resetStatics);

// The build index the boot scene hands over to: the menu scene.
constexpr int kFirstScene = 2;

// The menu router's screens that have a menu figure (MenuManager.state values).
constexpr int kMainMenuState = 0;
constexpr int kVersusMenuState = 5;
constexpr int kManagerState = 9;
} // namespace

PrefabsContainer* PrefabsContainer::registry(const std::string& skipped) {
    if (PrefabsContainer* prefabs = instance.get()) {
        return prefabs;
    }
    platform::Log::error("There is no PrefabsContainer (the boot scene did not run): " + skipped + " skipped");
    return nullptr;
}

platform::TemplateRef PrefabsContainer::unassigned(const std::string& field) {
    return platform::makeTemplate(field, [field](platform::GameObject&) {
        platform::Log::warning("PrefabsContainer." + field + " has no template yet: an empty object stands in");
    });
}

void PrefabsContainer::Awake() {
    if (!instance) {
        instance = this;
    }
}

void PrefabsContainer::Start() {
    platform::dontDestroyOnLoad(gameObject());
    platform::SceneManager::loadScene(kFirstScene);
}

void PrefabsContainer::ChangeScene() { platform::SceneManager::loadScene(kFirstScene); }

void PrefabsContainer::instantiateMenuPlayers() {
    // The figure a screen hid (the combo shop hides the main menu's) is the same figure: it
    // goes too, or every visit of that screen would leave one more behind.
    std::vector<platform::GameObject*> figures;
    for (const auto& object : platform::GameObject::allObjects()) {
        if (object->life()->alive && !object->isMarkedForDestroy() && object->tag() == "MenuPlayer") {
            figures.push_back(object.get());
        }
    }
    for (platform::GameObject* figure : figures) platform::destroy(figure);
    std::size_t entry = 0;
    switch (StateHooks::menuState()) {
    case kMainMenuState: entry = 0; break;
    case kVersusMenuState: entry = 1; break;
    case kManagerState: entry = 2; break;
    default: return;
    }
    if (entry >= mainPlayerPrefab.size()) {
        platform::Log::error("PrefabsContainer.mainPlayerPrefab has no entry " + std::to_string(entry));
        return;
    }
    platform::instantiate(mainPlayerPrefab[entry]);
}

const platform::MethodTable& PrefabsContainer::methods() const {
    static const auto table = platform::MethodTable::of<PrefabsContainer>({
        {"ChangeScene", &PrefabsContainer::ChangeScene},
        {"instantiateMenuPlayers", &PrefabsContainer::instantiateMenuPlayers},
    });
    return table;
}
