// "Victory Scene": the tournament victory. Empty until the tournament modes exist.
#include "content/Content.hpp"
#include "platform/core/SceneManager.hpp"

namespace content {

void registerVictoryScene() { platform::SceneManager::registerScene(kVictoryScene, kVictorySceneIndex, [] {}); }

} // namespace content
