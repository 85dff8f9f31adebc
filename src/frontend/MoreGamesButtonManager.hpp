#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
}

// A more-games button with a badge of a small random count (1 to 4): pressing it records
// the more-games ad placement and removes the badge (the label's parent object).
class MoreGamesButtonManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> notificationsCountLabel; // optional

    void Start() override;
    void MoreGamesButtonClicked();

    const platform::MethodTable& methods() const override;
};
