#pragma once
#include <memory>

#include "platform/ui/Texture2D.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// A canvas picture showing a whole texture (a downloaded banner, a colour chart).
class RawImage : public Widget {
public:
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture2D> t) { texture_ = std::move(t); }

private:
    std::shared_ptr<const Texture2D> texture_;
};

} // namespace platform
