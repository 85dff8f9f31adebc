/*
 * Keeps the list of known scenes and carries out one load at a time. A request only stores the
 * scene and its operation; the switch happens later in processPending, which the engine has to
 * call repeatedly. There the old roots go, the active name and index change, the new scene is
 * built, and the listeners hear of it last.
 */
#include "platform/core/SceneManager.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace platform {

std::vector<SceneManager::SceneInfo>& SceneManager::registry() {
    static std::vector<SceneInfo> list;
    return list;
}

void SceneManager::registerScene(std::string name, int buildIndex, Builder builder) {
    auto& list = registry();
    // A new scene replaces whatever shares its name or its index. With A at 1 and B at 2
    // registered, adding B at 1 removes both. This must run before name is moved from below.
    std::erase_if(list, [&](const SceneInfo& s) { return s.name == name || s.buildIndex == buildIndex; });
    list.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::hasScene(std::string_view name) { return findScene(name) != nullptr; }

const SceneManager::SceneInfo* SceneManager::findScene(std::string_view name) {
    for (const auto& s : registry()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}
const SceneManager::SceneInfo* SceneManager::findScene(int buildIndex) {
    for (const auto& s : registry()) {
        if (s.buildIndex == buildIndex) return &s;
    }
    return nullptr;
}

SceneManager& SceneManager::self() { return Engine::current().scenes(); }

std::shared_ptr<AsyncOperation> SceneManager::request(const SceneInfo* scene, bool async, const std::string& what) {
    if (!scene) {
        Log::error("Scene '" + what + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    if (pending_) {
        Log::warning("Scene load of '" + scene->name + "' ignored: '" + pending_->name + "' is already loading");
        return nullptr;
    }
    // A copy, because the pointer leads into the registry, which a later registerScene may
    // rearrange before the switch.
    pending_ = *scene;
    pendingOp_ = std::make_shared<AsyncOperation>();
    framesLeft_ = async ? kAsyncFrames : 0;
    return pendingOp_;
}

void SceneManager::loadScene(std::string_view name) { self().request(findScene(name), false, std::string(name)); }
void SceneManager::loadScene(int buildIndex) {
    self().request(findScene(buildIndex), false, "#" + std::to_string(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    return self().request(findScene(name), true, std::string(name));
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    return self().request(findScene(buildIndex), true, "#" + std::to_string(buildIndex));
}

const std::string& SceneManager::activeSceneName() { return self().activeName_; }
int SceneManager::activeSceneBuildIndex() { return self().activeIndex_; }
bool SceneManager::loadPending() { return self().pending_.has_value(); }

void SceneManager::addLoadedListener(std::function<void(const std::string&, int)> listener) {
    self().listeners_.push_back(std::move(listener));
}

void SceneManager::processPending(Engine& engine) {
    if (!pending_) return;
    // With kAsyncFrames at 3, three calls only count down and report progress of 0.3, 0.6 and 0.9;
    // the fourth switches. A plain load starts at 0 and switches on the first call.
    if (framesLeft_ > 0) {
        --framesLeft_;
        pendingOp_->progress_ = 0.9f * static_cast<float>(kAsyncFrames - framesLeft_) / kAsyncFrames;
        return;
    }
    SceneInfo scene = std::move(*pending_);
    // Cleared before building, so that the builder or a listener may request the next load without
    // being turned away as already loading. That request waits for a later call.
    pending_.reset();
    auto op = std::move(pendingOp_);
    engine.destroySceneRoots();
    // Set before the build, so code run by the builder already sees the new scene as active.
    activeName_ = scene.name;
    activeIndex_ = scene.buildIndex;
    engine.markLevelLoaded();
    engine.build(scene.builder);
    op->progress_ = 1.0f;
    op->done_ = true;
    // Iterates over a copy, since a listener may add another one and reallocate the vector. The
    // added one is first called after the next load.
    auto listeners = listeners_;
    for (auto& l : listeners) l(activeName_, activeIndex_);
}

} // namespace platform
