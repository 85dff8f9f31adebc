#include "match/PickupItemsContainer.hpp"

#include "platform/core/Statics.hpp"
#include "state/GameConstants.hpp"

using Mode = GameConstants::GameMode;

platform::Ref<PickupItemsContainer> PickupItemsContainer::instance;

void PickupItemsContainer::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&PickupItemsContainer::resetStatics);

void show(const platform::Ref<platform::GameObject>& prop, bool on) {
    if (platform::GameObject* g = prop.get()) g->setActive(on);
}
} // namespace

void PickupItemsContainer::Awake() {
    // A container left from an earlier scene has gone with it.
    if (!instance.valid()) instance = this;
    if (GameConstants::mode == Mode::TUTORIAL) {
        show(chair, false);
        show(table, false);
        show(ladder, false);
        return;
    }
    // The briefcase mode keeps the props where the scene put them, and the flags false.
    if (GameConstants::mode == Mode::CLASHMODE) return;
    // The tables have one row per career level: before any level (0) the first row, past
    // the last level the last row.
    isChairAllowed = GameConstants::levelChair[static_cast<std::size_t>(GameConstants::mapLevelRow(static_cast<int>(GameConstants::levelChair.size())))];
    isTableAllowed = GameConstants::levelTable[static_cast<std::size_t>(GameConstants::mapLevelRow(static_cast<int>(GameConstants::levelTable.size())))];
    isLadderAllowed = GameConstants::levelLadder[static_cast<std::size_t>(GameConstants::mapLevelRow(static_cast<int>(GameConstants::levelLadder.size())))];
    show(chair, isChairAllowed);
    show(table, isTableAllowed);
    show(ladder, isLadderAllowed);
}
