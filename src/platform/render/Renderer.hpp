#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/ui/Material.hpp"

namespace platform {

// What draws a model part: its materials, shared with every other part that uses the same
// ones. sharedMaterial() is the first shared material itself (changing it changes every
// user); material() is this renderer's own copy, made from the shared one on first use, so
// changing it changes this part only.
class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material (a copy of the shared one, or a new one without any).
    std::shared_ptr<Material> material();

private:
    bool ownCopy_ = false;
};

// A flat picture in the world: a renderer whose sprite has a size in world units (its
// bounds, before the object's scale).
class SpriteRenderer : public Renderer {
public:
    Vector2 spriteSize{1.0f, 1.0f};
};

} // namespace platform
