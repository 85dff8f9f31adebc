#pragma once
#include "state/TeamManagement.hpp"
#include "state/tournamentTeam.hpp"

// A slice of the squad list for the line-up screen (and of the world-cup teams, which no
// screen takes), holding the same records as the list it was taken from.
class TeamManager {
public:
    tournamentTeamList wcTeams;
    TeamManagementList listPlayers;

    // Append entries start to end of the list, both included, to listPlayers and to wcTeams;
    // entries outside the list are skipped with a log line.
    void initialized(const TeamManagementList& players, int start, int end);
    void intialized(const tournamentTeamList& teams, int start, int end);
};
