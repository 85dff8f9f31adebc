#include "match/SubstituteEnemyManager.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Statics.hpp"
#include "state/GameConstants.hpp"

platform::Ref<SubstituteEnemyManager> SubstituteEnemyManager::instance;

void SubstituteEnemyManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&SubstituteEnemyManager::resetStatics);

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
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) return;
    const auto* list = bench();
    if (!list || list->empty()) return;
    const int count = std::max(0, GameConstants::TotalPlayers);
    substituteAnim.assign(static_cast<std::size_t>(count), nullptr);
    for (int k = 0; k < count && k < static_cast<int>(list->size()); ++k) {
        platform::GameObject* model = (*list)[static_cast<std::size_t>(k)].get();
        platform::Animator* a = model ? model->getComponent<platform::Animator>() : nullptr;
        substituteAnim[static_cast<std::size_t>(k)] = a;
        if (a) a->setBool("taunt", true);
    }
}

void SubstituteEnemyManager::substitutionHandler() {
    platform::GameObject* first = ownPlayers[0].get();
    platform::GameObject* second = ownPlayers[1].get();
    if (first && first->activeSelf()) {
        first->setActive(false);
        if (second) second->setActive(true);
    } else if (second && second->activeSelf()) {
        second->setActive(false);
        if (first) first->setActive(true);
    }
    GameConstants::enemyLife = GameConstants::enemyTotalSubstitute % 2 != 0 ? GameConstants::priEnemyLife : GameConstants::subEnemyLife;
}
