#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/ComboData.hpp"

class playerCombat;
class playerAnimation;
class playerMovement;

// The in-match control panel of the human wrestler, attack side: five attack buttons, two
// swipe-and-tap zones, the block button, the combo button with its sprint-in, the weapon
// attack that replaces a strike while a ring weapon is in reach, and the pause button.
// Every strike passes the attack gate, which takes the combat lock, and ends in
// playerCombat::CallAttack; a press that is refused after the gate gives the lock back.
class ActionSwipeListener : public platform::Behaviour {
public:
    static platform::Ref<ActionSwipeListener> instance; // the first panel created
    static void resetStatics();
    // The tutorial overlay's "tutorialEnded": its steps are over and the buttons draw their
    // strikes at random again (the overlay sets it).
    static bool tutorialOverlayEnded;

    // Scene values.
    platform::Ref<platform::GameObject> comboButton;
    platform::Ref<platform::GameObject> ActionButtons;
    platform::Ref<platform::GameObject> ActionSwipeButtons;
    platform::Ref<platform::GameObject> pauseButton;
    // Test switches, off in play.
    bool TestCombo = false;
    bool isGetUpTest = false;
    int testCombo = 0;

    // The wrestlers.
    platform::Ref<playerCombat> playerCombatScript;
    platform::Ref<playerAnimation> playeranimation;
    platform::Ref<playerMovement> pm;
    std::vector<platform::Ref<platform::GameObject>> players;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> enemy;

    // Attack gate and cooldown.
    bool AttackAvailable = false;
    float spanAttackTime = 0.0f;
    bool canAttack = false;
    float timeForNextAttack = 0.0f;
    float attackRatio = 0.0f;

    // Combo.
    int comboNumber = 0;
    int attackType = 0;
    bool calledCombo = false;
    bool Far = false;
    bool playingCombo = false;
    bool isComboButtonActive = false;
    std::vector<std::string> Combos;
    int totalCombos = 0;
    int minComboNumber = 0;
    int maxComboNumber = 0;
    int totalCombo = 0;

    // Zones.
    platform::Vector3 initialPosition{0.0f};
    platform::Vector3 finalPosition{0.0f};
    float swipeDistanceX = 0.0f;
    float swipeDistanceY = 0.0f;

    bool isBlocked = false;

    // Tutorial press counters.
    int punchesButtonPressed = 0;
    int jabButtonPressed = 0;
    int kickButtonPressed = 0;
    int cutPunchButtonPressed = 0;

    // Re-binding after a tag.
    bool check = false;
    float checkTime = 0.0f;

    // The tag side of the panel: the tag buttons (children of substituteButton, each named
    // after the team index it brings in), their pictures, the re-arm countdown (seconds of
    // game time counted only away from the partner) and the tag under way.
    platform::Ref<platform::GameObject> substituteButton;
    std::vector<platform::Ref<platform::Sprite>> subAvatar;   // by partner slot from 1
    std::vector<platform::Ref<platform::Sprite>> subProgress; // by partner slot from 1
    bool isSubActive = false;
    float subTiming = 10.0f;
    bool isSubstitutionTriggered = false;
    platform::Ref<platform::GameObject> subButtonPressed;
    // A tag walk that has not reached the partner after this long is given up.
    float tagWalkLimit = 8.0f;
    // A combo's sprint-in that has not closed in after this long is given up.
    float sprintLimit = 5.0f;

    // The panel's own combo lists (not those of the game state).
    std::vector<int> SelectedCombos;
    std::vector<ComboData> MyCombosData;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Tag side: the press (the pressed button's object), its release, and the swap.
    void Substitute(platform::GameObject* subButton);
    void substitutionPressed();
    void substitutionReleased() {}
    void ActiveSubstitute();
    void EnableAllSubs();
    void DisableAllSubs();
    void InitialiseSubButtons();
    void ManageSubButton(platform::GameObject* btn);
    // Timed routines: the swap (run by the apron trigger) and the hand-back (on the panel).
    platform::Routine switchPlayers();
    platform::Routine resetSubstitutions();
    // The wrestler in the ring set where the apron positioner stands, free to move again.
    void ChangePosition();
    // True from the swap's start to the hand-back's end.
    bool swapUnderWay() const { return swapping_; }

    // Button handlers.
    void PunchesButton();
    void Button_Jab_Cross();
    void ButtonUpperCut_Left_Right();
    void ButtonHook_Left_Right();
    void Button_DoublePunch();
    void AttackCombo();
    void blockPressed();
    void blockReleased();
    void leftEndSwipePressed();
    void leftEndSwipeReleased();
    void rightEndSwipePressed();
    void rightEndSwipeReleased();
    void pauseButtonClicked();
    void doublePunchAttacked();
    void weaponAttackProcessComplete();
    void AttackComboOf();
    void ComboAttack();
    void AttackCovered() {}

    // The attack gate: takes the lock when it admits the press.
    bool isAttackAllowed();
    // The attack routines; each answers whether it started an attack.
    bool AttackCross();
    bool AttackJab();
    bool AttackUpperCutLeft();
    bool AttackUpperCutRight();
    bool AttackSwipe();
    bool AttackSwipeRight();
    bool attackDoublePunch();
    // Weapon pick-up and weapon attack.
    void AttackChair_Sec(float sec);
    void AttackChair();
    void playComboAnimation();
    bool isPlayingPunchAnimation() const;
    bool isPlayingImpactAnimation() const;
    void OnPause();
    void OnUnPause();
    void Allow_AttackOrNot();
    // Delayed calls of the zones' single taps.
    void leftEndClicked();
    void rightEndClicked();

    // Combo bookkeeping on the panel's own lists.
    void RetrieveDataFromJson();
    void SaveDataToJson();
    void DecrementCombo(int comboNumber);

    const platform::MethodTable& methods() const override;

private:
    void setAllSubs(bool on);
    platform::Routine startUp();
    void bindWrestlers();
    bool simpleAttack(int k);
    // Runs an attack routine behind the gate; a refusal after the gate gives the lock back.
    void gated(bool (ActionSwipeListener::*routine)());
    void giveLockBack();
    void releaseZone(bool right);
    void comboOffer();
    void sprintIn();
    void tutorialMessage(const char* message);
    bool inTutorial() const;
    bool weaponInReach() const;
    bool tutorialEnded() const;

    void reArmTags();
    void boundScriptedWalks();
    void giveUpTagWalk();
    bool sideFieldsTwo() const;
    std::string faceOf(int teamIndex) const;
    void endSwap();

    bool retrieved_ = false;
    bool swapping_ = false;
    float tagWalkTime_ = 0.0f;
    float sprintTime_ = 0.0f;
};
