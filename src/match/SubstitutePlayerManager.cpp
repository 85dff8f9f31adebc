#include "match/SubstitutePlayerManager.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Statics.hpp"
#include "state/GameConstants.hpp"

platform::Ref<SubstitutePlayerManager> SubstitutePlayerManager::instance;

void SubstitutePlayerManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&SubstitutePlayerManager::resetStatics);

const std::vector<platform::Ref<platform::GameObject>>* bench() {
    LevelManager* lm = LevelManager::lInstance.get();
    return lm ? &lm->Player_Substitutes : nullptr;
}
} // namespace

void SubstitutePlayerManager::Awake() { instance = this; }

void SubstitutePlayerManager::OnEnable() { invoke("setAnimator", 1.0f); }

void SubstitutePlayerManager::SetPositionForSub() {
    const auto* list = bench();
    subTo = list ? apron::benchModel(*list, GameConstants::SelectedSubstitute, "SubstitutePlayerManager") : nullptr;
    apron::toOutgoing(subPositioner.get(), subTo.get(), substitutePositions);
}

void SubstitutePlayerManager::SetPositionForIncoming() { apron::toIncoming(subPositioner.get(), subTo.get(), substitutePositions); }

void SubstitutePlayerManager::SubstitutePlayer() {
    if (const auto* list = bench()) {
        apron::rearrange(*list, GameConstants::CurrentActivePlayer, GameConstants::SelectedSubstitute, GameConstants::TotalPlayers,
                         [this] { setAnimator(); });
    }
}

void SubstitutePlayerManager::setAnimator() {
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

void SubstitutePlayerManager::substitutionHandler() {
    platform::GameObject* first = ownPlayers[0].get();
    platform::GameObject* second = ownPlayers[1].get();
    if (first && first->activeSelf()) {
        first->setActive(false);
        if (second) second->setActive(true);
    } else if (second && second->activeSelf()) {
        second->setActive(false);
        if (first) first->setActive(true);
    }
    setAnimator();
}

const platform::MethodTable& SubstitutePlayerManager::methods() const {
    static const auto table = platform::MethodTable::of<SubstitutePlayerManager>({
        {"setAnimator", &SubstitutePlayerManager::setAnimator},
        {"SetPositionForSub", &SubstitutePlayerManager::SetPositionForSub},
        {"SetPositionForIncoming", &SubstitutePlayerManager::SetPositionForIncoming},
        {"SubstitutePlayer", &SubstitutePlayerManager::SubstitutePlayer},
        {"substitutionHandler", &SubstitutePlayerManager::substitutionHandler},
    });
    return table;
}
