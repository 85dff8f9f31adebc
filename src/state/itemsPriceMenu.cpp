/*
 * Fixed price tables indexed directly by item, level or opponent number, so callers must keep the
 * index within each table's size.
 */
#include "state/itemsPriceMenu.hpp"

const std::array<int, 6> itemsPriceMenu::glovePrice = {0, 60, 70, 100, 100, 100};
const std::array<int, 6> itemsPriceMenu::beardPrice = {0, 70, 80, 100, 100, 100};
const std::array<int, 6> itemsPriceMenu::moustachePrice = {0, 60, 60, 100, 100, 100};
const std::array<int, 6> itemsPriceMenu::shortsPrice = {0, 80, 80, 100, 100, 100};
const std::array<int, 6> itemsPriceMenu::shoesPrice = {0, 80, 80, 100, 100, 100};
const std::array<int, 6> itemsPriceMenu::tattoosPrice = {70, 70, 70, 100, 100, 200};
const std::array<int, 6> itemsPriceMenu::hairPrice = {0, 70, 80, 100, 120, 120};
const std::array<int, 3> itemsPriceMenu::skinPrice = {0, 150, 200};
// For example, v = 35 gives entry 3 + 1 = 4, a cost of 70. v = 100 would give 11, past the last
// entry, 10.
const std::array<int, 11> itemsPriceMenu::playerGymUpgradeLevel = {0, 15, 30, 45, 70, 100, 120, 150, 200, 210, 250};
const std::array<int, 9> itemsPriceMenu::unlockEnemyPrice = {70, 70, 60, 60, 60, 50, 50, 50, 0};
