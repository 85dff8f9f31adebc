// "MainMenuScene": the menus. The router MenuManager (a root of its own) opens the screen
// named by MenuManager.state; the scene's UI root (tag "UI") carries the background, and the
// header bar stands above every screen.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/CameraAdjustments.hpp"
#include "frontend/EnvironmentCamera.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"

namespace content {
namespace {

using platform::GameObject;

// The scene camera and the combo shop's pose for it, in front of the shop's preview wrestlers
// (scene units); the entrance screen's pose is the first child of "EntranceTarget".
void menuCamera() {
    GameObject* combo = GameObject::create("ComboTarget");
    combo->setTag("ComboTarget");
    combo->transform()->setPosition({0.0f, 1.3f, 1.2f});
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->transform()->setPosition({0.0f, 1.6f, -3.0f});
    camera->transform()->setEulerAngles({6.0f, 0.0f, 0.0f});
    camera->addComponent<CameraAdjustments>();
}

void buildMainMenuScene() {
    GameObject* ui = GameObject::create("UI Root");
    ui->setTag("UI");
    menu::rootPanel(*ui, 0);
    menu::picture("Background", ui->transform(), {}, {1920.0f, 1080.0f}, "MenuBackground");
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/HeaderNew"));
    GameObject::create("MenuManager")->addComponent<MenuManager>();
    // Where the entrance screen shows its previews; child 0 is the camera's pose for them.
    GameObject* entrance = GameObject::create("EntranceTarget");
    entrance->setTag("EntranceTarget");
    entrance->transform()->setPosition({40.0f, 0.0f, 0.0f});
    GameObject* pose = GameObject::create("EntranceCameraPose", entrance->transform());
    pose->transform()->setLocalPosition({1.0f, 1.6f, -6.0f});
    menuCamera();
    // The looks shop's close-up camera and the point it follows (the menu model's head).
    GameObject* head = GameObject::create("LooksCloseUpTarget");
    head->transform()->setPosition({0.0f, 1.6f, 0.0f});
    GameObject* closeUp = GameObject::create("EnvironmentCamera");
    closeUp->transform()->setPosition({0.0f, 1.2f, 6.0f});
    auto* camera = closeUp->addComponent<EnvironmentCamera>();
    camera->target = head->transform();
    camera->distance = 2.5f;
    camera->height = 0.1f;
}

} // namespace

void registerMainMenuScene() {
    platform::SceneManager::registerScene(kMainMenuScene, kMainMenuSceneIndex, buildMainMenuScene);
}

} // namespace content
