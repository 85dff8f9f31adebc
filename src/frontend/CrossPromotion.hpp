#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// A switch of promotion panels: CallCrossPromoAd shows the first of them.
class CrossPromotion : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> AdsArray;

    void CallCrossPromoAd();

    const platform::MethodTable& methods() const override;
};
