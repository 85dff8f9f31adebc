/*
 * Defines the match counters at zero and registers one function that zeroes them all together.
 */
#include "state/GameStatsScript.hpp"

#include "platform/core/Statics.hpp"

int GameStatsScript::ownTeamGoals = 0;
int GameStatsScript::otherTeamGoals = 0;
int GameStatsScript::ownTeamAttacks = 0;
int GameStatsScript::otherTeamAttacks = 0;
int GameStatsScript::ownTeamCorner = 0;
int GameStatsScript::otherTeamCorner = 0;
int GameStatsScript::ownTeamPasses = 0;
int GameStatsScript::otherTeamPasses = 0;

void GameStatsScript::resetStatsData() {
    ownTeamGoals = otherTeamGoals = 0;
    ownTeamAttacks = otherTeamAttacks = 0;
    ownTeamCorner = otherTeamCorner = 0;
    ownTeamPasses = otherTeamPasses = 0;
}

namespace {
// The constant exists for its initialiser, which makes the registration run during static
// initialisation.
const bool registered = platform::Statics::add(&GameStatsScript::resetStatsData);
}
