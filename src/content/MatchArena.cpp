// The arena around the fight: the briefcase set of the briefcase mode (the prize hung over
// the ring with its trigger, and the hint of the ladder spot with its marks) and the crowd
// figures around the ring.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/AudienceContrler.hpp"
#include "match/AudienceSMB.hpp"
#include "match/MarkerManager.hpp"
#include "match/TitleRewardController.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace content {

using platform::GameObject;

GameObject* buildBriefcaseGroup() {
    GameObject* group = GameObject::create("BriefcaseGroup");
    GameObject* prize = GameObject::create("Briefcase", group->transform());
    prize->transform()->setLocalPosition({0.0f, 3.4f, 0.0f});
    auto* box = prize->addComponent<platform::BoxCollider>();
    box->setSize({0.5f, 0.4f, 0.2f});
    box->setTrigger(true);
    prize->addComponent<platform::Rigidbody>()->setKinematic(true);
    prize->addComponent<TitleRewardController>();

    GameObject* hint = GameObject::create("MarkerManager", group->transform());
    menu::rootPanel(*hint, 12);
    auto* marker = hint->addComponent<MarkerManager>();
    GameObject* marks = GameObject::create("Markers", group->transform());
    marks->transform()->setLocalPosition({1.5f, 0.05f, 0.0f});
    marker->markers = marks;
    marker->messages = menu::label("Message", hint->transform(), {0.0f, 300.0f}, {1200.0f, 60.0f});
    return group;
}

GameObject* buildCrowd() {
    AudienceSMB::registerType();
    GameObject* crowd = GameObject::create("Audience");
    crowd->addComponent<AudienceContrler>();
    // Two rows of figures on the four sides: the front row on legacy clips, the back row
    // on the crowd's animator.
    const float sides[4][2] = {{0.0f, 6.5f}, {0.0f, -6.5f}, {6.5f, 0.0f}, {-6.5f, 0.0f}};
    int n = 0;
    for (const auto& side : sides) {
        for (int i = -2; i <= 2; ++i) {
            const bool alongX = side[0] == 0.0f;
            const float offset = 1.6f * static_cast<float>(i);
            GameObject* front = GameObject::create("Fan" + std::to_string(n++), crowd->transform());
            front->transform()->setLocalPosition({alongX ? offset : side[0], 0.0f, alongX ? side[1] : offset});
            front->addComponent<platform::Animation>()->loadClips("Audience");
            GameObject* back = GameObject::create("Fan" + std::to_string(n++), crowd->transform());
            back->transform()->setLocalPosition(
                {alongX ? offset : side[0] * 1.2f, 0.8f, alongX ? side[1] * 1.2f : offset});
            back->addComponent<platform::Animator>()->loadController("Audience_AnimatorController");
        }
    }
    return crowd;
}

} // namespace content
