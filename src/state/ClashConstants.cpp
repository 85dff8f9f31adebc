/*
 * Keeps the bracket's stage and last result in static members and mirrors them in PlayerPrefs. A
 * match runs from clashMatchStarted, which stores a pending mark, to winClashMatch or
 * looseClashMatch, which clear it and move the stage on. settleUnfinishedClashMatch turns a mark
 * left behind into a loss, and takeBackLastResult undoes the latest result from a snapshot held in
 * memory. That snapshot is not stored, so a result can be taken back only in the run that recorded
 * it.
 */
#include "state/ClashConstants.hpp"

#include <optional>

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;

int ClashConstants::matchNumber;
// Starts as false like any zero-initialized static; resetStatics, or a load with no stored winner,
// makes it true.
bool ClashConstants::lastMatchWinbyMe;
int ClashConstants::clashTournamentSave;
tournamentTeamList ClashConstants::clashPlayingTeams;
tournamentTeamList ClashConstants::clashQuarterFinalTeams;
tournamentTeamList ClashConstants::clashKOTeams;
tournamentTeamList ClashConstants::clashSFTeams;
tournamentTeamList ClashConstants::clashFinalTeams;

namespace {
const bool registered = platform::Statics::add(&ClashConstants::resetStatics);

// The bracket before the result recorded last in this run.
struct BeforeResult {
    int matchNumber;
    bool lastMatchWinbyMe;
    int pending;
};
// A function-local static is built on first use, so it is ready whenever resetStatics runs,
// whatever the order of static initialization.
std::optional<BeforeResult>& beforeLastResult() {
    static std::optional<BeforeResult> before;
    return before;
}
} // namespace

void ClashConstants::resetStatics() {
    beforeLastResult().reset();
    matchNumber = 0;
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
    matchNumber = GameConstants::storedInRange("clashMatchNumber", 0, 0, 3);
    lastMatchWinbyMe = IsClashLoadWinningMyTeam();
}

// With nothing stored the default of 1 counts as a win, matching the value a reset leaves.
bool ClashConstants::IsClashLoadWinningMyTeam() { return PlayerPrefs::getInt("ClashWinner", 1) == 1; }

void ClashConstants::clashSaveWinningTeam() {
    PlayerPrefs::setInt("ClashWinner", lastMatchWinbyMe ? 1 : 0);
    PlayerPrefs::save();
}

void ClashConstants::clashSavetournamentStaticVariablesValue() {
    PlayerPrefs::setInt("clashSave", 1);
    PlayerPrefs::setInt("clashMatchNumber", matchNumber);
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
    for (const char* key : {"clashMatchNumber", "ClashModeStarted", "SelectedTop8", "SelectedTop4", "SelectedTop1"}) {
        PlayerPrefs::setInt(key, 0);
    }
    lastMatchWinbyMe = true;
    // Comes last because it stores the flag set just above, and its save follows the zeros written
    // to the other keys.
    clashSaveWinningTeam();
}

namespace {
// The result, the stage and the cleared mark reach the disk in one save.
void recordClashResult(bool won) {
    // Lives until the function returns, so it spans the separate save calls made by the functions
    // below.
    const PlayerPrefs::SaveTogether together;
    // Loaded first so the result is counted from the stored stage, even if the statics have not
    // been loaded in this run.
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    // Taken after the load and before any change. With stage 1 stored and a match pending, a win
    // keeps stage 1 and pending 1 here, then stores stage 2, winner 1 and pending 0.
    beforeLastResult() = BeforeResult{ClashConstants::matchNumber, ClashConstants::lastMatchWinbyMe,
                                      PlayerPrefs::getInt("ClashMatchPending", 0)};
    ClashConstants::lastMatchWinbyMe = won;
    ClashConstants::clashSaveWinningTeam();
    ClashConstants::matchNumber += 1; // a loss moves the stage on too
    PlayerPrefs::setInt("ClashMatchPending", 0);
    ClashConstants::clashSavetournamentStaticVariablesValue();
}
} // namespace

void ClashConstants::winClashMatch() { recordClashResult(true); }
void ClashConstants::looseClashMatch() { recordClashResult(false); }

void ClashConstants::clashMatchStarted() {
    PlayerPrefs::setInt("ClashMatchPending", 1);
    PlayerPrefs::save();
}

bool ClashConstants::settleUnfinishedClashMatch() {
    if (PlayerPrefs::getInt("ClashMatchPending", 0) != 1) return false;
    platform::Log::warning("A briefcase-bracket match was left unfinished: it counts as lost");
    // Also clears the pending mark, so a second call finds nothing and the match is not counted
    // twice.
    looseClashMatch();
    return true;
}

bool ClashConstants::takeBackLastResult() {
    // Copied, because the reset below empties the stored snapshot. With a single snapshot, one
    // step can be undone; a second call returns false until another result is recorded.
    const std::optional<BeforeResult> before = beforeLastResult();
    if (!before) return false;
    beforeLastResult().reset();
    const PlayerPrefs::SaveTogether together;
    matchNumber = before->matchNumber;
    lastMatchWinbyMe = before->lastMatchWinbyMe;
    // Puts back the mark as it was before the result, so a replay that is abandoned is settled as
    // a loss too.
    PlayerPrefs::setInt("ClashMatchPending", before->pending);
    clashSavetournamentStaticVariablesValue();
    return true;
}

// Reads the store rather than matchNumber, so it needs no load beforehand.
int ClashConstants::totalMatchesPlayed() { return GameConstants::storedInRange("clashMatchNumber", 0, 0, 3); }
