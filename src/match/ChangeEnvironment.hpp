#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/ui/Material.hpp"

// Draws the ring's and the arena's textures for a match: before its first frame the ring
// material gets one of ringTextures and the arena material one of arenaTextures, each when
// its switch is set.
class ChangeEnvironment : public platform::Behaviour {
public:
    std::vector<platform::TextureRef> ringTextures;
    std::vector<platform::TextureRef> arenaTextures;
    std::shared_ptr<platform::Material> ringMaterial;
    std::shared_ptr<platform::Material> arenaMaterial;
    int minRndm = 0;
    int maxRndm = 0;
    int rndmRing = 0;
    int rndmArena = 0;
    bool shouldChangeArena = false;
    bool shouldChangeRing = false;

    void Start() override;
};
