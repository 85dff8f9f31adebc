#pragma once
#include <string>

#include "platform/ui/Widget.hpp"

namespace platform {

// A canvas text. The canvas texts are set directly (no localization key).
class Text : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

} // namespace platform
