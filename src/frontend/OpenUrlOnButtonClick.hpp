#pragma once
#include <string>

#include "platform/core/Component.hpp"

// A store-page button: OnClick opens the store's details page of the configured package id.
class OpenUrlOnButtonClick : public platform::Behaviour {
public:
    std::string androidURL; // the package id

    void OnClick();

    const platform::MethodTable& methods() const override;
};
