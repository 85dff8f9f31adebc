#pragma once
#include <string>

#include "platform/core/Component.hpp"

// A button of a template that opens a screen by resource path (the settings' language
// button, the versus screen's match-length button, the main menu's like-us button): OnClick
// creates the screen and, when the button's own screen is to give way, closes that one.
class OpenScreenOnButtonClick : public platform::Behaviour {
public:
    std::string screen;           // resource path of the screen to open
    bool closeOwnScreen = false;  // true: the button's own screen is replaced

    void OnClick();

    const platform::MethodTable& methods() const override;
};
