#pragma once
#include "platform/core/Engine.hpp"

// The match's screen overlays for hits: a blood flash over the screen for either side (shown
// 0.2 s after the request, fading to half alpha over 0.7 s, then hidden) and the player's
// low-power overlay. Nothing in the match requests them yet; they answer by name.
class InGameEffectsMenuManager : public platform::Behaviour {
public:
    static platform::Ref<InGameEffectsMenuManager> mInstance;
    static InGameEffectsMenuManager* instance() { return mInstance.get(); }
    static void resetStatics();

    platform::Ref<platform::GameObject> ownPlayerBlood;
    platform::Ref<platform::GameObject> opponentPlayerBlood;
    platform::Ref<platform::GameObject> ownPlayerLowPowerBlood;

    // A second live manager logs "DESTROY" and removes itself.
    void Awake() override;

    void displayOwnPlayerBoold();
    void displayOpponentPlayerBoold();
    void showOwnPlayerBoold();
    void showOpponentPlayerBoold();
    void hideOwnPlayerBoold();
    void hideOpponentPlayerBoold();
    void displayOwnLowPowerSprite();
    void hideOwnLowPowerSprite();

    const platform::MethodTable& methods() const override;

private:
    void flash(const platform::Ref<platform::GameObject>& overlay, const char* done);
    void hide(const platform::Ref<platform::GameObject>& overlay);
};
