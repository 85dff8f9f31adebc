#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Record.hpp"

// One world-cup team: its row of the group table and its place in the knock-outs.
// Rows are shared: a slice of a table holds the same records as the table itself.
class tournamentTeam {
public:
    std::string name;       // country, also the name of its flag picture
    std::string PlayerName; // its wrestler
    int pointss = 0;
    int matchNumber = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    bool playing = false;
    bool alreadyPlayedWithHost = false;

    tournamentTeam() = default;
    // Note the argument order: playing comes before the three counts.
    tournamentTeam(std::string name, std::string playerName, int points, int matchNumber, bool playing, int win,
                   int lose, int draw, bool alreadyPlayedWithHost);

    // The record as the world-cup files keep it: class "tournamentTeam", its members in
    // declaration order (two strings, five int32, two bools).
    static const platform::RecordClassRef& recordClass();
    platform::Record toRecord() const;
    // The team a record of a file holds, or nothing (with the reason) when the record is of
    // another class or lacks one of the members with its type.
    static std::optional<tournamentTeam> fromRecord(const platform::Record& record, std::string* reason = nullptr);

    bool operator==(const tournamentTeam&) const = default;
};

using tournamentTeamList = std::vector<std::shared_ptr<tournamentTeam>>;
