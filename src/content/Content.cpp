#include "content/Content.hpp"

#include "platform/core/SceneManager.hpp"

namespace content {

void registerAll() {
    // The start-up scene; it holds the game's persistent objects once they exist.
    platform::SceneManager::registerScene(kBootScene, 0, [] {});
}

} // namespace content
