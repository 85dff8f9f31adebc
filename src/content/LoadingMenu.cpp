// The loading overlay "SubMenus/LoadingMenu" (also PrefabsContainer.LoadingMenu): a full-screen
// cover with the match tip and the fight picture, put up by every scene change made through
// ControllerScript and by the first music player.
#include "content/Content.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "state/LoadingMenuManager.hpp"

namespace content {

void registerLoadingMenu() {
    platform::Resources::add<platform::Template>(
        "SubMenus/LoadingMenu", platform::makeTemplate("LoadingMenu", [](platform::GameObject& root) {
            platform::GameObject::create("Hints", root.transform());
            platform::GameObject* picture = platform::GameObject::create("FightTexture", root.transform());
            auto* overlay = root.addComponent<LoadingMenuManager>();
            overlay->fightTexture = picture;
        }));
}

} // namespace content
