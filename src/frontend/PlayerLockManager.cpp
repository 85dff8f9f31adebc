/*
 * Keeps the carousel's locks on their items and in step with the stored unlocks. Start sets which
 * locks show, Update moves them without touching their visibility, and PlayerSelectionManager
 * reaches UnlockItem through instance after a purchase. Locks and Players are parallel lists: the
 * same index means the same wrestler in both.
 */
#include "frontend/PlayerLockManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"

platform::Ref<PlayerLockManager> PlayerLockManager::instance;

void PlayerLockManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&PlayerLockManager::resetStatics);
} // namespace

void PlayerLockManager::Awake() {
    // The first manager keeps the place; a later one does not replace it while it is set.
    if (!instance) instance = this;
}

void PlayerLockManager::Start() { InitializeLocks(); }

void PlayerLockManager::Update() {
    // Stops at the shorter list, so a lock without an item stays where it is.
    for (std::size_t i = 0; i < Locks.size() && i < Players.size(); ++i) {
        platform::GameObject* lock = Locks[i].get();
        platform::Transform* item = Players[i].get();
        if (lock && item) lock->transform()->setPosition(item->position() + offset);
    }
}

void PlayerLockManager::InitializeLocks() {
    for (std::size_t i = 0; i < Locks.size(); ++i) {
        if (platform::GameObject* lock = Locks[i].get()) {
            lock->setActive(!GameConstants::IsPlayerUnlocked(static_cast<int>(i) + 1));
        }
    }
}

void PlayerLockManager::UnlockItem(int n) {
    // Wrestlers count from 1, so 0 is refused here before n - 1 can wrap to a huge index.
    if (n < 1 || n > static_cast<int>(Locks.size())) {
        platform::Log::warning("The carousel has no lock for wrestler " + std::to_string(n));
        return;
    }
    if (platform::GameObject* lock = Locks[static_cast<std::size_t>(n - 1)].get()) lock->setActive(false);
}

void PlayerLockManager::AddCoins(int coins) { GameConstants::updateCoins(GameConstants::balanceAfter(coins)); }

const platform::MethodTable& PlayerLockManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerLockManager>({
        {"InitializeLocks", &PlayerLockManager::InitializeLocks},
        {"UnlockItem", &PlayerLockManager::UnlockItem},
        {"AddCoins", &PlayerLockManager::AddCoins},
    });
    return table;
}
