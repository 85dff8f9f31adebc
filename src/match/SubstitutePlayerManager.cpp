/*
 * Positions and reorders the player's bench, working on LevelManager's Player_Substitutes through
 * the same apron functions as the opponents' manager. SetPositionForSub chooses subTo, which
 * SetPositionForIncoming then reuses. Unlike on the opponents' side, substituteAnim is refreshed
 * here after the object is enabled and when the shown partners are swapped.
 */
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

// The one-second wait starts at each enabling, and the call goes through the methods() table by
// name.
void SubstitutePlayerManager::OnEnable() { invoke("setAnimator", 1.0f); }

void SubstitutePlayerManager::SetPositionForSub() {
    const auto* list = bench();
    // Without a match driver subTo is cleared, so no model from an earlier tag-out is carried on.
    subTo = list ? apron::benchModel(*list, GameConstants::SelectedSubstitute, "SubstitutePlayerManager") : nullptr;
    apron::toOutgoing(subPositioner.get(), subTo.get(), substitutePositions);
}

void SubstitutePlayerManager::SetPositionForIncoming() { apron::toIncoming(subPositioner.get(), subTo.get(), substitutePositions); }

void SubstitutePlayerManager::SubstitutePlayer() {
    if (const auto* list = bench()) {
        // The lambda holds a raw this, so the manager must still exist when it is called.
        apron::rearrange(*list, GameConstants::CurrentActivePlayer, GameConstants::SelectedSubstitute, GameConstants::TotalPlayers,
                         [this] { setAnimator(); });
    }
}

void SubstitutePlayerManager::setAnimator() {
    const auto* list = bench();
    // With an empty bench the earlier animators stay in substituteAnim.
    if (!list || list->empty()) return;
    substituteAnim = apron::tauntingAnimators(*list, GameConstants::TotalPlayers);
}

void SubstitutePlayerManager::substitutionHandler() {
    apron::swapShownPartner(ownPlayers);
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
