#pragma once
#include "platform/core/Engine.hpp"

// The pre-fight screen's schedule: after the entrances it announces the fight (the human
// side idle, the opponent leaving its entrance pose 2 s later), and 2 s after the
// announcement it rings the bell and sends "startGame" to the match driver. The entrance
// stage, the portraits, captions and tune come with the ring entrances; this holds only the
// timing that starts a fight.
class WarmUpPlayersMenuManager : public platform::Behaviour {
public:
    // Seconds from the first frame to the announcement: career levels 0 and 1 have the
    // short warm-up; from level 2 on the opponents' entrance comes first, at 23 s.
    static constexpr float kShortWarmUp = 14.3f;
    static constexpr float kOpponentEntrance = 23.0f;

    void Start() override;
    void focusEnemyPlayer();
    void startGame();
    void DestroySelf();
    void startMatchButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    bool handedOver_ = false;
};
