#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"

// The in-match HUD, on the HUD root that the match driver shows, hides and destroys. It shows
// both fighters' life and stamina, the combo meter (bar and ring, which the combo button
// reads), the combos left, the round and the round clock, the opponent's bench, the weapon
// hint and the referee's pin count; it sells the two refills (life and stamina) for coins
// while the match stands frozen, opens the combo shop, and carries the joystick that the
// pause, the tag-outs and the end of the match hide and show.
class HUDMenu : public platform::Behaviour {
public:
    static platform::Ref<HUDMenu> Share; // the latest HUD; empty once the HUD is destroyed
    // Copied from GameConstants every frame.
    static float eLife;
    static float pLife;
    static float eStamina;
    static float pStamina;
    static void resetStatics();

    // Filled images, 0..1.
    platform::Ref<platform::Sprite> enemyLifeBar;
    platform::Ref<platform::Sprite> playerLifeBar;
    platform::Ref<platform::Sprite> enemySBar;
    platform::Ref<platform::Sprite> playerSBar;
    platform::Ref<platform::Sprite> playerComboBar;
    platform::Ref<platform::Sprite> playerComboCircle;
    platform::Ref<platform::Sprite> ownFace1;
    platform::Ref<platform::Sprite> oppFace1;
    // Labels.
    platform::Ref<platform::Label> playerComboRemaining;
    platform::Ref<platform::Label> RoundTime;
    platform::Ref<platform::Label> enemyNameLabel;
    platform::Ref<platform::Label> playerNameLabel;
    platform::Ref<platform::Label> roundNumberHUDLabel;
    platform::Ref<platform::Label> totalCoinsLabel;
    platform::Ref<platform::Label> pinCounter;
    // Objects.
    platform::Ref<platform::GameObject> joystick;
    platform::Ref<platform::GameObject> weaponArrow;
    platform::Ref<platform::GameObject> playerHeart; // carries a pulsing scale tween, off at first
    platform::Ref<platform::GameObject> staminaGainBtn;
    platform::Ref<platform::GameObject> totalCoinsWidget;
    platform::Ref<platform::GameObject> roundUpLabel;
    platform::Ref<platform::GameObject> energyWidget;  // the life-refill panel
    platform::Ref<platform::GameObject> staminaWidget; // the stamina-refill panel
    platform::Ref<platform::GameObject> continueButtonWidget;
    platform::Ref<platform::GameObject> enemySubstituteButton; // the opponent's bench area
    // One bench button per opponent team member: child 1 the face, children 0 and 2 filled
    // life images.
    std::vector<platform::Ref<platform::GameObject>> enemySubButtons;

    // The referee's count.
    bool countPinTime = false;
    float countTime = 0.0f;
    int lastCount = 0;
    bool called = false; // the count's bell has rung on this HUD
    // Pin counts started on this HUD.
    int countdownsStarted = 0;

    // Where a refill panel stands open and closed (local x).
    static constexpr float kPanelOpenX = 0.0f;
    static constexpr float kPanelClosedX = 151.0f;

    // Becomes Share; the combo meter starts empty.
    void Awake() override;
    // Shown: the bench buttons are set up and the joystick shown. Hidden: the joystick hidden.
    void OnEnable() override;
    void OnDisable() override;
    // Hides the refill widgets and fills names, faces and full bars.
    void Start() override;
    // Round, clock, meters, bars, weapon hint and pin counter.
    void Update() override;
    // The count's bell rings once even when the HUD goes at the moment the count ends.
    void OnDestroy() override;

    void HideJoystick();
    void ShowJoystick();
    // After the opponent's tag-out, before its two indexes swap.
    void UpdateEnemySubs();
    // The referee's count after a pin: the count shows 2 s later and runs 3 s.
    void StartCountdown();
    void StartPin();
    void StopCountdown();
    void changeRefereeSprite();
    void updateFightersLife();
    void playTimesUpAnimation();
    void hideTimesUpLabel();
    // Opens the combo shop over the frozen match.
    void ComboSelectionMenu();
    // The paid refills.
    void energyGainButtonClicked();
    void energyBuyButton();
    void staminaGainButtonClicked();
    void staminaBuyButton();
    void continueButton();
    // Developer buttons: +5 / -5 life (the stamina button takes life too).
    void energyButton();
    void staminaButton();
    void updateCoins();

    const platform::MethodTable& methods() const override;

private:
    void setBench();
    void openPanel(const platform::Ref<platform::GameObject>& panel);
    static void closePanel(const platform::Ref<platform::GameObject>& panel);
    // True when the purchase went through; false opened the not-enough-coins dialog.
    bool pay(int price);
};
