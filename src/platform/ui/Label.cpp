/*
 * Copies the key's localized text into the label; with an empty key the text stays as it is.
 */
#include "platform/ui/Label.hpp"

#include "platform/ui/Localization.hpp"

namespace platform {

void Label::setKey(std::string key) {
    key_ = std::move(key);
    localize();
}

void Label::localize() {
    if (!key_.empty()) text_ = Localization::get(key_);
}

} // namespace platform
