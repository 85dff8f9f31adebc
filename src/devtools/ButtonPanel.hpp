#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/gui/GuiBehaviour.hpp"

// A scrolling on-screen panel of buttons, one per label, for the preview harnesses. Every
// GUI pass lays the panel out and hands the clicked index, if any, to onSelect.
class ButtonPanel : public platform::GuiBehaviour {
public:
    platform::Vector2 begin{0.0f, 0.0f}; // top-left corner of the panel on screen
    platform::Vector2 size{0.0f, 0.0f};  // width and height of one button
    std::vector<std::string> buttons;
    int selection = -1; // the button clicked in this pass, -1 for none
    int show = 3;       // buttons shown without scrolling
    float offset = 5.0f;
    platform::Vector2 view{0.0f, 0.0f}; // scroll position, kept from pass to pass

    void OnGUI() override;

protected:
    virtual void onSelect(int index) = 0;
};
