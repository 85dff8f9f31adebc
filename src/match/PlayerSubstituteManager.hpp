#pragma once
#include "platform/core/Engine.hpp"

// The tag trigger zone of the player's wrestler (on the wrestler object, whose capsule meets
// the apron's triggers). When it meets a trigger below the player's bench (a bench model or
// the apron where the partner waits) while a tag has been asked for (or the tutorial's tag
// step is on), it starts the player's swap 0.3 s later on its own object and shows the tag
// flash. Contacts while a swap is pending or running start nothing more.
class PlayerSubstituteManager : public platform::Behaviour {
public:
    static platform::Ref<PlayerSubstituteManager> _instance; // the active zone
    static void resetStatics();

    bool isSubstitutionTriggered = false;
    bool triggeredWithSubstitute = false;
    bool gameconstantInSubstitute_Test = false;
    platform::Ref<platform::GameObject> triggeredWith;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    void switchMechanism();
    void playerEffects();

    const platform::MethodTable& methods() const override;

private:
    static bool isPlayerBenchModel(const platform::GameObject* g);
};
