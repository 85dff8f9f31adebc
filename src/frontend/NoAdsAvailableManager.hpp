#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
}

// The notice that no rewarded video is available ("SubMenus/NoAdsAvailable"): shows its text
// and closes itself 5 s later (scaled time), or at once on OK or close.
class NoAdsAvailableManager : public platform::Behaviour {
public:
    static constexpr float kShownFor = 5.0f;

    platform::Ref<platform::Label> descriptionLabel;

    void Awake() override;
    void okButtonClicked();
    void closeButtonClicked();

    const platform::MethodTable& methods() const override;
};
