#pragma once
#include "devtools/ButtonPanel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

// Body-part preview panel over three models: each button shows or hides a model or a
// group of body-part objects.
class CustomCharacter1 : public ButtonPanel {
public:
    platform::Ref<platform::GameObject> MMA2, MMA3, MMA4;
    platform::Ref<platform::GameObject> HandR, HandL, Body, Belt, Thigh1, Thigh2, Knee1, Knee2, Knee3, Knee4;

protected:
    void onSelect(int index) override;
};
