#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A one-shot particle effect as this platform shows one (the hit and cash effects are made
// of it): a burst that flies out from its object's position for `lifetime` seconds of
// scaled time, so that slow motion slows it and a pause holds it, after which its object is
// destroyed. It takes no part in the world: no collider, no random draw, no call per frame;
// the renderer draws it from the moment it was made, over the world's solids and under the
// screens.
//
//     auto* burst = effect.addComponent<platform::ParticleBurst>();   // in a template
//     burst->shape = platform::ParticleBurst::Shape::Ring;
//     burst->color = {0.4f, 0.8f, 1.0f};
class ParticleBurst : public Behaviour {
public:
    enum class Shape {
        Star,  // rays from the centre, a hot core
        Ring,  // a ring that widens, with short rays
        Coins, // coins and notes thrown out, falling
    };

    Shape shape = Shape::Star;
    Color color{1.0f, 0.80f, 0.25f, 1.0f};
    float radius = 0.6f;   // how far it reaches, in world units
    float lifetime = 0.5f; // seconds of scaled time
    int pieces = 10;       // rays, or coins and notes

    // On creation: remembers the time and has its object destroyed at the end of its life.
    void Awake() override;

    // How far it has played: 0 when made, 1 at the end of its lifetime.
    float progress() const;

private:
    float born_ = 0.0f;
};

} // namespace platform
