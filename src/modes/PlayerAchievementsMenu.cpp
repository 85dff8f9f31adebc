/*
 * Works out the share of matches won once, in Start, and lets Update raise the progress bar to it
 * frame by frame. Start leaves the target in winPercentage on a 0 to 100 scale, while the bar runs
 * from 0 to 1, so Update converts between the two. When the bar has arrived, the audio source of
 * the ticking is removed and later updates do nothing.
 */
#include "modes/PlayerAchievementsMenu.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
void show(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (platform::Label* l = label.get()) l->setText(text);
}
} // namespace

// Both labels are written together so that the figure beside the bar and the win rate cannot
// differ.
void PlayerAchievementsMenu::showPercent(int percent) {
    show(percentageSliderLabel, std::to_string(percent) + "%");
    show(winRateLabel, std::to_string(percent) + "%");
}

void PlayerAchievementsMenu::Start() {
    // Read once: a sound setting changed while this screen is open does not affect the ticking.
    isSoundEnabled = ControllerScript::isSoundOn();
    if (platform::ProgressBar* bar = progressSlider.get()) {
        bar->setValue(0.0f);
    } else {
        platform::Log::warning("PlayerAchievementsMenu on " + name() + " has no progress bar");
    }
    const float won = static_cast<float>(GameConstants::totalNumberOfMatchesWon());
    const float played = static_cast<float>(GameConstants::totalNumberOfMatchesPlayed());
    // Without a match played the division below would be by zero, so the target is set to 0
    // directly.
    if (played <= 0.0f) {
        winPercentage = 0.0f;
        show(totalMatchesWonLabel, "0");
        show(totalMatchesPlayedLabel, "0");
    } else {
        winPercentage = won / played * 100.0f;
        show(totalMatchesWonLabel, std::to_string(static_cast<int>(won)));
        show(totalMatchesPlayedLabel, std::to_string(static_cast<int>(played)));
    }
    // A bar that has nothing to climb shows its 0% at once (the climb would never write it).
    if (winPercentage <= 0.0f) showPercent(0);
}

void PlayerAchievementsMenu::Update() {
    platform::ProgressBar* bar = progressSlider.get();
    // With 3 wins in 12 matches the target is 25, so the bar climbs while it is below 0.25, about
    // 50 frames.
    if (bar && bar->value() < winPercentage / 100.0f) {
        if (isSoundEnabled) {
            if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(progressIncreaseSound);
        }
        bar->setValue(bar->value() + kStep);
        // The cast drops the fraction, and the last step may pass the target by less than kStep:
        // for 1 win in 3 the bar stops near 0.335 and the labels read 33%.
        showPercent(static_cast<int>(bar->value() * 100.0f));
        return;
    }
    // Reached once the climb is over, or at the first update if there is no bar; the flag keeps
    // the removal to a single time.
    if (soundRemoved_) return;
    soundRemoved_ = true;
    if (auto* source = getComponent<platform::AudioSource>()) platform::destroy(source);
}

void PlayerAchievementsMenu::progressBarHelpButton() {
    AlertDialogManager::descriptionText =
        "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win percentage is 30%. "
        "** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%";
    AlertDialogManager::enableCloseButton = true;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the win-rate help")) {
        platform::instantiate(prefabs->AlertDialogue);
    }
}

void PlayerAchievementsMenu::backButtonClicked() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the win-rate screen's way back")) {
        platform::instantiate(prefabs->MainMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& PlayerAchievementsMenu::methods() const {
    static const auto table = platform::MethodTable::of<PlayerAchievementsMenu>({
        {"progressBarHelpButton", &PlayerAchievementsMenu::progressBarHelpButton},
        {"backButtonClicked", &PlayerAchievementsMenu::backButtonClicked},
    });
    return table;
}
