/*
 * Each call adds to what its list already holds, so repeating a range repeats its entries.
 */
#include "state/TeamManager.hpp"

#include "state/Slices.hpp"

void TeamManager::initialized(const TeamManagementList& players, int start, int end) {
    appendSlice(listPlayers, players, start, end, "TeamManager");
}

void TeamManager::intialized(const tournamentTeamList& teams, int start, int end) {
    appendSlice(wcTeams, teams, start, end, "TeamManager");
}
