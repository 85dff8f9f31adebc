#pragma once
#include "platform/core/Component.hpp"

// The like-us prompt: yes opens the rating dialog, both answers close the prompt.
class LikeUsMenu : public platform::Behaviour {
public:
    void YesButton();
    void NoButton();

    const platform::MethodTable& methods() const override;
};
