#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Material.hpp"

namespace platform {
class GameObject;
}

// On a wrestler model: shows the hair variant of GameConstants.hairsIndex and hides the
// others.
class changeShirt : public platform::Behaviour {
public:
    std::vector<platform::TextureRef> Shirts;            // not used
    std::shared_ptr<platform::Material> VestMaterial;     // not used
    std::vector<platform::Ref<platform::GameObject>> Hairs;

    void Start() override;
};
