/*
 * Converts squad members to and from the records of the squad file. recordClass() fixes the
 * layout, toRecord() fills it by position and fromRecord() reads it back by member name through a
 * RecordLists::Reader.
 */
#include "state/TeamManagement.hpp"

#include <utility>

#include "state/RecordLists.hpp"

using platform::RecordClass;

// The shirt number comes before the name; both are strings, so swapped arguments would still
// compile.
TeamManagement::TeamManagement(std::string num, std::string name, float defense, float quickness, float stamina,
                               float strength)
    : PlayerName(std::move(name)),
      ShirtNumber(std::move(num)),
      Defense(defense),
      Quickness(quickness),
      Stamina(stamina),
      Strength(strength) {}

const platform::RecordClassRef& TeamManagement::recordClass() {
    static const platform::RecordClassRef type = platform::makeRecordClass(
        "TeamManagement", {{"PlayerName", RecordClass::Type::String},
                           {"ShirtNumber", RecordClass::Type::String},
                           {"Defense", RecordClass::Type::Float},
                           {"Quickness", RecordClass::Type::Float},
                           {"Stamina", RecordClass::Type::Float},
                           {"Strength", RecordClass::Type::Float}});
    return type;
}

platform::Record TeamManagement::toRecord() const {
    // The values must stay in the order recordClass() lists them: swapping two skills would still
    // match the types but store each under the other's name.
    return {recordClass(), {PlayerName, ShirtNumber, Defense, Quickness, Stamina, Strength}};
}

std::optional<TeamManagement> TeamManagement::fromRecord(const platform::Record& record, std::string* reason) {
    RecordLists::Reader in(record, recordClass(), reason);
    TeamManagement member;
    // Stops at the first member that fails; the partly filled member is then dropped, never
    // returned.
    if (in.string("PlayerName", member.PlayerName) && in.string("ShirtNumber", member.ShirtNumber) &&
        in.single("Defense", member.Defense) && in.single("Quickness", member.Quickness) &&
        in.single("Stamina", member.Stamina) && in.single("Strength", member.Strength)) {
        return member;
    }
    return std::nullopt;
}
