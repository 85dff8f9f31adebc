// The hall around the ring of "Wrestling_Match" (stands and lights) with EnvironmentMover:
// in a career match the hall takes the level's ring spot, so the ring stands at another
// place of it. The ring, the fighters and the camera stay where the match scene puts them.
#include "content/Content.hpp"
#include "modes/EnvironmentMover.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace content {

void buildMatchEnvironment() {
    using platform::GameObject;
    GameObject* hall = GameObject::create("Environment");
    auto* mover = hall->addComponent<EnvironmentMover>();
    mover->RingPositions = {{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, -4.0f}, {-6.0f, 0.0f, 4.0f}};
    GameObject::create("Stands", hall->transform())->transform()->setLocalPosition({0.0f, 0.0f, 14.0f});
    GameObject::create("Lights", hall->transform())->transform()->setLocalPosition({0.0f, 12.0f, 0.0f});
}

} // namespace content
