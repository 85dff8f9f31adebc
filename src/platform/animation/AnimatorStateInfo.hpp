#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorState.hpp"

namespace platform {

// What an animator reports about a state it plays on one layer: which state, its
// normalised time (0 at the start, 1 after one pass, growing past 1), its length in
// seconds and its speed. It keeps the state's description alive, so it may be kept.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::shared_ptr<const AnimatorState> state, float normalizedTime, float length, float speedMultiplier)
        : normalizedTime(normalizedTime), length(length), speed(state ? state->speed : 1.0f),
          speedMultiplier(speedMultiplier), loop(state && state->loop), state_(std::move(state)) {}

    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;           // the state's own speed
    float speedMultiplier = 1.0f; // its speed parameter, 1 without one
    bool loop = false;

    // The state's name ("attack") or its full path with the layer ("Base Layer.attack").
    bool isName(std::string_view name) const { return state_ && (name == state_->name || name == state_->fullPath); }
    // Whether it tells of a state (no: no controller, no transition).
    bool hasState() const { return state_ != nullptr; }
    // The state's name; empty when there is no state (no controller, no transition).
    const std::string& name() const {
        static const std::string none;
        return state_ ? state_->name : none;
    }

private:
    std::shared_ptr<const AnimatorState> state_;
};

} // namespace platform
