/*
 * Fills a confirm dialog from static values and passes its OK press to subscribers. Awake reads
 * the texts and flags once, so an opener sets them before creating the dialog; later changes don't
 * reach one already showing. Both buttons end by closing the dialog's root, and they differ in
 * what happens to the event's subscribers.
 */
#include "screens/AlertDialogManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Label.hpp"
#include "screens/ScreenHandover.hpp"

std::string AlertDialogManager::descriptionText;
std::string AlertDialogManager::coinText;
bool AlertDialogManager::enableCloseButton = false;
bool AlertDialogManager::shouldShowCoinWidget = false;
platform::Event<> AlertDialogManager::AlertDialogConfirmButtonClicked;

void AlertDialogManager::resetStatics() {
    descriptionText.clear();
    coinText.clear();
    enableCloseButton = false;
    shouldShowCoinWidget = false;
    AlertDialogConfirmButtonClicked.clear();
}

namespace {
const bool registered = platform::Statics::add(&AlertDialogManager::resetStatics);
} // namespace

void AlertDialogManager::Awake() {
    // The flag is tested first, so a dialog that allows closing leaves the button untouched.
    if (!enableCloseButton && closeButton) {
        platform::destroy(closeButton);
    }
    if (platform::Label* label = descriptionLabel.get()) {
        label->setText(descriptionText);
    } else {
        platform::Log::warning("AlertDialogManager on " + name() + " has no message label");
    }
    if (platform::Label* label = coinLabel.get()) label->setText(coinText);
    if (platform::GameObject* widget = coinWidget.get()) widget->setActive(shouldShowCoinWidget);
    ScreenHandover::popIn(alertBoxBody.get());
}

void AlertDialogManager::okButtonClicked() {
    ScreenHandover::playClick();
    if (AlertDialogConfirmButtonClicked.hasSubscribers()) {
        // Handlers run before the close is requested, and stay subscribed afterwards.
        AlertDialogConfirmButtonClicked.raise();
    }
    ScreenHandover::closeRoot(*this);
}

void AlertDialogManager::closeButtonClicked() {
    ScreenHandover::playClick();
    // Without this, a handler from the cancelled dialog would still run on the next dialog's OK.
    AlertDialogConfirmButtonClicked.clear();
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& AlertDialogManager::methods() const {
    // Built on the first call, then shared by all instances.
    static const auto table = platform::MethodTable::of<AlertDialogManager>({
        {"okButtonClicked", &AlertDialogManager::okButtonClicked},
        {"closeButtonClicked", &AlertDialogManager::closeButtonClicked},
    });
    return table;
}
