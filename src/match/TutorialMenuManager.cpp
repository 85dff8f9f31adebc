/*
 * Teaches the moves one by one as a chain of timed steps. A StartFor method shows a button with
 * its pointer and text; the matching Performed method, through praise, sets the lesson's flag in
 * attacks, hides the buttons and schedules the next step. From Awake the chain runs jab, kick, cut
 * punch, combo and tag, then endOfTutorialMessage, displayPracticeMessage and closeButtonCliced,
 * which turns the fight into a MAP_MATCH and removes the overlay. Flags 0 to 6 stand for jab,
 * kick, cut punch, double punch, combo, tag and weapon.
 */
#include "match/TutorialMenuManager.hpp"

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<TutorialMenuManager> TutorialMenuManager::instance;

void TutorialMenuManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&TutorialMenuManager::resetStatics);

// Ignores an unset reference, so a template may leave out some buttons.
void show(const platform::Ref<GameObject>& g, bool on) {
    if (g) g->setActive(on);
}
} // namespace

// With no overlay alive the answer is false, the same as before the combo.
bool TutorialMenuManager::comboLessonDone() {
    const TutorialMenuManager* overlay = instance.get();
    return overlay && overlay->attacks[4];
}

void TutorialMenuManager::Awake() {
    if (!instance) instance = this;
    tutorialEnded = false;
    attacks.fill(false);
    // The opponent walks in on the player until the combo lesson is done.
    AiMovement::tutorialComboStepDone = false;
    show(comboButton, false);
    SetAllButton_Inactive();
    invoke("StartForJab", 4.0f);
    GameConstants::inTutorialAttackWithWeapon = false;
    GameConstants::inTutotialSubstitute = false;
}

void TutorialMenuManager::SetAllButton_Inactive() {
    // A new lesson's button and pointer must join this list, or they stay visible after praise.
    // The joystick, arrow and close button are left as they are.
    for (auto* g : {&punchesButton, &kicksButton, &cutPunchesButton, &doublePunchButton, &comboButton, &switchButton,
                    &pointer_punchesButton, &pointer_kicksButton, &pointer_cutPunchesButton, &pointer_doublePunchButton,
                    &pointer_comboButton, &pointer_switchButton}) {
        show(*g, false);
    }
}

void TutorialMenuManager::say(const char* text) {
    if (instructionLabel) instructionLabel->setText(text);
}

void TutorialMenuManager::lesson(std::size_t flag, platform::Ref<GameObject>& button, platform::Ref<GameObject>& pointer,
                                 const char* text) {
    // Only the jab has a state of its own here; the later lessons share CROSS.
    state = flag == 0 ? TutorialState::JAB : TutorialState::CROSS;
    show(button, true);
    show(pointer, true);
    say(text);
}

void TutorialMenuManager::StartForJab() {
    // A move made before its lesson opens already has its flag set, so the lesson is passed over.
    // For example, a JabPerformed within the first four seconds schedules the kick lesson, and the
    // delayed jab call then returns here.
    if (attacks[0]) return;
    lesson(0, punchesButton, pointer_punchesButton, " Tap button to Perform a Jab or Hook");
}

void TutorialMenuManager::StartForKick() {
    if (attacks[1]) return;
    lesson(1, kicksButton, pointer_kicksButton, "Tap this button to Perform Kick");
}

void TutorialMenuManager::StartForCutPunches() {
    if (attacks[2]) return;
    lesson(2, cutPunchesButton, pointer_cutPunchesButton, "Tap, To Perform a Cross Punch!");
}

void TutorialMenuManager::StartForDoublePunch() {
    if (attacks[3]) return;
    lesson(3, doublePunchButton, pointer_doublePunchButton, "Tap, To Perform Double Punch!");
}

void TutorialMenuManager::StartForCombo() {
    if (attacks[4]) return;
    lesson(4, comboButton, pointer_comboButton, "Tap, To Perform Combo!");
}

void TutorialMenuManager::StartForSwitch() {
    if (attacks[5]) return;
    if (GameConstants::TotalPlayers < 2) {
        // With one wrestler a side there is no partner to tag and no tag button: the lesson
        // is skipped and the tutorial goes on to its end as after a tag.
        Log::info("Tutorial: one wrestler a side, no tag lesson");
        // Set so that praise refuses a later SwitchPerformed and the end is not scheduled twice.
        attacks[5] = true;
        invoke("endOfTutorialMessage", 8.0f);
        return;
    }
    // Same steps as lesson, with EnableAllSubs sent to the swipe panel in between; a panel without
    // a receiver for it is accepted.
    state = TutorialState::CROSS;
    show(switchButton, true);
    if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
        panel->gameObject()->sendMessage("EnableAllSubs", {}, platform::MessageOptions::DontRequireReceiver);
    }
    show(pointer_switchButton, true);
    say("Tap button To Substitute!");
}

