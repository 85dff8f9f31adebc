#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/HandlerList.hpp"

namespace platform {

class Widget;

// A tappable button of the toolkit. A tap reaches it through the TapCollider on its object
// (see UIInput): "OnPress" true and false colour it, "OnClick" calls its onClick handlers,
// bound as (component, method name) or (object, method name) in the template:
//
//     auto* ok = okObject->addComponent<Button>();
//     ok->onClick.add(dialog, "okButtonClicked");
//
// The button is enabled while its component is enabled and its object's TapCollider is on;
// setIsEnabled switches that collider and shows the disabled colour. Its look is the colour
// (and, for a sprite, the sprite name) of the widget on its tween target (its own object
// unless set): the default colour normally, the pressed colour while held, the disabled
// colour while disabled through setIsEnabled.
class Button : public Behaviour {
public:
    HandlerList onClick;
    Ref<GameObject> tweenTarget;
    Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    bool isEnabled() const;
    void setIsEnabled(bool on);

    Color defaultColor() const { return defaultColor_; }
    // Becomes the target widget's colour at once unless the button is held or disabled.
    void setDefaultColor(const Color& c);

    const std::string& normalSprite() const { return normalSprite_; }
    // Becomes the target sprite's name at once (the sprite shows it while not held).
    void setNormalSprite(std::string name);

    void OnPress(bool pressed);
    void OnClick();

    // The button whose handlers are running (empty otherwise).
    static Button* current();

    void Awake() override;
    void OnEnable() override;
    const MethodTable& methods() const override;

private:
    enum class State { Normal, Pressed, Disabled };
    Widget* targetWidget() const;
    void show(State s);

    State state_ = State::Normal;
    Color defaultColor_ = Color::white();
    bool defaultColorSet_ = false;
    std::string normalSprite_;
};

} // namespace platform
