#pragma once
#include <string>

#include "platform/ui/Widget.hpp"

namespace platform {

// How a filled sprite uncovers itself as its fill amount grows.
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture from the sprite set, by name ("w_3", "Btn_ON"), that can be shown partly
// filled (life bars, the combo ring): fill amount 0 shows nothing, 1 all of it.
class Sprite : public Widget {
public:
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string name) { spriteName_ = std::move(name); }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Mathf::clamp01(f); }
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false; // fills from the other end

private:
    std::string spriteName_;
    float fillAmount_ = 1.0f;
};

} // namespace platform
