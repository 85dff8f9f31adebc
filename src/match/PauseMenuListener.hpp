#pragma once
#include <vector>

#include "platform/core/Engine.hpp"

// The pause menu over a running match, created by either pause button. It freezes the match
// (time scale 0) and plays the menu music instead of the crowd. Resume goes back to the
// match with the controls as they stood before the pause; end returns to the menus without
// a result (the combos are used up); restart loads the match again; quit counts as a loss
// and opens the mode's end screen. It answers the confirm dialog's event like quit, though
// it never subscribes to it.
class PauseMenuListener : public platform::Behaviour {
public:
    // Crowd off, music on; the controls' state is noted for the resume.
    void Awake() override;
    // The ad placement (with an object tagged "UI") and the freeze.
    void Start() override;
    void OnDestroy() override;

    void ResumeButtonClicked();
    void EndMatchButtonClicked();
    void RestartButtonClicked();
    void QuitMatchConfirm();
    void AlertDialogConfirmButtonClicked();
    void MoreGamesButtonClicked();
    void WatchVideo();

    const platform::MethodTable& methods() const override;

private:
    // The controls a pause button hides, and whether each was shown before the pause.
    struct Control {
        platform::Ref<platform::GameObject> object;
        bool shown = false;
    };
    std::vector<Control> controls_;
    bool left_ = false;
};
