/*
 * Derives the texture offset from absolute game time, so no error accumulates between frames; x
 * moves at a tenth of y's speed.
 */
#include "match/WaterScroller.hpp"

#include "platform/core/Time.hpp"
#include "platform/render/Renderer.hpp"

void WaterScroller::Update() {
    auto* renderer = getComponent<platform::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const float t = platform::Time::time();
    renderer->sharedMaterial()->setTextureOffset("_MainTex", {t * scrollSpeed / 10.0f, t * scrollSpeed});
}
