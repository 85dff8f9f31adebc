/*
 * Gives each figure below this object its own random clip and start time, once, in Start.
 */
#include "match/AudienceContrler.hpp"

#include <algorithm>

#include "platform/animation/Animation.hpp"
#include "platform/animation/AnimationState.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

void AudienceContrler::Start() {
    // Only the first five names are ever drawn.
    const int choices = std::min(5, static_cast<int>(names.size()));
    if (choices == 0) {
        platform::Log::warning("AudienceContrler: no clip names for the crowd");
        return;
    }
    for (platform::Animation* figure : getComponentsInChildren<platform::Animation>()) {
        // The upper bound is exclusive, so with five choices the index runs from 0 to 4.
        const std::string& clip = names[static_cast<std::size_t>(platform::Random::range(0, choices))];
        figure->setWrapMode(platform::WrapMode::Loop);
        figure->crossFade(clip);
        // The start time can only be set on an existing state, so a figure without this clip is
        // skipped here.
        if (platform::AnimationState* state = figure->clip(clip)) state->setTime(platform::Random::range(0.0f, 3.0f));
    }
}