void TutorialMenuManager::showAttackButtons() {
    show(punchesButton, true);
    show(kicksButton, true);
    show(cutPunchesButton, true);
    show(doublePunchButton, true);
    show(comboButton, false);
    show(switchButton, false);
}

// First half of the weapon lesson, with the arrow hidden and the weapon flag off;
// StartAttackWeapon is the second half and turns both on. Neither sets attacks[6], which waits for
// WeaponAttackPerformed, so the two can alternate until then.
void TutorialMenuManager::StartForWeapon() {
    if (attacks[6]) return;
    state = TutorialState::CROSS;
    GameConstants::ResetNecessaryValues();
    GameConstants::inTutorialAttackWithWeapon = false;
    show(arrow, false);
    show(joystick, true);
    showAttackButtons();
    say("Use Joystick to Move towards any weapon to attack with");
}

void TutorialMenuManager::StartAttackWeapon() {
    if (attacks[6]) return;
    state = TutorialState::CROSS;
    GameConstants::inTutorialAttackWithWeapon = true;
    show(arrow, true);
    showAttackButtons();
    say("Tap Button to attack with this Weapon");
}

// Completes a lesson once: the first call returns true, while repeats return false and change
// nothing, so quick repeated taps schedule the next step a single time. The next argument must be
// a key of methods(), as it is called by name.
bool TutorialMenuManager::praise(std::size_t flag, const char* text, const char* next, float delay) {
    if (attacks[flag]) return false;
    say(text);
    SetAllButton_Inactive();
    attacks[flag] = true;
    invoke(next, delay);
    return true;
}

void TutorialMenuManager::PressAgain() { say("Press Again to Perform another Attack"); }

void TutorialMenuManager::JabPerformed() {
    praise(0, "Great!!!", "StartForKick", static_cast<float>(delayBetweenNextAction));
}

void TutorialMenuManager::KicksPerformed() {
    praise(1, "Great!!!", "StartForCutPunches", static_cast<float>(delayBetweenNextAction));
}

void TutorialMenuManager::CutPunchesPerformed() {
    // The cut punch and the double punch both lead to the combo, so the tutorial can end without
    // flag 3.
    praise(2, "Great!!!", "StartForCombo", static_cast<float>(delayBetweenNextAction));
}

void TutorialMenuManager::DoublePunchPerformed() {
    praise(3, "Great!!!", "StartForCombo", static_cast<float>(delayBetweenNextAction));
}

void TutorialMenuManager::ComboPerformed() {
    // Waits three seconds longer than the other moves: with delayBetweenNextAction at 2, the tag
    // lesson opens after 5 s. The opponent's flag is set only by the first combo.
    if (praise(4, "Great!!!", "StartForSwitch", static_cast<float>(delayBetweenNextAction + 3))) {
        AiMovement::tutorialComboStepDone = true;
    }
}

// An overlay that is not the live instance leaves the flag alone, so removing a duplicate does not
// undo the live one's combo lesson.
void TutorialMenuManager::OnDestroy() {
    // Without its overlay no combo lesson is done: a later tutorial starts with a walking opponent.
    if (instance.get() == this || !instance) AiMovement::tutorialComboStepDone = false;
}

void TutorialMenuManager::SwitchPerformed() {
    praise(5, "Great! You called to Substitute the player", "endOfTutorialMessage", 8.0f);
}

// Does not go through praise, since the attack buttons stay on show here instead of being hidden.
void TutorialMenuManager::WeaponAttackPerformed() {
    if (attacks[6]) return;
    say("Great!!!");
    show(arrow, false);
    showAttackButtons();
    attacks[6] = true;
    invoke("endOfTutorialMessage", static_cast<float>(delayBetweenNextAction));
}

void TutorialMenuManager::endOfTutorialMessage() {
    // The per-match reset clears the tag-out's locks and indices: it waits for a tag-in that
    // is still under way to end.
    if (GameConstants::substitueInProgress || GameConstants::isSubsituted) {
        // Asks again every half second until both flags are down; nothing below runs before that.
        invoke("endOfTutorialMessage", 0.5f);
        return;
    }
    GameConstants::ResetNecessaryValues();
    if (auto* panel = getComponent<ActionSwipeListener>()) panel->playingCombo = false;
    GameConstants::ComboCheck = false;
    say("Thats it for NOW !!!");
    tutorialEnded = true;
    ActionSwipeListener::tutorialOverlayEnded = true;
    invoke("displayPracticeMessage", static_cast<float>(3 * delayBetweenNextAction));
}

