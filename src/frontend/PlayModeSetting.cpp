/*
 * Edits the round count and round time directly in GameConstants, while Update() copies both to
 * the labels each frame, so the button handlers never touch the labels. Play and back each start
 * the next step and then close this screen.
 */
#include "frontend/PlayModeSetting.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

void PlayModeSetting::Update() {
    if (platform::Label* label = roundLabel.get()) label->setText(std::to_string(GameConstants::totRounds));
    if (platform::Label* label = timeLabel.get()) label->setText(std::to_string(GameConstants::totTime));
}

void PlayModeSetting::RoundIncButtonClicked() {
    // The test is on the value before the step: 2 becomes 3, and 3 stays.
    if (GameConstants::totRounds <= 2) ++GameConstants::totRounds;
}

void PlayModeSetting::RoundDecButtonClicked() {
    // Here 2 becomes 1, and 1 stays, so a match keeps at least one round.
    if (GameConstants::totRounds >= 2) --GameConstants::totRounds;
}

// Steps of ten seconds: the increase stops at 188, the decrease at 9 or above (the long
// default of a round only comes down, ten at a time).
void PlayModeSetting::TimeIncButtonClicked() {
    // A value of 178 still passes and becomes 188, while 179 stays as it is.
    if (GameConstants::totTime <= 178) GameConstants::totTime += 10;
}

void PlayModeSetting::TimeDecButtonClicked() {
    // Starting from 60, the presses give 50, 40, 30, 20 and 10, then stop because 10 is below 19.
    if (GameConstants::totTime >= 19) GameConstants::totTime -= 10;
}

void PlayModeSetting::PlayButtonClicked() {
    ControllerScript::LoadGamePlayScene();
    ScreenHandover::closeRoot(*this);
}

void PlayModeSetting::backButtonClicked() {
    // Without a registry no versus screen is created, but this screen still closes.
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the match length's way back")) {
        platform::instantiate(prefabs->VersusMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& PlayModeSetting::methods() const {
    static const auto table = platform::MethodTable::of<PlayModeSetting>({
        {"RoundIncButtonClicked", &PlayModeSetting::RoundIncButtonClicked},
        {"RoundDecButtonClicked", &PlayModeSetting::RoundDecButtonClicked},
        {"TimeIncButtonClicked", &PlayModeSetting::TimeIncButtonClicked},
        {"TimeDecButtonClicked", &PlayModeSetting::TimeDecButtonClicked},
        {"PlayButtonClicked", &PlayModeSetting::PlayButtonClicked},
        {"backButtonClicked", &PlayModeSetting::backButtonClicked},
    });
    return table;
}
