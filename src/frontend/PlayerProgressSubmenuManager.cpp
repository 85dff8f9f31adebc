/*
 * Turns the played and won match totals into a percentage text and a star sprite, once, in Awake;
 * matches counted later show when the panel is created again.
 */
#include "frontend/PlayerProgressSubmenuManager.hpp"

#include <cmath>

#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "state/GameConstants.hpp"

void PlayerProgressSubmenuManager::Awake() {
    const int played = GameConstants::totalNumberOfMatchesPlayed();
    const int won = GameConstants::totalNumberOfMatchesWon();
    // Leaves before the division, which has no meaning without a played match.
    if (played <= 0) {
        if (platform::Label* label = winPercentageLabel.get()) label->setText("0%");
        if (platform::Sprite* stars = starsSprite.get()) stars->setSpriteName("0_star");
        return;
    }
    const float x = static_cast<float>(won) / static_cast<float>(played) * 100.0f;
    if (platform::Label* label = winPercentageLabel.get()) {
        // Cuts the fraction off, while the stars use the full value: 17 wins in 19 matches are
        // 89.47, shown as "89%" with two stars.
        label->setText(std::to_string(static_cast<long long>(std::trunc(x))) + "%");
    }
    platform::Sprite* stars = starsSprite.get();
    if (!stars) return;
    // Each lower bound belongs to the higher rating: exactly 30 gives one star, 50 two and 90
    // three.
    if (x < 30.0f) {
        stars->setSpriteName("0_star");
    } else if (x < 50.0f) {
        stars->setSpriteName("1_star");
    } else if (x < 90.0f) {
        stars->setSpriteName("2_star");
    } else if (x <= 100.0f) {
        stars->setSpriteName("3_star");
    }
}

void PlayerProgressSubmenuManager::PlayerchievementsButtonClicked() {}

const platform::MethodTable& PlayerProgressSubmenuManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerProgressSubmenuManager>(
        {{"PlayerchievementsButtonClicked", &PlayerProgressSubmenuManager::PlayerchievementsButtonClicked}});
    return table;
}
