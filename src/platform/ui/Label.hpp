#pragma once
#include <string>

#include "platform/ui/Widget.hpp"

namespace platform {

// A text widget. With a localization key set, its text is the key's text in the current
// language (Localization::get), refreshed when the key is set, when the label is enabled and
// whenever the language changes or is reloaded. Setting the text directly shows that text
// until the next refresh; clear the key to keep a text for good.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    const std::string& key() const { return key_; }
    // Sets the localization key and shows its text at once (an empty key only clears it).
    void setKey(std::string key);
    // Shows the key's text in the current language (nothing without a key).
    void localize();

    void OnEnable() override { localize(); }

private:
    std::string text_;
    std::string key_;
};

} // namespace platform
