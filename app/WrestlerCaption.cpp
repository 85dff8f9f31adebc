/*
 * Turns the life held by an object's fighter component into caption text, with playerStatus looked
 * up first and AiScript only when that is absent.
 */
#include "WrestlerCaption.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerStatus.hpp"

std::string wrestlerCaption(const platform::GameObject& object) {
    // Negative life is raised to zero before rounding: -3.2 reads "life 0".
    float life = 0.0f;
    if (auto* status = object.getComponent<playerStatus>()) {
        life = status->life;
    } else if (auto* ai = object.getComponent<AiScript>()) {
        life = ai->life;
    } else {
        return "";
    }
    // Shown as the game shows numbers: exact halves to the even neighbour.
    return "life " + std::to_string(platform::Mathf::roundToInt(std::max(0.0f, life)));
}
