/*
 * Measures the main camera's orthographic view in world units and sets the object's local scale
 * from its ratio to the sprite's size. Start and FixedUpdate both go through Resize, so a changed
 * screen shape or camera size is picked up at the next fixed step while ExecuteOnUpdate is set.
 */
#include "match/AutoStretchSprite.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Screen.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"

void AutoStretchSprite::Start() { Resize(KeepAspectRatio); }

void AutoStretchSprite::FixedUpdate() {
    if (ExecuteOnUpdate) Resize(KeepAspectRatio);
}

void AutoStretchSprite::Resize(bool keepAspect) {
    auto* sprite = getComponent<platform::SpriteRenderer>();
    platform::Camera* camera = platform::Camera::main();
    if (!sprite || !camera) {
        platform::Log::warning("AutoStretchSprite on " + name() + ": " + (sprite ? "no main camera" : "no sprite") +
                               ": the size is kept");
        return;
    }
    transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    const float w = sprite->spriteSize.x;
    const float h = sprite->spriteSize.y;
    const int screenHeight = platform::Screen::height();
    // All three values are divisors below, so zero must not get past this point.
    if (w <= 0.0f || h <= 0.0f || screenHeight <= 0) {
        platform::Log::warning("AutoStretchSprite on " + name() + ": the sprite or the screen has no size: the size is kept");
        return;
    }
    const float viewHeight = 2.0f * camera->orthographicSize;
    // Orthographic size 5 on a 1920 x 1080 screen gives a view 10 high and about 17.8 wide.
    const float viewWidth = viewHeight / static_cast<float>(screenHeight) * static_cast<float>(platform::Screen::width());
    const float sx = viewWidth / w;
    const float sy = viewHeight / h;
    if (!keepAspect) {
        transform()->setLocalScale({sx, sy, 1.0f});
    } else if (sx > sy) {
        transform()->setLocalScale({sx, sx * h / w, 1.0f});
    } else {
        transform()->setLocalScale({sy * w / h, sy, 1.0f});
    }
}
