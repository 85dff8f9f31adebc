#include "platform/ui/TypewriterEffect.hpp"

#include "platform/core/Time.hpp"
#include "platform/ui/Label.hpp"

namespace platform {
namespace {

// The byte length of the first n UTF-8 characters of s (all of s when it has fewer).
std::size_t prefixBytes(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < n && i < s.size(); ++c) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

} // namespace

void TypewriterEffect::OnEnable() {
    auto* label = getComponent<Label>();
    restart(label ? label->text() : std::string());
}

void TypewriterEffect::restart(std::string fullText) {
    full_ = std::move(fullText);
    count_ = 0;
    time_ = 0.0f;
    typing_ = true;
    show();
}

void TypewriterEffect::show() {
    auto* label = getComponent<Label>();
    if (!label) return;
    shown_ = full_.substr(0, prefixBytes(full_, count_));
    label->setText(shown_);
}

void TypewriterEffect::finish() {
    if (!typing_) return;
    count_ = full_.size();
    show();
    typing_ = false;
    onFinished.call();
}

void TypewriterEffect::Update() {
    auto* label = getComponent<Label>();
    if (!label) return;
    // Someone else changed the text: type the new one.
    if (label->text() != shown_) restart(label->text());
    if (!typing_) return;
    time_ += Time::unscaledDeltaTime();
    const float rate = charsPerSecond > 0.0f ? charsPerSecond : 1.0f;
    const auto due = static_cast<std::size_t>(time_ * rate);
    if (due != count_) {
        count_ = due;
        show();
    }
    if (prefixBytes(full_, count_) >= full_.size()) finish();
}

} // namespace platform
