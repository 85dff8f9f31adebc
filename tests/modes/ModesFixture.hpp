#pragma once
// The game booted into the menu scene, with the helpers the mode screens' tests share.
#include <string>

#include "frontend/MenuFixture.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "state/GameConstants.hpp"

namespace modes_testing {

class ModesFixture : public frontend_testing::MenuFixture {
protected:
    // Creates a screen by its resource path and lets its first frame go by.
    platform::GameObject* create(const std::string& path) {
        platform::GameObject* g = platform::instantiate(platform::Resources::loadTemplate(path));
        engine->step();
        return g;
    }
    // Lets a dialog's pop-in end, then taps one of its buttons.
    platform::GameObject* tapDialog(const std::string& path) {
        run(0.7f);
        return tap(path);
    }
    // Lets a scene load that a screen asked for finish, and the new scene's first frame go by.
    void settle() {
        engine->step();
        finishLoad();
        engine->step();
    }
    template <class T> static T* screen(const std::string& root) {
        platform::GameObject* g = platform::GameObject::find(root);
        return g ? g->getComponent<T>() : nullptr;
    }
    static std::string labelText(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        if (!g) return "<no " + path + ">";
        auto* label = g->getComponent<platform::Label>();
        return label ? label->text() : "<no label at " + path + ">";
    }
    static void setCoins(int coins) {
        platform::PlayerPrefs::setInt("COINS_KEY", coins);
        platform::PlayerPrefs::save();
    }
    static int coins() { return GameConstants::getCoins(); }
};

} // namespace modes_testing
