#pragma once
#include <memory>

#include "platform/core/Engine.hpp"
#include "platform/ui/Material.hpp"

// The arena's backdrop and ground: before its first frame it draws one pair n from 1 to 5
// and gives the backdrop a copy of "Textures/<n>" and the ground a copy of "Textures/g<n>",
// so both always come from the same pair, drawn anew for every match.
class GroundTextures : public platform::Behaviour {
public:
    static int TexturesNumber; // 1 until a match draws one
    static void resetStatics();

    std::shared_ptr<platform::Material> bg;
    std::shared_ptr<platform::Material> ground;

    void Start() override;
};
