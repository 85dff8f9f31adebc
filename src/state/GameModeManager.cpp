/*
 * Keeps the bracket tournament's stage, length and opponents in static members. The random
 * selection fills the opponent list, and the title and skill texts are worked out from the stage
 * number passed in, not from the stored one. Quitting clears only the opponents and the stage,
 * while the full reset also restores the mode and the four stages.
 */
#include "state/GameModeManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "state/ControllerScript.hpp"

#include <algorithm>
#include <array>

GameModeManager::GameMode GameModeManager::mode;
int GameModeManager::tournamentMatchNumber;
int GameModeManager::tournamentTotalMatches;
std::vector<std::string> GameModeManager::tornamentPlayingTeams;

namespace {
const bool registered = platform::Statics::add(&GameModeManager::resetStatics);
}

void GameModeManager::resetStatics() {
    mode = GameMode::QUICK_MATCH;
    tournamentMatchNumber = 0;
    tournamentTotalMatches = 4;
    tornamentPlayingTeams.clear();
}

std::string GameModeManager::tournamentMatchTitle(int matchNumber) {
    static const std::array<std::string, 4> titles = {"Qualifying", "First Round", "Semi Final", "Final"};
    if (matchNumber < 0 || matchNumber >= static_cast<int>(titles.size())) {
        platform::Log::warning("GameModeManager.tournamentMatchTitle: no stage " + std::to_string(matchNumber));
        return "";
    }
    return titles[static_cast<std::size_t>(matchNumber)];
}

std::string GameModeManager::tournamentTeamsSkillLevelPercentage(int matchNumber) {
    static const std::array<int, 4> bases = {60, 70, 80, 90};
    // An out-of-range stage takes the nearest band instead of failing: -1 is treated as 0, and 7
    // as 3, giving 90% to 98%.
    const int stage = std::clamp(matchNumber, 0, static_cast<int>(bases.size()) - 1);
    return std::to_string(bases[static_cast<std::size_t>(stage)] + platform::Random::range(0, 9)) + "%";
}

void GameModeManager::tournamentRandomTeamSelection() {
    const auto teams = ControllerScript::getArrayOfTeams();
    const std::string own = ControllerScript::getTeamNameInt(ControllerScript::team1);
    // Tops the list up, so a full list is left alone and a new draw needs it cleared first. The
    // loop ends only if enough distinct names exist: nine can be drawn and one may be the player's
    // own, so a total above eight could loop forever.
    while (static_cast<int>(tornamentPlayingTeams.size()) < tournamentTotalMatches) {
        const std::string& name = teams[static_cast<std::size_t>(platform::Random::range(0, 9))];
        if (name == own ||
            std::find(tornamentPlayingTeams.begin(), tornamentPlayingTeams.end(), name) != tornamentPlayingTeams.end()) {
            continue;
        }
        tornamentPlayingTeams.push_back(name);
        platform::Log::info(std::to_string(ControllerScript::team1) + " VS " + name);
    }
}

void GameModeManager::tournamentQuitAndResetStaticVariables() {
    tornamentPlayingTeams.clear();
    tournamentMatchNumber = 0;
}
