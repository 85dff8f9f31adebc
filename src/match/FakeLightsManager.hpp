#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/ui/Material.hpp"

// The arena's painted lights: every secToChange seconds of the scene each light material
// takes a texture drawn from lightsTextures (its own draw per material).
class FakeLightsManager : public platform::Behaviour {
public:
    std::vector<std::shared_ptr<platform::Material>> lightsMaterials;
    std::vector<platform::TextureRef> lightsTextures;
    float secToChange = 1.0f;
    float s = 0.0f; // time of the next change

    void Start() override;
    void Update() override;
};
