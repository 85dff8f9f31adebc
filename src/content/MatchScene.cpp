// "Wrestling_Match": the match. Empty until the match flow exists.
#include "content/Content.hpp"
#include "platform/core/SceneManager.hpp"

namespace content {

void registerMatchScene() { platform::SceneManager::registerScene(kMatchScene, kMatchSceneIndex, [] {}); }

} // namespace content
