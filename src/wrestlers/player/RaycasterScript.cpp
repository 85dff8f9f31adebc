/*
 * Casts one ray per frame during a match and switches the root's legacy animation when the hit is
 * near.
 */
#include "wrestlers/player/RaycasterScript.hpp"

#include <cstdio>

#include "platform/animation/Animation.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Physics.hpp"
#include "state/GameConstants.hpp"

void RaycasterScript::Update() {
    if (GameConstants::winStatus != GameConstants::WinStatus::NONE || !platform::GameObject::findWithTag("HUD")) {
        platform::Log::info("Condition false for raycasting ");
        return;
    }
    // The shift count is checked first because shifting by a negative count or by the full width
    // of int is undefined; a count outside 0 to 30 gives an empty mask. With the defaults, 11 <<
    // 12 is 45056, which has bits 12, 13 and 15 set.
    const int mask = maxLayerMask >= 0 && maxLayerMask < 31 ? (minLayerMask << maxLayerMask) : 0;
    const auto hit = platform::Physics::raycast(transform()->position(), transform()->forward(), platform::Mathf::Infinity, mask);
    if (!hit) return;
    // The hit's line is formatted only when someone reads the log (it comes every frame).
    if (platform::Log::wants(platform::LogLevel::Info)) {
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.7g", static_cast<double>(hit->distance));
        platform::Log::info(std::string("Did Hit: ") + distance);
    }
    if (hit->distance < 1.0f) {
        platform::Log::info("-----------------------Animation is idle_1");
        if (auto* legacy = transform()->root()->gameObject()->getComponent<platform::Animation>()) {
            if (legacy->clip("idle_1")) legacy->crossFade("idle_1", 0.0001f);
        }
    }
}
