#include "devtools/GameControlScript.hpp"

#include "platform/core/Screen.hpp"
#include "platform/gui/GUI.hpp"
#include "state/GameConstants.hpp"

using namespace platform;

void GameControlScript::OnGUI() {
    // Placed from the screen's centre in whole pixels (an odd size drops its half pixel).
    const float x = static_cast<float>(Screen::width() / 2 + 150);
    const float y = static_cast<float>(Screen::height() / 2);
    if (GUI::button({x, y + 100.0f, 50.0f, 20.0f}, "Win")) GameConstants::enemyLife = 0.0f;
    if (GUI::button({x, y + 130.0f, 50.0f, 20.0f}, "Loss")) GameConstants::playerLife = 0.0f;
}
