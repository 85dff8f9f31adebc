#pragma once
#include <string>

#include "platform/core/Rect.hpp"
#include "platform/gui/GuiRecord.hpp"

namespace platform {

// The immediate-mode GUI of the developer harnesses, called from GuiBehaviour::OnGUI.
// Controls are laid out in screen pixels from the top-left corner, y down; inside a scroll
// view, in the coordinates of its content. Headless, nothing is drawn, and a finger reaches
// the controls only through the test functions below: each asks for something in the next
// pass, and the last pass's layout can be read back.
//
//     void OnGUI() override {
//         view = GUI::beginScrollView({10, 10, 225, 185}, view, {0, 0, 205, 510}, false, true);
//         if (GUI::button({0, 0, 200, 40}, "Punch1")) selection = 0;
//         GUI::endScrollView();
//         speed = GUI::horizontalSlider({280, 540, 100, 50}, speed, 0.0f, 3.0f);
//     }
//
// Outside a pass every function logs an error and changes nothing.
class GUI {
public:
    // True in the pass that handles a click on it.
    static bool button(const Rect& rect, const std::string& caption);
    static void label(const Rect& rect, const std::string& text);
    // The value, moved by the user, held within the range.
    static float horizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    // Opens a view of the content viewRect through the window position, scrolled to
    // scrollPosition; returns the scroll position (held within the content), which the
    // caller keeps for the next pass. Bars show when the content does not fit, or always
    // when asked; a bar takes GuiSystem::kScrollBarSize pixels of the window.
    static Vector2 beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                                   bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
    static void endScrollView();

    // For tests: in the next pass, the first visible button with this caption reports a
    // click (once; a caption that no visible button shows logs a warning).
    static void press(const std::string& caption);
    // In the next pass, the slider at this index (in layout order, from 0) is moved to value.
    static void setSlider(int index, float value);
    // In the next pass, the scroll view at this index is scrolled to position.
    static void setScroll(int index, Vector2 position);
    // What the last pass laid out.
    static const GuiRecord& lastPass();
};

} // namespace platform
