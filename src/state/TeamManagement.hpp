#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Record.hpp"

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

    // The record as the squad file keeps it: class "TeamManagement", its members in
    // declaration order, the names as strings and the skills as singles.
    static const platform::RecordClassRef& recordClass();
    platform::Record toRecord() const;
    // The squad member a record of the file holds, or nothing (with the reason) when the
    // record is of another class or lacks one of the members with its type. A null string
    // member reads as "".
    static std::optional<TeamManagement> fromRecord(const platform::Record& record, std::string* reason = nullptr);

    bool operator==(const TeamManagement&) const = default;
};

using TeamManagementList = std::vector<std::shared_ptr<TeamManagement>>;
