#pragma once
#include <memory>
#include <string>
#include <vector>

// One member of the player's squad with his skills (0 to 100). Records are shared:
// the line-up screen's slices hold the same records as ManagerConstants::teamPlayerList.
class TeamManagement {
public:
    std::string PlayerName;
    std::string ShirtNumber; // "0" to "11" for the default squad
    float Defense = 0.0f;
    float Quickness = 0.0f;
    float Stamina = 0.0f;
    float Strength = 0.0f;

    TeamManagement() = default;
    TeamManagement(std::string num, std::string name, float defense, float quickness, float stamina, float strength);

    bool operator==(const TeamManagement&) const = default;
};

using TeamManagementList = std::vector<std::shared_ptr<TeamManagement>>;
