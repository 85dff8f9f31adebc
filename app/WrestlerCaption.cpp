#include "WrestlerCaption.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerStatus.hpp"

std::string wrestlerCaption(const platform::GameObject& object) {
    float life = 0.0f;
    if (auto* status = object.getComponent<playerStatus>()) {
        life = status->life;
    } else if (auto* ai = object.getComponent<AiScript>()) {
        life = ai->life;
    } else {
        return "";
    }
    return "life " + std::to_string(static_cast<int>(std::lround(std::max(0.0f, life))));
}
