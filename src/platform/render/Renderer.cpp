/*
 * Both methods work on the front slot of sharedMaterials, and ownCopy_ records whether that slot
 * holds a private copy. Setting a shared material clears the flag, so the next material() call
 * clones the new one.
 */
#include "platform/render/Renderer.hpp"

namespace platform {

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(m));
    } else {
        sharedMaterials.front() = std::move(m);
    }
    ownCopy_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!ownCopy_) {
        std::shared_ptr<Material> shared = sharedMaterial();
        auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        if (sharedMaterials.empty()) {
            sharedMaterials.push_back(own);
        } else {
            sharedMaterials.front() = own;
        }
        ownCopy_ = true;
    }
    return sharedMaterials.front();
}

} // namespace platform
