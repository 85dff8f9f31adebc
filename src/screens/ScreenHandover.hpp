#pragma once

namespace platform {
class Component;
class GameObject;
} // namespace platform

// The few steps every menu screen and dialog shares when it opens, closes or hands over.
class ScreenHandover {
public:
    ScreenHandover() = delete;

    // The pop-in of dialogs and pop-ups: grows the object from scale 0 on all three axes to
    // the size it has now over 0.6 s, ease "easeOutBounce", on unscaled time (so it also runs
    // under a paused match).
    static void popIn(platform::GameObject* body);
    // The pop-in of a changed text: popIn, and a scale to full size (1) over 0.6 s (same ease,
    // unscaled time) after a 1 s delay.
    static void popInText(platform::GameObject* text);
    // Destroys the top of the object hierarchy the component sits in (at the end of the frame).
    static void closeRoot(platform::Component& screen);
    // Redraws the header bar (the object tagged "Header") when the scene has one.
    static void refreshHeader();
    // The button click, silent while sound is off; nothing without a music player.
    static void playClick();
    // Whether the scene has an object tagged "UI" (the screens' ad placements need one).
    static bool hasUI();
};
