/*
 * Keeps the briefcase bracket's progress, which is the match count, the last result and the
 * pending-match flag, in PlayerPrefs with a working copy in statics. A match is marked pending
 * when it starts, and recording its result clears the mark; a mark still standing later is settled
 * as a loss. Loading replaces the count and result in memory with the stored ones, so changes must
 * be saved before the next load.
 */
#include "modes/ClashConstants.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"

using platform::PlayerPrefs;

int ClashConstants::matchNumber;
bool ClashConstants::lastMatchWinbyMe;
int ClashConstants::clashTournamentSave;
tournamentTeamList ClashConstants::clashPlayingTeams;
tournamentTeamList ClashConstants::clashQuarterFinalTeams;
tournamentTeamList ClashConstants::clashKOTeams;
tournamentTeamList ClashConstants::clashSFTeams;
tournamentTeamList ClashConstants::clashFinalTeams;

namespace {
// The initialiser does the work: it registers resetStatics during static initialisation, without
// an explicit call elsewhere in this unit.
const bool registered = platform::Statics::add(&ClashConstants::resetStatics);
}

void ClashConstants::resetStatics() {
    matchNumber = 0;
    // True is the starting value because a bracket without a played match must count the player as
    // still in it. The reset touches memory only, not the store.
    lastMatchWinbyMe = true;
    clashTournamentSave = 0;
    clashPlayingTeams.clear();
    clashQuarterFinalTeams.clear();
    clashKOTeams.clear();
    clashSFTeams.clear();
    clashFinalTeams.clear();
}

// The saved-bracket flag: each save writes "clashSave" = 1 and each load reads
// "clashTournamentSave"; nothing in the bracket depends on either, so they stay two keys.
void ClashConstants::clashLoadtournamentStaticVariablesValue() {
    clashTournamentSave = PlayerPrefs::getInt("clashTournamentSave", 0);
    clashPlayingTeams.clear();
    matchNumber = PlayerPrefs::getInt("clashMatchNumber", 0);
    lastMatchWinbyMe = IsClashLoadWinningMyTeam();
}

// An absent key reads as won, so a fresh store does not start with the player knocked out.
bool ClashConstants::IsClashLoadWinningMyTeam() { return PlayerPrefs::getInt("ClashWinner", 1) == 1; }

void ClashConstants::clashSaveWinningTeam() {
    PlayerPrefs::setInt("ClashWinner", lastMatchWinbyMe ? 1 : 0);
    PlayerPrefs::save();
}

void ClashConstants::clashSavetournamentStaticVariablesValue() {
    PlayerPrefs::setInt("clashSave", 1);
    PlayerPrefs::setInt("clashMatchNumber", matchNumber);
    // This also saves the store, so the count set above is written with it.
    clashSaveWinningTeam();
    PlayerPrefs::save();
}

void ClashConstants::clashResetTournament() {
    clashPlayingTeams.clear();
    clashQuarterFinalTeams.clear();
    clashSFTeams.clear();
    clashFinalTeams.clear();
    matchNumber = 0;
    clashTournamentSave = 0;
    PlayerPrefs::setInt("clashTournamentSave", 0);
    // Zeroing the started and selected flags is enough to discard the old draw: the bracket screen
    // accepts stored rows only while these flags are 2, and writes over them otherwise.
    for (const char* key : {"clashMatchNumber", "ClashModeStarted", "SelectedTop8", "SelectedTop4", "SelectedTop1"}) {
        PlayerPrefs::setInt(key, 0);
    }
    lastMatchWinbyMe = true;
    clashSaveWinningTeam();
}

namespace {
void recordClashResult(bool won) {
    // Load first: it overwrites lastMatchWinbyMe, so a later load would lose the new result. It
    // also makes the count below grow from the stored value, 1 to 2 for example.
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    ClashConstants::lastMatchWinbyMe = won;
    ClashConstants::clashSaveWinningTeam();
    ClashConstants::matchNumber += 1; // a loss moves the stage on too
    // Cleared before the save that writes the new count, so both reach the store together.
    PlayerPrefs::setInt("ClashMatchPending", 0);
    ClashConstants::clashSavetournamentStaticVariablesValue();
}
} // namespace

void ClashConstants::winClashMatch() { recordClashResult(true); }
void ClashConstants::looseClashMatch() { recordClashResult(false); }

void ClashConstants::clashMatchStarted() {
    PlayerPrefs::setInt("ClashMatchPending", 1);
    // Saved at once, so the mark survives if the game is closed during the match.
    PlayerPrefs::save();
}

bool ClashConstants::settleUnfinishedClashMatch() {
    if (PlayerPrefs::getInt("ClashMatchPending", 0) != 1) return false;
    platform::Log::warning("A briefcase-bracket match was left unfinished: it counts as lost");
    // Also clears the mark, so a match is settled once: with a stored count of 1 this call leaves
    // 2 and a loss, and the next call returns false.
    looseClashMatch();
    return true;
}

int ClashConstants::totalMatchesPlayed() { return PlayerPrefs::getInt("clashMatchNumber", 0); }
