/*
 * Forwards every static GUI call to the current engine's GuiSystem, so callers need no reference
 * to it and no state is kept here.
 */
#include "platform/gui/GUI.hpp"

#include "platform/core/Engine.hpp"
#include "platform/gui/GuiSystem.hpp"

namespace platform {
namespace {
// Looked up again on each call, so a change of current engine takes effect at once.
GuiSystem& gui() { return Engine::current().system<GuiSystem>(); }
} // namespace

bool GUI::button(const Rect& rect, const std::string& caption) { return gui().button(rect, caption); }
void GUI::label(const Rect& rect, const std::string& text) { gui().label(rect, text); }
float GUI::horizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    return gui().horizontalSlider(rect, value, leftValue, rightValue);
}
// scrollPosition is a copy, so the caller's own variable changes only if it stores the result.
Vector2 GUI::beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                             bool alwaysShowHorizontal, bool alwaysShowVertical) {
    return gui().beginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical);
}
void GUI::endScrollView() { gui().endScrollView(); }

void GUI::press(const std::string& caption) { gui().press(caption); }
void GUI::setSlider(int index, float value) { gui().setSlider(index, value); }
void GUI::setScroll(int index, Vector2 position) { gui().setScroll(index, position); }
// Hands out a reference, so copy the record to compare one pass with another.
const GuiRecord& GUI::lastPass() { return gui().lastPass(); }

} // namespace platform
