#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"
#include "state/TeamManager.hpp"

namespace platform {
class GameObject;
class Label;
class ProgressBar;
} // namespace platform

// The squad line-up screen ("Menus/PlayerLineUpMenu", also PrefabsContainer.PlayerLineUpMenu):
// the two starters with a skill bar each, the starters' average, the manager panel with its
// advice line, and the way into the substitutes list and the skills panel, which sit on the
// same root (SubstitutePlayersList, PlayerSkillsManager). It owns the squad's life on the
// screen: loaded on each refresh, a default squad of twelve generated when there is none,
// and saved whole at the end of each refresh.
class PlayerLineUpManager : public platform::Behaviour {
public:
    // The starter picked for a swap (0 or 1).
    static int playerToSubstitute;
    // Whether the manager panel opens when the screen is next created: true when the class
    // is first used, cleared by every creation, set by a swap and by the main menu's first
    // line-up press of a run.
    static bool showTeamManager;

    platform::Ref<platform::GameObject> lineUpManager;
    platform::Ref<platform::GameObject> PlayerSwapManager;
    platform::Ref<platform::GameObject> PlayerSkillManager;
    platform::Ref<platform::ProgressBar> AverageTeamSkills;
    float skillAverage = 0.0f;
    // Low-skill rows met since the screen was created (never reset).
    int avalaibleSubs = 0;
    platform::Ref<platform::GameObject> TeamManager;
    int teamLimit = 2;
    int maxLimit = 12;
    platform::Ref<platform::Label> managerAdvice;
    platform::Ref<platform::GameObject> menuPlayer;
    // The starter rows: each has the children "Number", "Name" (labels), "SkillBar",
    // "Face", "Status" (sprites) and "Marker" (may carry a colour tween).
    std::vector<platform::Ref<platform::GameObject>> players;
    std::array<std::string, 12> playerListTeamArray;
    std::array<std::string, 12> playerListTeamNumArray;
    ::TeamManager manager1;

    void Awake() override;

    void OnGameRefresh();
    void teamLineUp();
    void loadPlayerList();
    void DowngradeTiredPack();
    void selectedSubPlayer(platform::GameObject* row);
    void BackButtonClicked();
    void ResponseToTeamManager();
    void upgradedPlayerValues();

    // The wrestler a squad member plays as (his shirt number + 1); a shirt number that is
    // not a number plays as wrestler 1, with a log line.
    static int wrestlerOf(const TeamManagement& member);
    // The mean of the four skills and the bar value (mean / 100).
    static float meanSkill(const TeamManagement& member);
    static float barValue(const TeamManagement& member) { return meanSkill(member) / 100.0f; }
    // The squad member for a row of the screen, or none (logged) when the squad is short.
    std::shared_ptr<TeamManagement> member(int index) const;
    // Shows or hides the menu wrestler model when there is one.
    void showMenuPlayer(bool shown);
    void showManagerPanel(bool shown);

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    platform::Routine refreshAfterDowngrade();
    std::shared_ptr<TeamManagement> generated(int index) const;
};
