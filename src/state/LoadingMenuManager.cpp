/*
 * Picks a random tip when the overlay starts and shows the fight picture if a shared flag still
 * asks for it. A missing label is logged and a missing picture is skipped.
 */
#include "state/LoadingMenuManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/Label.hpp"
#include "state/GameConstants.hpp"

const char* LoadingMenuManager::hintText(int number) {
    switch (number) {
    case 1: return "Match tips: Hit Enemy when his face is uncovered with gloves.";
    case 2: return "Match tips: Win Maximum matches to improve your progress.";
    case 3: return "Match tips: Upper cut punch will give you more points.";
    default: return "";
    }
}

void LoadingMenuManager::Start() {
    // The upper bound is exclusive, so this gives 1 to 3.
    randomNumber = platform::Random::range(1, 4);
    if (platform::Label* label = hints.get()) {
        label->setText(hintText(randomNumber));
    } else {
        platform::Log::warning("LoadingMenuManager on " + name() + " has no hint label");
    }
    const bool showPicture = GameConstants::shouldShowLoadTexture;
    // Cleared after being read, even without a picture, so later overlays hide theirs.
    GameConstants::shouldShowLoadTexture = false;
    if (platform::GameObject* picture = fightTexture.get()) {
        picture->setActive(showPicture);
    }
}
