#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/ui/HandlerList.hpp"

namespace platform {

// Types out the text of the label on its object, a few characters per second of real time
// (so a slow-motion scene still reads at the usual pace). It starts whenever it is enabled;
// when something sets a new text on the label meanwhile, it starts again with that text.
// Characters are whole UTF-8 sequences. When the whole text shows it calls onFinished and
// stays enabled (idle) until it is enabled again.
class TypewriterEffect : public Behaviour {
public:
    float charsPerSecond = 20.0f;
    HandlerList onFinished;

    bool isActive() const { return typing_; }
    // Shows the whole text at once.
    void finish();

    void OnEnable() override;
    void Update() override;

private:
    void restart(std::string fullText);
    void show();

    std::string full_;
    std::string shown_;
    std::size_t count_ = 0; // characters shown
    float time_ = 0.0f;
    bool typing_ = false;
};

} // namespace platform
