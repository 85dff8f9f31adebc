#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "state/tournamentTeam.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The world cup's result screen in the match scene ("SubMenus/WCMatchEndMenuManager"), made
// by the match's end screens after every world-cup match. It counts the match ("MatchedPlayed",
// "MatchedWon"), pays the match coins (after the final also the cup's prize), counts the
// match in the cup and books the group points of all eight teams (the player's match and
// simulated results for the others), all in one save of the store with the cup's files; then
// leaves the match scene, leads to the victory scene or the final dialog, or sells a replay
// of the match, which takes the match back in the same save as its charge.
class wcEndMatchSummary : public platform::Behaviour {
public:
    // The draws of the simulated results: a whole number from a up to, not including, b.
    static std::function<int(int, int)> randomRange;

    // What one booked match changed, so that a paid replay can take it back whole.
    struct Booking {
        int matchNumber = 0;
        int knockoutMatch = 0;
        std::vector<tournamentTeam> table; // the table's records before the booking
        int prize = 0;                     // the cup's prize, paid with the final
    };
    // The last match booked in this run (none after a replay took it back).
    static std::optional<Booking> lastBooking;
    // The cup's prize that a replay of the last match takes back with it (0 but for a final).
    static int prizeToTakeBack();
    // Takes the last match back: its counter and, for a group match, its points and the
    // opponent's mark. Without a booking of this run it takes back the counter alone. The
    // caller takes back the prize (prizeToTakeBack) with its charge.
    static void takeBackLastMatch();

    platform::Ref<platform::Label> coinsEarn;
    platform::Ref<platform::Label> bonusLabel;
    platform::Ref<platform::GameObject> nextMatchButton;
    platform::Ref<platform::GameObject> mainmenuButton;
    platform::Ref<platform::GameObject> restartButton;
    platform::Ref<platform::GameObject> replayButton;
    platform::Ref<platform::Label> team1Label;
    platform::Ref<platform::Label> team2Label;
    platform::Ref<platform::Sprite> team1Sprite;
    platform::Ref<platform::Sprite> team2Sprite;
    bool isPlayerWonMatch = false;

    // The reverse of the group order (1 when a has more points than b); nothing sorts by it.
    static int sortPlayerStatsSpeed(const tournamentTeam& a, const tournamentTeam& b);

    void Start() override;
    void OnDestroy() override;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();
    void restartButtonClicked();
    void showRecording();
    void tellFriendButtonClicked();
    void AlertDialogCancelButtonClicked();
    void AlertDialogDeductCoinsConfirmButonClicked();
    void AlertDialogDeductCoinsCancelButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void insufficientDialogConfirmButtonClicked();
    // "Winners are " and the leading teams level on points with the table's last entry.
    std::string FindWinner() const;
    static std::string TournamentWinners(const tournamentTeamList& teams);
    void dispayStoreItemDialog();

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    // Counts the match and, for a group match, books its points, as one stored step.
    void countAndBook();
    void bookGroupPoints();
};
