#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.hpp"

namespace platform {

// One control laid out in a pass of the immediate-mode GUI.
struct GuiElement {
    enum class Kind { Button, Label, HorizontalSlider, ScrollView };
    Kind kind = Kind::Label;
    int index = 0;          // among the controls of its kind in the pass, in layout order
    std::string text;       // caption of a button, text of a label
    Rect rect;              // as given, in the coordinates of the enclosing scroll view
    Rect screenRect;        // on the screen (top-left origin, y down), scrolling applied
    bool visible = true;    // not wholly scrolled out of its scroll views
    bool clicked = false;   // a button that reported a click in the pass
    float value = 0.0f;     // a slider's value as returned
    float minValue = 0.0f;  // a slider's range
    float maxValue = 0.0f;
    Vector2 scrollPosition{0.0f, 0.0f}; // a scroll view's position as returned
    Rect viewRect;                      // a scroll view's content
    bool horizontalBar = false;         // a scroll view's bars as shown
    bool verticalBar = false;
};

// Everything one GUI pass laid out, in order.
struct GuiRecord {
    std::vector<GuiElement> elements;

    // The first control of that kind with that text, or null.
    const GuiElement* find(GuiElement::Kind kind, std::string_view text) const {
        for (const GuiElement& e : elements) {
            if (e.kind == kind && e.text == text) return &e;
        }
        return nullptr;
    }
    // The control of that kind at that index, or null.
    const GuiElement* at(GuiElement::Kind kind, int index) const {
        for (const GuiElement& e : elements) {
            if (e.kind == kind && e.index == index) return &e;
        }
        return nullptr;
    }
    int count(GuiElement::Kind kind) const {
        int n = 0;
        for (const GuiElement& e : elements) n += e.kind == kind;
        return n;
    }
};

} // namespace platform
