/*
 * Places and reorders the opponents' bench by passing LevelManager's Enemy_Substitutes and the
 * GameConstants indices to the shared apron functions. SetPositionForSub picks the model and keeps
 * it in subTo; SetPositionForIncoming reuses that choice, so it has to come second.
 */
#include "match/SubstituteEnemyManager.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Statics.hpp"
#include "state/GameConstants.hpp"

platform::Ref<SubstituteEnemyManager> SubstituteEnemyManager::instance;

void SubstituteEnemyManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&SubstituteEnemyManager::resetStatics);

// Borrowed pointer to the match driver's own list, fetched afresh at each call; null without a
// driver, which the callers check.
const std::vector<platform::Ref<platform::GameObject>>* bench() {
    LevelManager* lm = LevelManager::lInstance.get();
    return lm ? &lm->Enemy_Substitutes : nullptr;
}
} // namespace

void SubstituteEnemyManager::Awake() { instance = this; }

void SubstituteEnemyManager::SetPositionForSub() {
    const auto* list = bench();
    subTo = list ? apron::benchModel(*list, GameConstants::Enemy_SelectedSubstitute, "SubstituteEnemyManager") : nullptr;
    apron::toOutgoing(enemySubPositioner.get(), subTo.get(), substitutePositions);
}

void SubstituteEnemyManager::SetPositionForIncoming() { apron::toIncoming(enemySubPositioner.get(), subTo.get(), substitutePositions); }

void SubstituteEnemyManager::SubstitutePlayer() {
    if (const auto* list = bench()) {
        apron::rearrange(*list, GameConstants::Enemy_CurrentActive, GameConstants::Enemy_SelectedSubstitute, GameConstants::TotalPlayers, {});
    }
}

void SubstituteEnemyManager::setAnimator() {
    // In the tutorial, and with an empty bench, substituteAnim keeps its earlier contents.
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) return;
    const auto* list = bench();
    if (!list || list->empty()) return;
    substituteAnim = apron::tauntingAnimators(*list, GameConstants::TotalPlayers);
}

void SubstituteEnemyManager::substitutionHandler() {
    apron::swapShownPartner(ownPlayers);
    // The parity of enemyTotalSubstitute picks the value: 1 or 3 takes priEnemyLife, 0 or 2 takes
    // subEnemyLife.
    GameConstants::enemyLife = GameConstants::enemyTotalSubstitute % 2 != 0 ? GameConstants::priEnemyLife : GameConstants::subEnemyLife;
}
