#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class GameObject;
class Label;
class ProgressBar;
class Sprite;
} // namespace platform

// The team-manager intro (PrefabsContainer.BuildTeamMenu): the manager greets the player,
// a staged progress bar shows the squad being built while the faces of the wrestlers go
// round, and the next tap on the manager opens the line-up.
class BuildTeamScript : public platform::Behaviour {
public:
    platform::Ref<platform::ProgressBar> buildProgressBar;
    int check = 0;
    platform::Ref<platform::GameObject> TeamManager;
    platform::Ref<platform::GameObject> buildButton;
    platform::Ref<platform::GameObject> header;
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::Label> status;
    platform::Ref<platform::Label> advice;
    platform::Ref<platform::Sprite> player;
    float i = 1.0f;

    void Awake() override;

    void buildTeamButtonCLicked();
    void hidemanager();
    void managerAdvices();
    void onSuccessfulTeamBuild();
    void changePlayer();

    const platform::MethodTable& methods() const override;

private:
    platform::Routine loadingProgress();
    bool barIsFull() const;
};
