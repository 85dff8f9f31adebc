#pragma once
// The game booted into the menu scene with a world cup to work: the cup's screens are made
// from their templates as the game makes them, the simulated results come from a scripted
// list of draws, and a few helpers set the state a match leaves behind.
#include <deque>
#include <string>
#include <vector>

#include "frontend/MenuFixture.hpp"
#include "modes/wcEndMatchSummary.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace modes_testing {

class WorldCupFixture : public frontend_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        scriptDraws({});
    }
    // The simulated results draw these values in turn (then 0 for ever); each draw is kept.
    void scriptDraws(std::deque<int> values) {
        script = std::move(values);
        wcEndMatchSummary::randomRange = [this](int a, int b) {
            drawn.push_back({a, b});
            int v = 0;
            if (!script.empty()) {
                v = script.front();
                script.pop_front();
            }
            return v;
        };
    }
    // Creates the screen registered under the path and lets its first frame run.
    platform::GameObject* open(const std::string& path) {
        platform::GameObject* root = platform::instantiate(platform::Resources::loadTemplate(path));
        engine->step();
        return root;
    }
    // The state a finished world-cup match leaves for its result screen.
    static void matchEnded(GameConstants::Winner winner, GameConstants::WinStatus how) {
        GameConstants::mode = GameConstants::GameMode::WORLDCUP;
        GameConstants::winner = winner;
        GameConstants::winStatus = how;
        ControllerScript::matchDraw = false;
    }
    static tournamentTeam* team(const std::string& country) {
        for (const auto& t : GameConstants::wcPlayingTeams) {
            if (t && t->name == country) return t.get();
        }
        return nullptr;
    }
    static std::string labelText(const std::string& path) {
        platform::GameObject* g = platform::GameObject::find(path);
        platform::Label* l = g ? g->getComponent<platform::Label>() : nullptr;
        return l ? l->text() : "<no label at " + path + ">";
    }
    static int coins() { return platform::PlayerPrefs::getInt("COINS_KEY", 0); }
    static void setCoins(int c) {
        platform::PlayerPrefs::setInt("COINS_KEY", c);
        platform::PlayerPrefs::save();
    }

    std::deque<int> script;
    std::vector<std::pair<int, int>> drawn;
};

} // namespace modes_testing
