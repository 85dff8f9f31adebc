/*
 * Shows a fixed message and schedules its own closing, so the notice goes away by timer or by
 * button through the same call. A missing label only logs a warning, and the timer still starts.
 */
#include "frontend/NoAdsAvailableManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/Label.hpp"
#include "screens/ScreenHandover.hpp"

void NoAdsAvailableManager::Awake() {
    if (platform::Label* label = descriptionLabel.get()) {
        label->setText("No ads available right now \n Try Again later");
    } else {
        platform::Log::warning("NoAdsAvailableManager on " + name() + " has no message label");
    }
    // The delayed call names its handler by string, the same key that methods() holds.
    invoke("closeButtonClicked", kShownFor);
}

void NoAdsAvailableManager::okButtonClicked() { ScreenHandover::closeRoot(*this); }

void NoAdsAvailableManager::closeButtonClicked() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& NoAdsAvailableManager::methods() const {
    static const auto table = platform::MethodTable::of<NoAdsAvailableManager>({
        {"okButtonClicked", &NoAdsAvailableManager::okButtonClicked},
        {"closeButtonClicked", &NoAdsAvailableManager::closeButtonClicked},
    });
    return table;
}
