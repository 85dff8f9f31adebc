/*
 * Start leaves active just the hair at hairsIndex; an index outside the list hides them all.
 */
#include "frontend/changeShirt.hpp"

#include "platform/core/GameObject.hpp"
#include "state/GameConstants.hpp"

void changeShirt::Start() {
    for (std::size_t i = 0; i < Hairs.size(); ++i) {
        if (Hairs[i]) Hairs[i]->setActive(static_cast<int>(i) == GameConstants::hairsIndex);
    }
}
