#pragma once
// The game booted into the menu scene, with a record of every screen and dialog the game
// creates (by template name) and a few helpers to work the screens as a player would.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/MenuManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/Time.hpp"
#include "state/BootFixture.hpp"

namespace frontend_testing {

class MenuFixture : public state_testing::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        listen();
    }
    void listen() {
        engine->addInstantiatedListener(
            [this](const platform::Template& t, platform::GameObject&) { opened.push_back(t.name); });
    }
    // Starts the game with the router's state set, and steps until the menu scene's screen
    // stands (the router runs before its first frame).
    void openMenuScene(MenuManager::MenuState state) {
        MenuManager::state = state;
        boot();
        finishLoad();
        engine->step();
    }
    bool wasOpened(const std::string& name) const {
        for (const std::string& n : opened) {
            if (n == name) return true;
        }
        return false;
    }
    static bool exists(const std::string& path) { return platform::GameObject::find(path) != nullptr; }
    // The object at a path below an active root, shown or hidden (GameObject::find sees only
    // active ones); nothing when there is none.
    static platform::GameObject* findAny(const std::string& path) {
        const std::size_t slash = path.find('/');
        platform::GameObject* root = platform::GameObject::find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        platform::Transform* t = root->transform()->find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

    std::vector<std::string> opened; // template names, in creation order
};

} // namespace frontend_testing
