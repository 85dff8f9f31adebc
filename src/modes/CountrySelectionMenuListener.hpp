#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The country-selection screen ("Menus/CountrySelectionMenu"): one flag button per country of
// the current continent; a tapped flag starts a match against that country.
class CountrySelectionMenuListener : public platform::Behaviour {
public:
    // Its children are the flag buttons (a sprite, a button and a CountrySelectionButtonListener each).
    platform::Ref<platform::GameObject> countryButtonsParent;

    void Start() override;
    void backButtonClicked();
    void countryFlagButtonClicked(platform::GameObject* countryFlag);

    const platform::MethodTable& methods() const override;
};
