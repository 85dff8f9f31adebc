#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
}

// The loading overlay that covers the screen while a scene loads: one of three match tips,
// and the fight picture on the first overlay of the run only.
class LoadingMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> hints;
    platform::Ref<platform::GameObject> fightTexture;
    int randomNumber = 0;

    // The three tips, for 1 to 3.
    static const char* hintText(int number);

    void Start() override;
};
