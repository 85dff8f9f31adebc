#include "state/TeamManagement.hpp"

#include <utility>

TeamManagement::TeamManagement(std::string num, std::string name, float defense, float quickness, float stamina,
                               float strength)
    : PlayerName(std::move(name)),
      ShirtNumber(std::move(num)),
      Defense(defense),
      Quickness(quickness),
      Stamina(stamina),
      Strength(strength) {}
