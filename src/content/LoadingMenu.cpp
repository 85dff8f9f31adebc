// The loading overlay "SubMenus/LoadingMenu" (also PrefabsContainer.LoadingMenu): a full-screen
// cover with the match tip and the fight picture, put up by every scene change made through
// ControllerScript and by the first music player.
#include "content/Content.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/LoadingMenuManager.hpp"

namespace content {
namespace {
constexpr int kOverlayDepth = 100;
} // namespace

void registerLoadingMenu() {
    addTemplate("SubMenus/LoadingMenu", "LoadingMenu", [](platform::GameObject& root) {
        // Over every screen and dialog.
        root.addComponent<platform::Panel>()->setDepth(kOverlayDepth);
        platform::GameObject* tip = platform::GameObject::create("Hints", root.transform());
        auto* label = tip->addComponent<platform::Label>();
        label->setSize({900.0f, 40.0f});
        platform::GameObject* picture = platform::GameObject::create("FightTexture", root.transform());
        auto* sprite = picture->addComponent<platform::Sprite>();
        sprite->setSpriteName("FightTexture");
        sprite->setSize({640.0f, 360.0f});
        auto* overlay = root.addComponent<LoadingMenuManager>();
        overlay->hints = label;
        overlay->fightTexture = picture;
    });
}

} // namespace content
