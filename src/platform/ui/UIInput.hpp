#pragma once
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class TapCollider;

// Routes a finger's taps to the widgets. A tap at a screen point (pixels, origin
// bottom-left: see Widget) goes to the topmost active object whose enabled TapCollider box
// contains the point. Topmost: the larger panel depth (the nearest Panel on the object or
// above it), then the larger widget depth (the widget on the object, else the deepest widget
// below it), then the later in drawing order (depth first through the roots in their order
// of creation, so a dialog made later lies over the screen under it). What cannot be seen
// takes no tap: a point outside the clip region of a panel above the object, or an object of
// a lower panel depth than a panel whose backdrop stops taps (see Panel).
//
// The object hit gets, by name (GameObject::sendMessage, no receiver needed), "OnPress"
// true when the finger goes down, "OnDrag" while it moves, then "OnPress" false and, when
// the finger comes up inside the same box, "OnClick". Button, Toggle, Slider and the canvas
// set answer these; any game component on the object may answer them too.
//
// Scripts and tests tap a widget by its object path: tapPath("UI Root/Panel/OkButton")
// taps the centre of that object's collider box (of the part of it its panels show) as a
// finger would, so a tap on an inactive object, one without an enabled collider, one clipped
// away or one covered by another widget or a backdrop does not reach it; each such case is
// logged at info level. Input scripts have it as the command
// "tap-path UI Root/Panel/OkButton" (it taps when the script reaches it).
//
// The phone's own fingers reach the widgets too: after the frame's Updates (step 5) the
// first finger on the screen (or, with no finger down, the left mouse button) is pressed,
// dragged and released here, as Input reported it in this frame's input step. The on-screen
// joystick and buttons see the same fingers on their own.
class UIInput : public EngineSystem {
public:
    // A whole tap (down and up at one point); returns the object that got it, or none.
    static GameObject* tap(const Vector2& screenPoint);
    static GameObject* tapPath(std::string_view path);

    // The three steps of a touch, for drags and held presses.
    static GameObject* press(const Vector2& screenPoint);
    static void drag(const Vector2& screenPoint);
    static GameObject* release(const Vector2& screenPoint);

    // The topmost tappable object at the point, or none; nothing is delivered.
    static GameObject* hitTest(const Vector2& screenPoint);
    // The screen point of an object (its world x and y).
    static Vector2 screenPoint(const GameObject& object);

    static Vector2 lastTouchPosition();
    // The object held by the finger (from press to release), or none.
    static GameObject* pressedObject();

    void afterUpdate() override;

private:
    friend class TapCollider;
    static UIInput& state();
    void release(const Vector2& point, bool click);
    // Every tap collider joins when it is attached; the ones gone are dropped when met.
    void join(TapCollider& collider);

    std::vector<Ref<TapCollider>> colliders_;
    Ref<GameObject> pressed_;
    Vector2 lastTouch_{0.0f, 0.0f};
    int finger_ = kNoFinger; // the finger (or mouse, -1) that works the widgets now
    static constexpr int kNoFinger = -2;
    static constexpr int kMouse = -1;
};

} // namespace platform
