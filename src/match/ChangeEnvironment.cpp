/*
 * Picks one random texture for the ring and one for the arena in Start, independently of each
 * other. An empty list or an absent material logs a warning and leaves that part unchanged.
 */
#include "match/ChangeEnvironment.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

void ChangeEnvironment::Start() {
    minRndm = 0;
    if (shouldChangeRing) {
        maxRndm = static_cast<int>(ringTextures.size());
        if (maxRndm == 0 || !ringMaterial) {
            platform::Log::warning("ChangeEnvironment: no ring textures or no ring material: the ring keeps its look");
        } else {
            // The draw indexes the list, so it must stay below maxRndm: with 3 textures, 0, 1 or
            // 2.
            rndmRing = platform::Random::range(0, maxRndm);
            ringMaterial->setMainTexture(ringTextures[static_cast<std::size_t>(rndmRing)]);
        }
    }
    if (shouldChangeArena) {
        maxRndm = static_cast<int>(arenaTextures.size());
        if (maxRndm == 0 || !arenaMaterial) {
            platform::Log::warning("ChangeEnvironment: no arena textures or no arena material: the arena keeps its look");
        } else {
            rndmArena = platform::Random::range(minRndm, maxRndm);
            arenaMaterial->setMainTexture(arenaTextures[static_cast<std::size_t>(rndmArena)]);
        }
    }
}
