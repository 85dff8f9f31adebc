#pragma once
// The game started the way the executable starts it: every scene and template registered,
// the boot scene loaded, and the frames stepped until the menu scene stands.
#include <string>

#include "StateFixture.hpp"
#include "content/Content.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"

namespace state_testing {

class BootFixture : public StateFixture {
protected:
    void SetUp() override {
        content::registerAll();
        StateFixture::SetUp();
    }
    // Loads the boot scene and steps until it has handed over to the menu scene.
    void boot() {
        platform::SceneManager::loadScene(0);
        engine->step(); // the boot scene is built
        engine->step(); // the registry hands over to build index 2
    }
    // Steps until no scene load is pending (a background load takes a few frames).
    void finishLoad() {
        for (int frame = 0; frame < 10 && platform::SceneManager::loadPending(); ++frame) engine->step();
    }
    static int countNamed(const std::string& name) {
        int n = 0;
        for (platform::GameObject* g : platform::GameObject::activeObjectsSnapshot()) n += g->name() == name;
        return n;
    }
};

} // namespace state_testing