void TutorialMenuManager::displayPracticeMessage() {
    say("Now you have to defeat the Champion, Best of Luck");
    show(closeButton, true);
    // Two timers run side by side: with delayBetweenNextAction at 2, the text panel goes at 4 s
    // and the overlay closes itself at 7 s, unless the button was pressed earlier.
    invoke("distroyInstructionPanel", static_cast<float>(2 * delayBetweenNextAction));
    invoke("closeButtonCliced", 7.0f);
}

void TutorialMenuManager::distroyInstructionPanel() {
    if (!instructionLabel) return;
    // Hides the label's parent, so whatever else sits under it goes with the text.
    if (GameObject* panel = instructionLabel->gameObject()->parentObject()) panel->setActive(false);
}

void TutorialMenuManager::closeButtonCliced() {
    // The close button and the scheduled close may meet in one frame: the tutorial ends once.
    if (closed_) return;
    closed_ = true;
    // The unlock and the match settings come before the destroy, which takes the whole tree under
    // the root, this component included.
    GameConstants::unlockItem("Tutorial");
    MakeNecessaryChangesForGameplay();
    platform::destroy(transform()->root()->gameObject());
}

// The fight goes on without a scene change, with one wrestler a side and the three opponent values
// at 100. The HUD steps are skipped when there is no driver or HUD.
void TutorialMenuManager::MakeNecessaryChangesForGameplay() {
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    GameConstants::ENEMY_QUICKNESS_VALUE = 100.0f;
    GameConstants::ENEMY_STAMINA_VALUE = 100.0f;
    GameConstants::ENEMY_STRENGTH_VALUE = 100.0f;
    GameConstants::TotalPlayers = 1;
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        if (lm->HUD) lm->HUD->setActive(true);
    }
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
}

void TutorialMenuManager::settingButtonCliced() {
    // Without the prefab registry the button does nothing.
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the tutorial's settings")) platform::instantiate(prefabs->SettingsMenu);
}

// invoke looks its strings up here, so odd spellings such as distroyInstructionPanel and
// closeButtonCliced have to stay the same in this table and at each call.
const platform::MethodTable& TutorialMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<TutorialMenuManager>({
        {"StartForJab", &TutorialMenuManager::StartForJab},
        {"StartForKick", &TutorialMenuManager::StartForKick},
        {"StartForCutPunches", &TutorialMenuManager::StartForCutPunches},
        {"StartForDoublePunch", &TutorialMenuManager::StartForDoublePunch},
        {"StartForCombo", &TutorialMenuManager::StartForCombo},
        {"StartForSwitch", &TutorialMenuManager::StartForSwitch},
        {"StartForWeapon", &TutorialMenuManager::StartForWeapon},
        {"StartAttackWeapon", &TutorialMenuManager::StartAttackWeapon},
        {"PressAgain", &TutorialMenuManager::PressAgain},
        {"JabPerformed", &TutorialMenuManager::JabPerformed},
        {"KicksPerformed", &TutorialMenuManager::KicksPerformed},
        {"CutPunchesPerformed", &TutorialMenuManager::CutPunchesPerformed},
        {"DoublePunchPerformed", &TutorialMenuManager::DoublePunchPerformed},
        {"ComboPerformed", &TutorialMenuManager::ComboPerformed},
        {"SwitchPerformed", &TutorialMenuManager::SwitchPerformed},
        {"WeaponAttackPerformed", &TutorialMenuManager::WeaponAttackPerformed},
        {"endOfTutorialMessage", &TutorialMenuManager::endOfTutorialMessage},
        {"displayPracticeMessage", &TutorialMenuManager::displayPracticeMessage},
        {"distroyInstructionPanel", &TutorialMenuManager::distroyInstructionPanel},
        {"closeButtonCliced", &TutorialMenuManager::closeButtonCliced},
        {"MakeNecessaryChangesForGameplay", &TutorialMenuManager::MakeNecessaryChangesForGameplay},
        {"SetAllButton_Inactive", &TutorialMenuManager::SetAllButton_Inactive},
        {"animateLabel", &TutorialMenuManager::animateLabel},
        {"settingButtonCliced", &TutorialMenuManager::settingButtonCliced},
    });
    return table;
}
