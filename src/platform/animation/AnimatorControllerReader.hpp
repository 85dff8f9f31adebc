#pragma once
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.hpp"
#include "platform/animation/JsonCursor.hpp"

namespace platform {

// Builds an AnimatorController from its parsed JSON document, checking every reference
// (clips, parameters, states, state behaviours). Throws DataError at the first fault; the
// message carries the layer and state it was reading.
class AnimatorControllerReader {
public:
    std::shared_ptr<AnimatorController> read(const JsonValue& document, std::string name);
    // "layer \"Base Layer\", state \"attack\"", or empty outside a state.
    const std::string& context() const { return context_; }

private:
    void readClips(const JsonCursor& list);
    AnimationClip readClip(const JsonCursor& c);
    AnimationEvent readEvent(const JsonCursor& e, float clipLength);
    void readParameters(const JsonCursor& list);
    void readLayer(const JsonCursor& l, int index);
    void readState(const JsonCursor& s, AnimatorControllerLayer& layer, int layerIndex);
    int clipByName(const JsonCursor& c) const;
    int parameterByName(const JsonCursor& c) const;
    AnimatorStateTransition readTransition(const JsonCursor& t, int layerIndex, bool fromAnyState);
    AnimatorCondition readCondition(const JsonCursor& c);

    std::shared_ptr<AnimatorController> controller_;
    std::string context_;
};

} // namespace platform
