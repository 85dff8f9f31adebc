#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
class Sprite;
} // namespace platform

// The win percentage with a rating of 0 to 3 stars ("0_star" to "3_star"), read when the
// panel is created.
class PlayerProgressSubmenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> winPercentageLabel;
    platform::Ref<platform::Sprite> starsSprite;

    void Awake() override;
    void PlayerchievementsButtonClicked();

    const platform::MethodTable& methods() const override;
};
