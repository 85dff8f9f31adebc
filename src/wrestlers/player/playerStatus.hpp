#pragma once
#include "platform/core/Engine.hpp"

// The human wrestler's status. It keeps the life of the tag-team member in the ring in step
// with the shared per-member table, takes the life of each landed opponent hit, reports the
// knock-out, owns the human's stamina with its regeneration and its timed loss, and hands
// the paid life and stamina refills of the HUD to the fight.
class playerStatus : public platform::Behaviour {
public:
    static platform::Ref<playerStatus> instance; // the first instance
    static void resetStatics();

    // Template values.
    platform::Ref<platform::GameObject> enemy; // the opponent object
    float life = 100.0f;
    float stamina = 100.0f;
    int staminaRecuperationFactor = 10;

    // State.
    float totalDamage = 0.0f;
    bool isDead = false;
    bool canRegenerateStamina = true;
    float playerHealth = 0.0f;
    platform::Ref<platform::Behaviour> GCS; // the GameControlScript on this object, if any

    void Awake() override;
    void Start() override;
    void Update() override;

    // Takes life from the member in the ring; a wrestler who is down takes no more.
    void Damage(float amount);
    // Takes a stamina loss at once; a loss below 0 pauses the regeneration for 3 s.
    void LoseStamina(float cantidad);
    void RegenerateStamina();
    void Covered();
    void Uncovered();
    // Receiver of "Dead": reports the knock-out.
    void Dead();
    void changeCameraStateForDeath();

    const platform::MethodTable& methods() const override;

private:
    platform::Routine staminaPause();
};
