#pragma once
#include "platform/core/GameObject.hpp"
#include "platform/ui/TweenOptions.hpp"

namespace platform {

// The tween library: animations of an object's scale, position, rotation or alpha, set up
// by an option table (see TweenOptions; keys match without regard to case):
//
//   "time"             seconds (default 1); 0 jumps to the end at the next tween step
//   "delay"            seconds before it begins (default 0), waited again before each
//                      cycle of a looping tween
//   "easetype"         the ease curve by name (see Ease), default "easeOutExpo"
//   "looptype"         "none" (default), "loop" (start again) or "pingPong" (back and forth)
//   "ignoretimescale"  true: runs on real time, also while the time scale is 0 (default false)
//   "oncomplete"       a method called by name at the end (GameObject::sendMessage), and at
//                      the end of every cycle of a looping tween
//   "oncompletetarget" the object that gets it (default the tweened object)
//   "oncompleteparams" its argument (a number, text, yes/no or object)
//   "x", "y", "z"      one axis each (the others keep their value)
//   "scale", "position", "rotation", "amount"  all three axes at once as a vector
//   "alpha", "amount"  the alpha of a fade
//   "islocal"          move and rotate in the parent's space (default: the world's)
//   "includechildren"  a fade also fades the widgets below the object (default true)
//
// to: from the current value to the given one; from: jumps to the given value at once and
// goes back to the value it had; by: scaleBy multiplies, moveBy and rotateBy add. Rotations
// go straight from the current Euler angles (read as 0..360) to the target ones, in
// degrees, with no short-cut: "y" 360 from 0 is one full turn, 380 a turn and 20 degrees.
// A fade sets the alpha of the widgets on the object (and below it).
//
// Current values are read when a tween begins (after its delay); a tween that begins stops
// the running tween of the same kind (scale, move, rotate, fade) on that object, while
// tweens of other kinds run side by side. Tweens pause while their object is inactive and
// end with it. An unknown key, an ease or loop name that does not exist, or a value of the
// wrong type logs a warning and the default is used.
class Tween {
public:
    static void scaleTo(GameObject* target, const TweenOptions& options);
    static void scaleFrom(GameObject* target, const TweenOptions& options);
    static void scaleBy(GameObject* target, const TweenOptions& options);
    static void moveTo(GameObject* target, const TweenOptions& options);
    static void moveFrom(GameObject* target, const TweenOptions& options);
    static void moveBy(GameObject* target, const TweenOptions& options);
    static void rotateTo(GameObject* target, const TweenOptions& options);
    static void rotateFrom(GameObject* target, const TweenOptions& options);
    static void rotateBy(GameObject* target, const TweenOptions& options);
    static void fadeTo(GameObject* target, const TweenOptions& options);
    static void fadeFrom(GameObject* target, const TweenOptions& options);

    // Ends every library tween of the object where it stands (no completion calls).
    static void stop(GameObject* target);
    // The library tweens of the object that have not ended, waiting ones included.
    static int count(GameObject* target);
};

} // namespace platform
