#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/HandlerList.hpp"

namespace platform {

class Widget;

// An on/off switch of the toolkit (check box, or radio button when it has a group). A tap
// ("OnClick", through the TapCollider on its object) flips it; in a group (group != 0) a tap
// only switches it on, and switching one on switches the others of its group off. The
// active widget (the tick) is shown by alpha 1 when on, 0 when off. Every change calls the
// onChange handlers with the new state (a bool).
class Toggle : public Behaviour {
public:
    int group = 0;
    Ref<Widget> activeWidget;
    HandlerList onChange;

    bool value() const { return value_; }
    void setValue(bool on);
    // Template value: the state it starts in, without calling handlers.
    void setStartsActive(bool on);

    void OnClick();

    // The toggle whose handlers are running (empty otherwise).
    static Toggle* current();

    void Awake() override { show(); }
    void Start() override { show(); }
    const MethodTable& methods() const override;

private:
    void show();
    bool value_ = false;
};

} // namespace platform
