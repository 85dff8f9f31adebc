/*
 * Sums frame time in Update and, once it reaches kPeriod, gives the material found in Start a
 * random entry of colors. Without a renderer or colours the timer still runs but nothing is
 * painted.
 */
#include "match/LightFlash.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"

void LightFlash::Start() {
    renderer = getComponent<platform::Renderer>();
    if (!renderer) platform::Log::warning("LightFlash on " + name() + " has no renderer to colour");
    if (colors.empty()) platform::Log::warning("LightFlash on " + name() + " has no colours: it keeps its own");
}

void LightFlash::Update() {
    timer += platform::Time::deltaTime();
    if (timer < kPeriod) return;
    timer = 0.0f;
    if (colors.empty() || !renderer) return;
    // The upper bound is exclusive: three colours give 0 to 2, and the same one may come up twice
    // running.
    index = platform::Random::range(0, static_cast<int>(colors.size()));
    renderer->material()->setColor(colors[static_cast<std::size_t>(index)]);
}
