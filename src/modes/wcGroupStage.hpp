#pragma once
#include <array>
#include <string>

#include "frontend/MainMenuListener.hpp"
#include "platform/core/Object.hpp"
#include "state/wcTournament.hpp"

namespace platform {
class GameObject;
class Label;
class ProgressBar;
} // namespace platform

// The world cup's group stage ("Menus/wcGroupStage"): builds the eight-team table when a cup
// starts and loads it while one runs, shows both groups, draws the player's next group
// opponent and opens the versus screen, and after the third group match leads on to the
// knock-outs or to the loss dialog. It is a main menu underneath: the Back key quits while
// it is shown.
class wcGroupStage : public MainMenuListener {
public:
    // The first two rows of each group as last drawn (the player's country is always a1
    // when it is one of group A's two), read by the knock-out screen.
    static std::string a1, a2, b1, b2;
    static std::string a1PlayerName, a2PlayerName, b1PlayerName, b2PlayerName;

    platform::Ref<platform::Label> resetCounter;
    int resetCount = 0;
    platform::Ref<platform::Label> matchTitleLabel;
    platform::Ref<platform::ProgressBar> matchProgressBar;
    platform::Ref<platform::Label> progressPercentage;
    // Each row: a flag sprite, then five labels in child order (wins, losses, draws, name, points).
    std::array<platform::Ref<platform::GameObject>, 4> wcGroupA;
    std::array<platform::Ref<platform::GameObject>, 4> wcGroupB;
    platform::Ref<platform::GameObject> gA, gB, gC, gD;
    platform::Ref<platform::GameObject> groupAButtonPressedState;
    platform::Ref<platform::GameObject> groupBButtonPressedState;

    wcTournament tournament1;
    wcTournament tournament2;
    std::array<std::string, 9> teamNamesArray;
    std::array<std::string, 9> PlayerNamesArray;
    std::array<std::string, 8> wcTeamArray;
    std::array<std::string, 28> wcTeamPlayerName;

    // The group order: more points first (1 when a has fewer points than b).
    static int sortPlayerStatsSpeed(const tournamentTeam& a, const tournamentTeam& b);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void nextButtonClicked();
    void backButtonClicked();
    void resetWorldCup();
    void groupA();
    void groupB();
    void AlertDialogConfirmButtonClicked();
    void resetWorldCupAllSettings();

    void OnDestroy() override;
    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    std::string ownCountry() const;
    void buildCandidates();
    void loadOrBuildTable();
    void drawGroup(const wcTournament& group, const std::array<platform::Ref<platform::GameObject>, 4>& rows,
                   std::string& first, std::string& second, std::string& firstName, std::string& secondName);
    void chooseOpponent();
    void openDialog(const std::string& text, void (wcGroupStage::*handler)());
};
