/*
 * Builds a team's table row and converts it to and from a platform record. recordClass() names and
 * types the nine members, toRecord() supplies their values in that same order, and fromRecord()
 * reads them back by name. A member added to the class has to be added in all three, or saved and
 * loaded rows stop agreeing.
 */
#include "state/tournamentTeam.hpp"

#include <utility>

#include "state/RecordLists.hpp"

using platform::RecordClass;

tournamentTeam::tournamentTeam(std::string name_, std::string playerName, int points, int matchNumber_, bool playing_,
                               int win_, int lose_, int draw_, bool alreadyPlayedWithHost_)
    : name(std::move(name_)),
      PlayerName(std::move(playerName)),
      pointss(points),
      matchNumber(matchNumber_),
      win(win_),
      lose(lose_),
      draw(draw_),
      playing(playing_),
      alreadyPlayedWithHost(alreadyPlayedWithHost_) {}

const platform::RecordClassRef& tournamentTeam::recordClass() {
    // Built on the first call and shared afterwards, so written records and the reader's check
    // refer to the same class object.
    static const platform::RecordClassRef type =
        platform::makeRecordClass("tournamentTeam", {{"name", RecordClass::Type::String},
                                                     {"PlayerName", RecordClass::Type::String},
                                                     {"pointss", RecordClass::Type::Int32},
                                                     {"matchNumber", RecordClass::Type::Int32},
                                                     {"win", RecordClass::Type::Int32},
                                                     {"lose", RecordClass::Type::Int32},
                                                     {"draw", RecordClass::Type::Int32},
                                                     {"playing", RecordClass::Type::Bool},
                                                     {"alreadyPlayedWithHost", RecordClass::Type::Bool}});
    return type;
}

platform::Record tournamentTeam::toRecord() const {
    // The values carry no names here: they pair with the members of recordClass() by position, so
    // swapping two int32 values would still compile but save them under each other's names.
    return {recordClass(), {name, PlayerName, pointss, matchNumber, win, lose, draw, playing, alreadyPlayedWithHost}};
}

std::optional<tournamentTeam> tournamentTeam::fromRecord(const platform::Record& record, std::string* reason) {
    RecordLists::Reader in(record, recordClass(), reason);
    tournamentTeam team;
    // The chain stops at the first member that cannot be read. The partly filled local team is
    // then dropped, so the caller gets a complete row or none.
    if (in.string("name", team.name) && in.string("PlayerName", team.PlayerName) && in.int32("pointss", team.pointss) &&
        in.int32("matchNumber", team.matchNumber) && in.int32("win", team.win) && in.int32("lose", team.lose) &&
        in.int32("draw", team.draw) && in.boolean("playing", team.playing) &&
        in.boolean("alreadyPlayedWithHost", team.alreadyPlayedWithHost)) {
        return team;
    }
    return std::nullopt;
}
