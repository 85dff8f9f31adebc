#pragma once
#include <array>

#include "platform/core/Engine.hpp"
#include "platform/ui/Text.hpp"

// The in-match tutorial overlay (on the object tagged "TutorialManager", with its own control
// panel): it shows one button with a pointer and an instruction at a time, waits for the
// panel to report the move by message, praises it and goes on; after the last lesson it
// announces the real fight, stores "Tutorial" = 1 and turns the running match into a
// one-on-one career-map fight against a full-strength opponent.
class TutorialMenuManager : public platform::Behaviour {
public:
    enum class TutorialState : int {
        JAB = 0,
        CROSS,
        UPPER_CUT_RIGHT,
        UPPER_CUT_LEFT,
        HOOK_RIGHT,
        HOOK_LEFT,
        DOUBLE_TAP,
        COMBO,
        Move_Up,
        Move_Right,
        Move_Left,
        Move_Down,
        Switch_Player,
        FINISHED
    };

    static platform::Ref<TutorialMenuManager> instance; // the first overlay created
    static void resetStatics();
    // Whether the combo lesson is done; false while no overlay is up (the cut-scene).
    static bool comboLessonDone();

    platform::Ref<platform::Text> instructionLabel;
    platform::Ref<platform::GameObject> closeButton;
    int delayBetweenNextAction = 3;
    platform::Ref<platform::GameObject> punchesButton, kicksButton, cutPunchesButton, doublePunchButton, comboButton, switchButton;
    platform::Ref<platform::GameObject> pointer_punchesButton, pointer_kicksButton, pointer_cutPunchesButton,
        pointer_doublePunchButton, pointer_comboButton, pointer_switchButton;
    platform::Ref<platform::GameObject> joystick;
    platform::Ref<platform::GameObject> arrow;
    std::array<bool, 7> attacks{};
    bool tutorialEnded = false;
    TutorialState state = TutorialState::JAB;

    void Awake() override;
    void OnDestroy() override;

    void StartForJab();
    void StartForKick();
    void StartForCutPunches();
    void StartForDoublePunch();
    void StartForCombo();
    void StartForSwitch();
    void StartForWeapon();
    void StartAttackWeapon();

    void PressAgain();
    void JabPerformed();
    void KicksPerformed();
    void CutPunchesPerformed();
    void DoublePunchPerformed();
    void ComboPerformed();
    void SwitchPerformed();
    void WeaponAttackPerformed();

    void endOfTutorialMessage();
    void displayPracticeMessage();
    void distroyInstructionPanel();
    void closeButtonCliced();
    void MakeNecessaryChangesForGameplay();
    void SetAllButton_Inactive();
    void animateLabel() {}
    void settingButtonCliced();

    const platform::MethodTable& methods() const override;

private:
    void say(const char* text);
    void lesson(std::size_t flag, platform::Ref<platform::GameObject>& button, platform::Ref<platform::GameObject>& pointer,
                const char* text);
    bool praise(std::size_t flag, const char* text, const char* next, float delay);
    void showAttackButtons();
    bool closed_ = false;
};
