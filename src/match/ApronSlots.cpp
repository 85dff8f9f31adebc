/*
 * Reads a model's apron slot from its name and moves models and positioner for a tag. Because
 * rearrange renames the outgoing model, slotOf, toOutgoing and toIncoming give a different answer
 * for it afterwards. Members count from 1, list entries from 0. Nothing is stored here: the
 * models' own names, poses and visibility are the record.
 */
#include "match/ApronSlots.hpp"
#include <algorithm>

#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

namespace apron {

int slotOf(const platform::GameObject* benchModel) {
    if (!benchModel) return -1;
    if (benchModel->name() == "P1") return 0;
    if (benchModel->name() == "P2") return 1;
    return -1;
}

platform::GameObject* benchModel(const std::vector<platform::Ref<platform::GameObject>>& bench, int member, const char* side) {
    const int k = member - 1;
    // Member 0 gives k = -1 and is turned away before the list is indexed, as is a member past its
    // end.
    platform::GameObject* model = k >= 0 && k < static_cast<int>(bench.size()) ? bench[static_cast<std::size_t>(k)].get() : nullptr;
    if (!model) platform::Log::warning(std::string(side) + ": no bench model for member " + std::to_string(member));
    return model;
}

void toOutgoing(platform::GameObject* positioner, const platform::GameObject* to, const std::vector<SlotPose>& poses) {
    const int slot = slotOf(to);
    // A slot past the pose list counts as no slot: with one pose given, "P2" leaves the positioner
    // where it is.
    if (!positioner || slot < 0 || slot >= static_cast<int>(poses.size())) return;
    positioner->transform()->setLocalPosition(poses[static_cast<std::size_t>(slot)].outgoing);
    positioner->transform()->setLocalEulerAngles(poses[static_cast<std::size_t>(slot)].outgoingRotation);
}

void toIncoming(platform::GameObject* positioner, const platform::GameObject* to, const std::vector<SlotPose>& poses) {
    const int slot = slotOf(to);
    if (!positioner || slot < 0 || slot >= static_cast<int>(poses.size())) return;
    positioner->transform()->setLocalPosition(poses[static_cast<std::size_t>(slot)].incoming);
}

bool rearrange(const std::vector<platform::Ref<platform::GameObject>>& bench, int a, int s, int totalPlayers,
               const std::function<void()>& each) {
    platform::GameObject* out = benchModel(bench, a, "Apron");
    platform::GameObject* in = benchModel(bench, s, "Apron");
    // Both models are looked up before the first write, so a failed lookup leaves names, poses and
    // visibility untouched.
    if (!out || !in) return false;
    out->setName(in->name());
    const int count = std::min(totalPlayers, static_cast<int>(bench.size()));
    for (int i = 0; i < count; ++i) {
        platform::GameObject* model = bench[static_cast<std::size_t>(i)].get();
        if (!model) continue;
        // With a = 1 and s = 3, bench[2] is hidden and bench[0] takes its local pose; bench[0] and
        // bench[1] are shown.
        if (i == s - 1) {
            model->setActive(false);
            out->transform()->setLocalPosition(model->transform()->localPosition());
            out->transform()->setLocalEulerAngles(model->transform()->localEulerAngles());
            out->transform()->setLocalScale(model->transform()->localScale());
        } else {
            model->setActive(true);
        }
        if (each) each();
    }
    return true;
}

std::vector<platform::Ref<platform::Animator>> tauntingAnimators(const std::vector<platform::Ref<platform::GameObject>>& bench,
                                                                 int totalPlayers) {
    const int count = std::max(0, totalPlayers);
    // Sized by players, not by bench models, so entry k stays matched to member k + 1: with 3
    // players and 2 models the third entry is null.
    std::vector<platform::Ref<platform::Animator>> animators(static_cast<std::size_t>(count), nullptr);
    for (int k = 0; k < count && k < static_cast<int>(bench.size()); ++k) {
        platform::GameObject* model = bench[static_cast<std::size_t>(k)].get();
        platform::Animator* a = model ? model->getComponent<platform::Animator>() : nullptr;
        animators[static_cast<std::size_t>(k)] = a;
        if (a) a->setBool("taunt", true);
    }
    return animators;
}

void swapShownPartner(const std::array<platform::Ref<platform::GameObject>, 2>& pair) {
    platform::GameObject* first = pair[0].get();
    platform::GameObject* second = pair[1].get();
    // The two tests must stay one chain: the first branch shows second, so a separate test after
    // it would swap straight back.
    if (first && first->activeSelf()) {
        first->setActive(false);
        if (second) second->setActive(true);
    } else if (second && second->activeSelf()) {
        second->setActive(false);
        if (first) first->setActive(true);
    }
}

} // namespace apron
