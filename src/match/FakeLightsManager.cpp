/*
 * Start sets the first due time one period ahead; Update waits for it, then deals the textures.
 */
#include "match/FakeLightsManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"

void FakeLightsManager::Start() {
    s = secToChange;
    if (lightsTextures.empty() && !lightsMaterials.empty()) {
        platform::Log::warning("FakeLightsManager: no light textures to draw from: the lights stay as they are");
    }
}

void FakeLightsManager::Update() {
    if (platform::Time::timeSinceLevelLoad() <= s) return;
    // Adding the period, not taking the current time, keeps the beat: with 1 s, a frame at 1.02
    // makes 2.0 the next due time.
    s += secToChange;
    if (lightsTextures.empty()) return;
    for (const auto& material : lightsMaterials) {
        if (!material) continue;
        const int i = platform::Random::range(0, static_cast<int>(lightsTextures.size()));
        material->setMainTexture(lightsTextures[static_cast<std::size_t>(i)]);
    }
}
