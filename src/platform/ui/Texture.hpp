#pragma once
#include <memory>

#include "platform/ui/Texture2D.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// A widget that shows a whole texture (a picture that is not part of the sprite set, such as
// the looks shop's colour picker).
class Texture : public Widget {
public:
    const std::shared_ptr<const Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<const Texture2D> t) { mainTexture_ = std::move(t); }

private:
    std::shared_ptr<const Texture2D> mainTexture_;
};

} // namespace platform
