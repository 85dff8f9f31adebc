/*
 * Appends to wcTeams without clearing it, so a second call accumulates.
 */
#include "state/wcTournament.hpp"

#include "state/Slices.hpp"

void wcTournament::intialized(const tournamentTeamList& teams, int start, int end) {
    appendSlice(wcTeams, teams, start, end, "wcTournament");
}
