#pragma once
// The game started the way the executable starts it: every scene and template registered,
// the boot scene loaded, and the frames stepped until the menu scene stands.
#include <string>

#include <gtest/gtest.h>

#include "StateFixture.hpp"
#include "content/Content.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/UIInput.hpp"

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
    // Steps whole seconds of frames at 1/60 s.
    void run(float seconds) { engine->run(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Taps the object at the path and lets the frame (and its destroys) go by; where nothing
    // stands at the path (a screen cut short, say) only the frame goes by, and null comes back.
    platform::GameObject* tap(const std::string& path) {
        platform::GameObject* hit = platform::UIInput::tapPath(path);
        engine->step();
        return hit;
    }
    // A finger on a widget the screen must show, then the frame it lands in.
    void tapShown(const std::string& path) {
        EXPECT_NE(platform::GameObject::find(path), nullptr) << path << " is not on the screen";
        tap(path);
    }
    static int countNamed(const std::string& name) {
        int n = 0;
        for (platform::GameObject* g : platform::GameObject::activeObjectsSnapshot()) n += g->name() == name;
        return n;
    }
};

} // namespace state_testing
