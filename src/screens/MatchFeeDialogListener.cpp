/*
 * Shows the entry fee, the prize and the reward from static texts and passes the player's answer
 * on through a static event. The opener sets the texts and enableCloseButton before creating the
 * dialog, because Awake reads them once. OK raises the event for its subscribers, close empties
 * it, and both end by destroying the whole hierarchy.
 */
#include "screens/MatchFeeDialogListener.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Label.hpp"
#include "screens/ScreenHandover.hpp"

std::string MatchFeeDialogListener::descriptionText;
std::string MatchFeeDialogListener::winningPrizeValue;
std::string MatchFeeDialogListener::rewardValue;
bool MatchFeeDialogListener::enableCloseButton = false;
platform::Event<> MatchFeeDialogListener::AlertDialogConfirmButtonClicked;

void MatchFeeDialogListener::resetStatics() {
    descriptionText.clear();
    winningPrizeValue.clear();
    rewardValue.clear();
    enableCloseButton = false;
    AlertDialogConfirmButtonClicked.clear();
}

namespace {
const bool registered = platform::Statics::add(&MatchFeeDialogListener::resetStatics);

// Fills one label; a missing one costs a log line naming it and the owner, and the remaining
// labels are still filled.
void show(const platform::Ref<platform::Label>& label, const std::string& text, const char* what,
          const std::string& owner) {
    if (platform::Label* l = label.get()) {
        l->setText(text);
    } else {
        platform::Log::warning("MatchFeeDialogListener on " + owner + " has no " + what + " label");
    }
}
} // namespace

void MatchFeeDialogListener::Awake() {
    // With the flag at its reset value, false, the dialog can be left through OK alone; a dialog
    // built without a close button skips the removal.
    if (!enableCloseButton && closeButton) {
        platform::destroy(closeButton);
    }
    show(descriptionLabel, descriptionText, "fee", name());
    show(winningPrize, winningPrizeValue, "prize", name());
    show(rewardLabel, rewardValue, "reward", name());
    ScreenHandover::popIn(alertBoxBody.get());
}

void MatchFeeDialogListener::okButtonClicked() {
    if (AlertDialogConfirmButtonClicked.hasSubscribers()) {
        AlertDialogConfirmButtonClicked.raise();
    }
    ScreenHandover::closeRoot(*this);
}

void MatchFeeDialogListener::closeButtonClicked() {
    // Emptied so that a declined fee's handler cannot run on the OK of a later dialog.
    AlertDialogConfirmButtonClicked.clear();
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& MatchFeeDialogListener::methods() const {
    static const auto table = platform::MethodTable::of<MatchFeeDialogListener>({
        {"okButtonClicked", &MatchFeeDialogListener::okButtonClicked},
        {"closeButtonClicked", &MatchFeeDialogListener::closeButtonClicked},
    });
    return table;
}
