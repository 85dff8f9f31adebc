// "MapScene": the level map that the line-up screen's back button loads inside a match.
// Empty until the career modes exist.
#include "content/Content.hpp"
#include "platform/core/SceneManager.hpp"

namespace content {

void registerMapScene() { platform::SceneManager::registerScene(kMapScene, kMapSceneIndex, [] {}); }

} // namespace content
