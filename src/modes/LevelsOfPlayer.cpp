/*
 * Copies the selected wrestler's completed levels and their stars from GameConstants into the
 * level map, replacing what the map held. Awake keeps the first instance in a static reference,
 * which the registered resetStatics clears.
 */
#include "modes/LevelsOfPlayer.hpp"

#include "platform/core/Statics.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "state/GameConstants.hpp"

platform::Ref<LevelsOfPlayer> LevelsOfPlayer::_instance;

void LevelsOfPlayer::resetStatics() { _instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&LevelsOfPlayer::resetStatics);
} // namespace

void LevelsOfPlayer::Awake() {
    if (!_instance) _instance = this;
}

void LevelsOfPlayer::SetProgressOfThisPlayer() {
    const int completed = GameConstants::GetLevels_ForSelectedPlayer();
    levelsCompleted_By_ThisPlayer = completed;
    // Completing levels only adds to the map, so it is emptied first. Going from a wrestler with 9
    // levels to one with 4 would otherwise leave levels 5 to 9 marked complete.
    platform::LevelMapView::clearAllProgress();
    for (int level = 1; level <= completed; ++level) {
        platform::LevelMapView::completeLevel(level, GameConstants::GetStarsOfLevel_ForSelectedPlayer(level));
    }
}

const platform::MethodTable& LevelsOfPlayer::methods() const {
    static const auto table = platform::MethodTable::of<LevelsOfPlayer>({
        {"SetProgressOfThisPlayer", &LevelsOfPlayer::SetProgressOfThisPlayer},
    });
    return table;
}
