/*
 * Steps through a list of texts by tap and hands over to the reward dialog at the end. The index
 * textNumber picks the text, wait refuses taps while CountSeconds runs, and closed_ refuses them
 * for good once closing has begun.
 */
#include "match/YouLoseDialogManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/PrefabsContainer.hpp"

void YouLoseDialogManager::Awake() {
    showText();
    ScreenHandover::popIn(alertBoxBody.get());
}

void YouLoseDialogManager::showText() {
    if (!descriptionLabel) return;
    // The list and the index are both public and may disagree, for instance when the list is
    // empty; the label then keeps its text.
    if (textNumber < 0 || textNumber >= static_cast<int>(descriptionText.size())) {
        platform::Log::warning("YouLoseDialogManager: no text " + std::to_string(textNumber));
        return;
    }
    descriptionLabel->setText(descriptionText[static_cast<std::size_t>(textNumber)]);
}

void YouLoseDialogManager::ChangeMassage() {
    if (wait || closed_) return;
    // With two texts, a tap at index 0 moves to 1 and a tap at index 1 closes.
    if (textNumber < static_cast<int>(descriptionText.size()) - 1) {
        ++textNumber;
    } else {
        closeButtonClicked();
    }
    showText();
    stopRoutine(countSec);
    countSec = startRoutine(CountSeconds(1.5f));
}

platform::Routine YouLoseDialogManager::CountSeconds(float seconds) {
    wait = true;
    co_await platform::waitRealtime(seconds);
    wait = false;
}

void YouLoseDialogManager::closeButtonClicked() {
    if (closed_) return;
    // Set before the dialog is created, so a further press cannot create a second one.
    closed_ = true;
    ScreenHandover::playClick();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the match-end reward dialog")) {
        platform::instantiate(prefabs->QuickMatchEndMenuManager);
    }
    ScreenHandover::closeRoot(*this);
}

void YouLoseDialogManager::okButtonClicked() { closeButtonClicked(); }

const platform::MethodTable& YouLoseDialogManager::methods() const {
    static const auto table = platform::MethodTable::of<YouLoseDialogManager>({
        {"ChangeMassage", &YouLoseDialogManager::ChangeMassage},
        {"closeButtonClicked", &YouLoseDialogManager::closeButtonClicked},
        {"okButtonClicked", &YouLoseDialogManager::okButtonClicked},
    });
    return table;
}
