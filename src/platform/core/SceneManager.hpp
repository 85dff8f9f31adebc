#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// Progress of a background scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Scenes are builders registered by name and build index (the content code registers
// them). A load switches at the end of the frame: every root not kept across loads is
// destroyed, then the new scene is built. A background load reports progress and switches
// a few frames later. Only one load is under way at a time: a request while one is pending
// is ignored with a log line.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void registerScene(std::string name, int buildIndex, Builder builder);
    static bool hasScene(std::string_view name);

    static void loadScene(std::string_view name);
    static void loadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    static const std::string& activeSceneName();
    static int activeSceneBuildIndex();
    static bool loadPending();

    // Called after each scene has been built, with its name and build index.
    static void addLoadedListener(std::function<void(const std::string&, int)> listener);

    // Frames a background load takes before it switches.
    static constexpr int kAsyncFrames = 3;

private:
    friend class Engine;
    struct SceneInfo {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    static std::vector<SceneInfo>& registry();
    static const SceneInfo* findScene(std::string_view name);
    static const SceneInfo* findScene(int buildIndex);
    static SceneManager& self();
    std::shared_ptr<AsyncOperation> request(const SceneInfo* scene, bool async, const std::string& what);

    // Engine step 8.
    void processPending(Engine& engine);

    std::string activeName_;
    int activeIndex_ = -1;
    std::optional<SceneInfo> pending_;
    std::shared_ptr<AsyncOperation> pendingOp_;
    int framesLeft_ = 0;
    std::vector<std::function<void(const std::string&, int)>> listeners_;
};

} // namespace platform
