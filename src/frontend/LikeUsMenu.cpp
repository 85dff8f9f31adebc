/*
 * Closes the like-us prompt on either answer, after opening the rating dialog on yes.
 */
#include "frontend/LikeUsMenu.hpp"

#include "platform/core/GameObject.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/PrefabsContainer.hpp"

void LikeUsMenu::YesButton() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the like-us prompt's rating dialog")) {
        platform::instantiate(prefabs->RateUsDialogue);
    }
    // Stands outside the check, so the prompt closes even when there is no registry and no dialog
    // opens.
    ScreenHandover::closeRoot(*this);
}

void LikeUsMenu::NoButton() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& LikeUsMenu::methods() const {
    static const auto table = platform::MethodTable::of<LikeUsMenu>({
        {"YesButton", &LikeUsMenu::YesButton},
        {"NoButton", &LikeUsMenu::NoButton},
    });
    return table;
}
