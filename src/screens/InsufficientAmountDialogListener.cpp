/*
 * Fills the not-enough-coins dialog when it wakes and answers its four buttons. Awake copies the
 * static message and GameConstants::neededCoins into the labels, so both have to be set before the
 * dialog is created. OK raises the static confirm event and close empties it, and both then
 * destroy the dialog's hierarchy. The two video buttons go through askForVideo, which reports the
 * wish through shared state and leaves the dialog standing.
 */
#include "screens/InsufficientAmountDialogListener.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Text.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"

std::string InsufficientAmountDialogListener::descriptionText;
bool InsufficientAmountDialogListener::enableCloseButton = false;
platform::Event<> InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;

void InsufficientAmountDialogListener::resetStatics() {
    descriptionText.clear();
    enableCloseButton = false;
    AlertDialogConfirmButtonClicked.clear();
}

namespace {
// The initializer runs during static initialization, so resetStatics is registered without anyone
// calling into this class.
const bool registered = platform::Statics::add(&InsufficientAmountDialogListener::resetStatics);
} // namespace

void InsufficientAmountDialogListener::Awake() {
    if (platform::Text* label = descriptionLabel.get()) {
        label->setText(descriptionText);
    } else {
        platform::Log::warning("InsufficientAmountDialogListener on " + name() + " has no message text");
    }
    if (platform::Text* label = neededCoinsLabel.get()) {
        label->setText(std::to_string(GameConstants::neededCoins));
    } else {
        platform::Log::warning("InsufficientAmountDialogListener on " + name() + " has no needed-coins text");
    }
    ScreenHandover::popIn(alertBoxBody.get());
}

void InsufficientAmountDialogListener::okButtonClicked() {
    ScreenHandover::playClick();
    platform::Log::info("ok button taped on alertbox");
    if (AlertDialogConfirmButtonClicked.hasSubscribers()) {
        // Raised before closeRoot, so the subscribers run while the dialog still exists.
        AlertDialogConfirmButtonClicked.raise();
    }
    ScreenHandover::closeRoot(*this);
}

void InsufficientAmountDialogListener::closeButtonClicked() {
    // The event is static and outlives this dialog: a handler left in it would answer the OK of
    // the next one.
    AlertDialogConfirmButtonClicked.clear();
    ScreenHandover::closeRoot(*this);
}

void InsufficientAmountDialogListener::askForVideo() {
    // Written before the ad moment below, so code that reacts to currentState already finds what
    // the reward is for. Without an object tagged "UI" this is set all the same, but no moment is
    // reported.
    GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Insufficient;
    if (ScreenHandover::hasUI()) {
        AdConstants::currentState = AdConstants::States::OnRewarded;
    }
}

void InsufficientAmountDialogListener::WatchVideoAdsClicked() {
    platform::Log::info("Watch Video Ad");
    askForVideo();
}

void InsufficientAmountDialogListener::Watch_Video() {
    ScreenHandover::playClick();
    askForVideo();
}

const platform::MethodTable& InsufficientAmountDialogListener::methods() const {
    static const auto table = platform::MethodTable::of<InsufficientAmountDialogListener>({
        {"okButtonClicked", &InsufficientAmountDialogListener::okButtonClicked},
        {"closeButtonClicked", &InsufficientAmountDialogListener::closeButtonClicked},
        {"WatchVideoAdsClicked", &InsufficientAmountDialogListener::WatchVideoAdsClicked},
        {"Watch_Video", &InsufficientAmountDialogListener::Watch_Video},
    });
    return table;
}
