#pragma once
#include <array>

// Shop prices in coins: looks items by item number, gym upgrades by level and opponent
// unlocks by opponent number (0-based).
class itemsPriceMenu {
public:
    itemsPriceMenu() = delete;

    static const std::array<int, 6> glovePrice;
    static const std::array<int, 6> beardPrice;
    static const std::array<int, 6> moustachePrice; // also used for shirts
    static const std::array<int, 6> shortsPrice;
    static const std::array<int, 6> shoesPrice;
    static const std::array<int, 6> tattoosPrice; // item 0 is not free
    static const std::array<int, 6> hairPrice;
    static const std::array<int, 3> skinPrice;
    // Raising an attribute of value v by 10 costs entry int(v / 10) + 1.
    static const std::array<int, 11> playerGymUpgradeLevel;
    static const std::array<int, 9> unlockEnemyPrice;
};
