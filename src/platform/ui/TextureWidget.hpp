#pragma once
#include "platform/services/Texture.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// A toolkit widget that shows a whole texture (a picture that is not part of the sprite set,
// such as the looks shop's colour chart); its width and height are the widget's size.
class TextureWidget : public Widget {
public:
    const TextureRef& mainTexture() const { return mainTexture_; }
    void setMainTexture(TextureRef t) { mainTexture_ = std::move(t); }

private:
    TextureRef mainTexture_;
};

} // namespace platform
