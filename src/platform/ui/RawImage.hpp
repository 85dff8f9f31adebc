#pragma once
#include "platform/services/Texture.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// A canvas picture showing a whole texture (a downloaded banner, a colour chart).
class RawImage : public Widget {
public:
    const TextureRef& texture() const { return texture_; }
    void setTexture(TextureRef t) { texture_ = std::move(t); }

private:
    TextureRef texture_;
};

} // namespace platform
