#pragma once
#include "state/tournamentTeam.hpp"

// One slice of the world-cup teams (a group, a pairing), holding the same records as the
// list it was taken from.
class wcTournament {
public:
    tournamentTeamList wcTeams;

    // Appends entries start to end of teams, both included; entries outside teams are
    // skipped with a log line.
    void intialized(const tournamentTeamList& teams, int start, int end);
};
