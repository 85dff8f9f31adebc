#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The rating dialog (PrefabsContainer.RateUsDialogue): a row of stars named by their
// 0-based position. A tap fills the stars up to the tapped one; the fourth star or a later
// one opens the game's store page and records the rating, a lower one thanks the player;
// either way the dialog closes 1 s later.
class RateUsMenuListener : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> buttons;
    platform::Ref<platform::GameObject> doneLabel;
    int buttonNumber = 0;

    void Start() override;

    // A star, passing its own object.
    void buttonClicked(platform::GameObject* buttonNo);
    void RateNowButtonClicked();
    void LaterButtonClicked();
    void destroyMe();

    const platform::MethodTable& methods() const override;

private:
    void closeSoon();
};
