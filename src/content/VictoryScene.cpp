// "Victory Scene": the celebration after the sudden-death ladder's eighth win or a won
// world-cup final. Its UI root (tag "UI") carries the background, the title and the
// celebration component, which opens the tournament's final dialog; back returns to the
// menu scene.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/PlayerCelebrationMenuListener.hpp"
#include "platform/core/SceneManager.hpp"

namespace content {
namespace {

using platform::GameObject;

void buildVictoryScene() {
    GameObject* ui = GameObject::create("UI Root");
    ui->setTag("UI");
    menu::rootPanel(*ui, 0);
    menu::picture("Background", ui->transform(), {}, {1920.0f, 1080.0f}, "VictoryBackground");
    menu::label("Title", ui->transform(), {0.0f, 400.0f}, {900.0f, 100.0f}, "CHAMPION");
    auto* celebration = menu::node("Celebration", ui->transform())->addComponent<PlayerCelebrationMenuListener>();
    menu::captioned(menu::button("BackButton", ui->transform(), {-840.0f, 420.0f}, {110.0f, 110.0f}, celebration, "backButtonClicked"),
                    "Back");
}

} // namespace

void registerVictoryScene() { platform::SceneManager::registerScene(kVictoryScene, kVictorySceneIndex, buildVictoryScene); }

} // namespace content
