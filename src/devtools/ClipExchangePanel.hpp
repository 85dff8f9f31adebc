#pragma once
#include <string>

#include "devtools/ButtonPanel.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

// A button panel over two models and a camera rig, each with its own clip player, and the
// timed clip exchanges the previews play on them.
class ClipExchangePanel : public ButtonPanel {
public:
    platform::Ref<platform::GameObject> CameraRotate;
    platform::Ref<platform::GameObject> animationObject;
    platform::Ref<platform::GameObject> animationObject2;

protected:
    // After inputTime, the first model fades to the clip, and back to "Idle1" once it has played.
    platform::Routine PlayActionMMA1(float inputTime, std::string animationName);
    // The same on the second model, back to "Idle2".
    platform::Routine PlayActionGetHit(float inputTime, std::string animationName);

    // The clip player of a model, or none (logged).
    platform::Animation* clips(const platform::Ref<platform::GameObject>& model, const char* field) const;
    void crossFade(const platform::Ref<platform::GameObject>& model, const char* field, const std::string& clip,
                   float fade) const;
};
