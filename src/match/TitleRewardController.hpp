#pragma once
#include "platform/core/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"

// The briefcase hung over the ring in the briefcase mode. It can be taken from 30 s after the
// fight starts: the first wrestler whose collider touches it (the player's "PlayerCollider",
// the opponent's "EnemyCollider" or "OponentTeam") gets it in the hand half a second later,
// climbs down a second after the touch while the ladder is moved aside, the other wrestler
// turns and the bell rings, and 3 s later the match is handed to the driver as won by the
// one who took it.
class TitleRewardController : public platform::Behaviour {
public:
    static platform::Ref<TitleRewardController> instance;
    static void resetStatics();

    platform::Ref<platform::GameObject> chairGrip; // the winner's hand grip
    platform::Ref<platform::BoxCollider> thiscollider;

    // Becomes the instance when none is live; its collider starts off.
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The fight has started: grabbable 30 s later.
    void StartedGame();
    void EnableCollider();
    void AssignPosition();
    void MoveDownPlayer();
    void MoveDownEnemy();
    void EndGame();
    // An animation event: the crowd cheers.
    void victorySound();

    bool taken() const { return taken_; }

    const platform::MethodTable& methods() const override;

private:
    void take(const char* grip, const char* takenBy, const char* moveDown);
    void climbDown(platform::GameObject* other);
    bool taken_ = false;
};
