#pragma once
#include <array>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The episode map's level starter (on PrefabsContainer.mapMenu): a level's button starts
// that level through the combo shop, the back button returns to the episode menu, and the
// intro animation of the slider is stopped 0.4 s after the map opens.
// The opponent pair of each career level lives here: row = map level - 1, the two 1-based
// wrestler numbers of that level's opponents (a level with one wrestler a side uses column 0).
class CanvasManager : public platform::Behaviour {
public:
    static constexpr int LevelCount = 12;
    static const std::array<std::array<int, 2>, LevelCount> Enemies;

    // The pair of the current career level (GameConstants::MapLevelNo), read as every
    // career-level table is (GameConstants::mapLevelRow).
    static const std::array<int, 2>& currentEnemies();

    // An object whose animator plays the map's intro.
    platform::Ref<platform::GameObject> slider;

    void Start() override;

    // Starts career level no: the level, the wrestlers a side and the router's state are set
    // and the combo shop opens in place of the map.
    void OpenLevel(int no);
    void Back();
    void stopanimation();

    const platform::MethodTable& methods() const override;
};
