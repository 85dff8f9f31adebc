#pragma once
#include "platform/core/Component.hpp"
#include "platform/levelmap/LevelEventArgs.hpp"

namespace platform {
class LevelMapView;
}

// The listener of "MapScene"'s level map: the first level the character reaches is
// played: the game goes back to the menu scene, which opens the versus screen for it.
class MapMenuListner : public platform::Behaviour {
public:
    int SelectedLevelNumber = 0; // last level chosen with confirmation; nothing reads it
    bool isLevelReached = false;
    bool calledToLoadLevel = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelSelected(platform::LevelMapView* sender, const platform::LevelEventArgs& args);
    void OnLevelReached(platform::LevelMapView* sender, const platform::LevelEventArgs& args);
    void Back();
    void MoreGamesButtonClicked();

    const platform::MethodTable& methods() const override;
};
