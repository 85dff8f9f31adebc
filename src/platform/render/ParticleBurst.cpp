/*
 * Measures a burst's age from its Awake() and schedules its object's destruction there, so later
 * lifetime changes affect only progress().
 */
#include "platform/render/ParticleBurst.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace platform {

void ParticleBurst::Awake() {
    born_ = Time::time();
    destroy(gameObject(), std::max(0.0f, lifetime));
}

float ParticleBurst::progress() const {
    // Counts as finished at once, which also avoids dividing by zero.
    if (lifetime <= 0.0f) return 1.0f;
    return Mathf::clamp01((Time::time() - born_) / lifetime);
}

} // namespace platform
