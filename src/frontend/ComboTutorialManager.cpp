/*
 * Runs the lesson over the combo shop by moving shop parts between tutorialPanel and
 * originToMoveTo, so that the part to be touched sits under the panel. Start reads the shop's
 * static state once and either opens the select step or switches the object off. After that
 * PlayingCombo hides the lesson while the preview runs, its timed routine leads to addStep,
 * PointInventoryItems moves on to the inventory, and ExitTutorial returns the parts and sets the
 * state back to Default.
 */
#include "frontend/ComboTutorialManager.hpp"

#include <algorithm>

#include "frontend/ComboSelectionMenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TweenScale.hpp"
#include "screens/ScreenHandover.hpp"

namespace {
using platform::GameObject;
using platform::Ref;

// Either reference may be empty; the part then stays under its present parent.
void moveUnder(const Ref<GameObject>& part, const Ref<GameObject>& holder) {
    if (part && holder) part->transform()->setParent(holder->transform());
}

void show(const Ref<GameObject>& part, bool on) {
    if (part) part->setActive(on);
}
} // namespace

void ComboTutorialManager::Start() {
    if (ComboSelectionMenuManager::state == ComboSelectionMenuManager::ComboMenuStates::Tutorial) {
        selectStep();
        return;
    }
    gameObject()->setActive(false);
}

void ComboTutorialManager::showText(const char* text) {
    if (platform::Label* label = descriptionText.get()) {
        label->setText(text);
        ScreenHandover::popInText(label->gameObject());
    }
}

// Each step passes exactly one true, so the pointer of the step before goes out in the same call;
// ExitTutorial passes none.
void ComboTutorialManager::showPointers(bool combos, bool add, bool inventory) {
    show(combosPointer, combos);
    show(addPointer, add);
    show(inventoryPointer, inventory);
}

void ComboTutorialManager::switchAddTween(bool on) {
    if (!addButton) return;
    if (auto* pulse = addButton->getComponent<platform::TweenScale>()) pulse->setEnabled(on);
}

void ComboTutorialManager::selectStep() {
    moveUnder(combosContainer, tutorialPanel);
    showText(kSelectText);
    showPointers(true, false, false);
    switchAddTween(false);
}

// A clip of 2 s gives a wait of 1.75 s, and one shorter than 0.25 s is clamped to 0 rather than
// going negative.
void ComboTutorialManager::PlayingCombo(float ofSeconds) {
    // The panel comes back 0.25 s before the preview's clip ends: 0.05 s after the shop has
    // put the wrestlers back (it waits 0.3 s less than the clip from the same moment).
    comboWaitCoroutine = startRoutine(waitForPreview(std::max(ofSeconds - 0.25f, 0.0f)));
    // The parts for the add step change places now, while everything is about to be hidden, so
    // they are already under the panel when waitForPreview shows it again.
    moveUnder(combosContainer, originToMoveTo);
    moveUnder(addButton, tutorialPanel);
    moveUnder(priceDisplayer, tutorialPanel);
    show(combosPointer, false);
    show(priceDisplayer, false);
    show(tutorialPanel, false);
    show(originToMoveTo, false);
    show(itemsContainer, false);
}

platform::Routine ComboTutorialManager::waitForPreview(float seconds) {
    co_await platform::waitSeconds(seconds);
    show(priceDisplayer, true);
    show(tutorialPanel, true);
    show(originToMoveTo, true);
    show(itemsContainer, true);
    comboWaitCoroutine = {}; // this wait is over: nothing to stop
    addStep();
}

// The stop is for a wait still pending. Coming from waitForPreview the handle has just been
// emptied, so the routine does not stop itself.
void ComboTutorialManager::addStep() {
    stopRoutine(comboWaitCoroutine);
    switchAddTween(true);
    showText(kAddText);
    showPointers(false, true, false);
}

void ComboTutorialManager::PointInventoryItems() {
    moveUnder(addButton, originToMoveTo);
    moveUnder(priceDisplayer, originToMoveTo);
    moveUnder(itemsContainer, tutorialPanel);
    switchAddTween(false);
    showText(kInventoryText);
    showPointers(false, false, true);
}

void ComboTutorialManager::ExitTutorial() {
    // Every lifted part goes home, not only the inventory: a use given back during the add
    // step would otherwise hide the add button with the tutorial for the rest of the visit.
    stopRoutine(comboWaitCoroutine);
    moveUnder(itemsContainer, originToMoveTo);
    moveUnder(combosContainer, originToMoveTo);
    moveUnder(addButton, originToMoveTo);
    moveUnder(priceDisplayer, originToMoveTo);
    show(priceDisplayer, true);
    show(originToMoveTo, true);
    show(itemsContainer, true);
    showPointers(false, false, false);
    switchAddTween(true);
    // The state is static and outlives this object, so it has to be put back here; otherwise the
    // next tutorial object to start would open the select step again.
    ComboSelectionMenuManager::state = ComboSelectionMenuManager::ComboMenuStates::Default;
    gameObject()->setActive(false);
}

const platform::MethodTable& ComboTutorialManager::methods() const {
    static const auto table = platform::MethodTable::of<ComboTutorialManager>({
        {"PlayingCombo", &ComboTutorialManager::PlayingCombo},
        {"PointInventoryItems", &ComboTutorialManager::PointInventoryItems},
        {"ExitTutorial", &ComboTutorialManager::ExitTutorial},
    });
    return table;
}
