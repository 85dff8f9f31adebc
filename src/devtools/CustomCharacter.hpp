#pragma once
#include <initializer_list>

#include "devtools/ClipExchangePanel.hpp"

// Body-part preview panel: each button shows or hides a group of body-part objects.
class CustomCharacter : public ClipExchangePanel {
public:
    platform::Ref<platform::GameObject> HandR, HandL, Body, Belt, Thigh1, Thigh2, Knee1, Knee2, Knee3, Knee4;

    // Shows each hidden object and hides each shown one, by its own state.
    static void flip(std::initializer_list<const platform::Ref<platform::GameObject>*> parts);

protected:
    void onSelect(int index) override;
};
