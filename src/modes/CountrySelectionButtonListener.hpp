#pragma once
#include "platform/core/Component.hpp"

// A flag button of the country-selection screen: its tap picks the country named by its
// object and loads the match.
class CountrySelectionButtonListener : public platform::Behaviour {
public:
    void OnClick();

    const platform::MethodTable& methods() const override;
};
