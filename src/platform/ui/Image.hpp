#pragma once
#include <string>

#include "platform/ui/Sprite.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// A canvas picture: a sprite by name, shown whole or filled (fill amount 0..1, as the
// toolkit's Sprite), tinted by its colour (set as Color or Color32).
class Image : public Widget {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Mathf::clamp01(f); }
    FillDirection fillMethod = FillDirection::Horizontal;

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

} // namespace platform
