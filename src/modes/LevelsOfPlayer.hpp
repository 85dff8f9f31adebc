#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

// Loads the selected wrestler's own career progress into "MapScene"'s level map (nothing
// calls it).
class LevelsOfPlayer : public platform::Behaviour {
public:
    static platform::Ref<LevelsOfPlayer> _instance; // the first one created
    int levelsCompleted_By_ThisPlayer = 0;

    void Awake() override;
    void SetProgressOfThisPlayer();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
