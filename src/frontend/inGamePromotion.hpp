#pragma once
#include <string>

#include "platform/core/Component.hpp"

// A link button: crossPromotion opens the promotion address given on the button (the
// template's click argument), only when it is a web link.
class inGamePromotion : public platform::Behaviour {
public:
    void crossPromotion(const std::string& link);

    const platform::MethodTable& methods() const override;
};
