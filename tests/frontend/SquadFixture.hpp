#pragma once
// The menu scene with helpers for the squad and wrestler screens: the squad file as saved,
// the texts, sprites and bars of the screens by path, and the not-enough-coins dialog.
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "state/RecordLists.hpp"
#include "state/TeamManagement.hpp"

namespace frontend_testing {

class SquadFixture : public MenuFixture {
protected:
    // The squad file's members, or nothing when it cannot be read.
    static std::vector<TeamManagement> savedSquad() {
        TeamManagementList list;
        if (RecordLists::load("/PlayerListInfo1.dat", list) != platform::RecordFile::Status::Ok) return {};
        std::vector<TeamManagement> out;
        for (const auto& m : list) out.push_back(*m);
        return out;
    }
    static void writeSquad(const std::vector<TeamManagement>& members) {
        TeamManagementList list;
        for (const auto& m : members) list.push_back(std::make_shared<TeamManagement>(m));
        ASSERT_TRUE(RecordLists::save("/PlayerListInfo1.dat", list));
    }
    static platform::GameObject* object(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    // The object at the path below an active root, shown or hidden.
    static platform::GameObject* anyObject(const std::string& path) {
        const auto slash = path.find('/');
        platform::GameObject* root = platform::GameObject::find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        platform::Transform* t = root->transform()->find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static bool shown(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        return g != nullptr && g->activeInHierarchy();
    }
    static std::string labelText(const std::string& path) {
        platform::GameObject* g = object(path);
        if (!g) return "<none>";
        if (auto* l = g->getComponent<platform::Label>()) return l->text();
        if (auto* t = g->getComponent<platform::Text>()) return t->text();
        return "<no text>";
    }
    static std::string spriteOf(const std::string& path) {
        platform::GameObject* g = object(path);
        auto* s = g ? g->getComponent<platform::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    static float barOf(const std::string& path) {
        platform::GameObject* g = object(path);
        auto* b = g ? g->getComponent<platform::ProgressBar>() : nullptr;
        return b ? b->value() : -1.0f;
    }
    static int coins() { return platform::PlayerPrefs::getInt("COINS_KEY", -1); }
    static void setCoins(int c) {
        platform::PlayerPrefs::setInt("COINS_KEY", c);
        platform::PlayerPrefs::save();
    }
    // The shortfall the not-enough-coins dialog shows, or "" when none is open.
    static std::string coinDialogShortfall() {
        if (!platform::GameObject::find("InsufficientAmoutDialog")) return "";
        return labelText("InsufficientAmoutDialog/Body/NeededCoins");
    }
    // Creates a template of the registry or a resource the way a screen opens it.
    platform::GameObject* open(const std::string& path) {
        platform::GameObject* g = platform::instantiate(platform::Resources::loadTemplate(path));
        engine->step();
        return g;
    }
};

} // namespace frontend_testing
