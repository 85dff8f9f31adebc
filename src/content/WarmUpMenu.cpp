// The warm-up screen: for now the object that carries the schedule of the fight's start.
#include "content/Content.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"

namespace content {

void registerWarmUpMenu() {
    platform::Resources::add<platform::Template>(
        "PrefabsContainer/WarmUpPlayersMenuPrefab",
        platform::makeTemplate("WarmUpPlayersMenuPrefab",
                               [](platform::GameObject& root) { root.addComponent<WarmUpPlayersMenuManager>(); }));
}

} // namespace content
