#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"

// The older team-against-team summary: both teams' names, flags and goals, a panel that pops
// in, a body shown after 2 s and a bar that fills at 1.5 a second. Its continue button
// routes by GameModeManager.mode ("SubMenus/MatchEndMenu_Quick" or
// "SubMenus/MatchEndMenu_Tournament"); a half-time summary only lets play go on.
class SummaryMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> title;
    platform::Ref<platform::Label> name_team1;
    platform::Ref<platform::Label> name_team2;
    platform::Ref<platform::Label> goals_team1;
    platform::Ref<platform::Label> goals_team2;
    platform::Ref<platform::Sprite> flag_team1;
    platform::Ref<platform::Sprite> flag_team2;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::GameObject> background;
    platform::Ref<platform::ProgressBar> adProgressBar;
    bool showAd = false;
    bool isHalfTime = false;

    void Start() override;
    void Update() override;

    void updateData();
    void showContent();
    void showGameOverAd();
    void continueButtonClicked();

    const platform::MethodTable& methods() const override;
};
