#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/levelmap/MapProgressStore.hpp"

// The rewarded-video object of "MapScene"'s level map: it offers a video that would open
// the highest reachable level (the reward's return, OnVideoComplete, has no caller).
class WatchVideo : public platform::Behaviour {
public:
    static platform::Ref<WatchVideo> instance; // the first one created
    static int currentLevelNumber;
    static platform::MapProgressStore _mapProgressManager;

    void Awake() override;
    void Start() override;

    // The highest level whose predecessor has stars, into currentLevelNumber.
    void CheckUnlockedLevel();
    static bool IsLevelLocked(int number);
    // A press on the object: the request for a rewarded video.
    void OnPress(bool pressed);
    void OnVideoComplete();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
