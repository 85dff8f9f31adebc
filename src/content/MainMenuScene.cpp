// "MainMenuScene": every menu of the game. Empty until the front end's screens exist.
#include "content/Content.hpp"
#include "platform/core/SceneManager.hpp"

namespace content {

void registerMainMenuScene() { platform::SceneManager::registerScene(kMainMenuScene, kMainMenuSceneIndex, [] {}); }

} // namespace content
