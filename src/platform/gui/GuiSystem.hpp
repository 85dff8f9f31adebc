#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/gui/GuiRecord.hpp"

namespace platform {

class GuiBehaviour;

// Runs the immediate-mode GUI pass at the end of every frame: OnGUI of every enabled
// GuiBehaviour on an active object, in the order they were created. Headless, nothing is
// drawn: the pass keeps a record of what was laid out, and what a test asked for (a button
// pressed by its caption, a slider or a scroll view set) is answered in the next pass.
class GuiSystem : public EngineSystem {
public:
    // Width of a scroll view's bar, in pixels: a shown bar takes this much of the view.
    static constexpr float kScrollBarSize = 15.0f;

    void endFrame() override;

    void add(GuiBehaviour* behaviour);
    void remove(GuiBehaviour* behaviour);

    // Requests for the next pass.
    void press(std::string caption) { pendingPresses_.push_back(std::move(caption)); }
    void setSlider(int index, float value) { pendingSliders_[index] = value; }
    void setScroll(int index, Vector2 position) { pendingScrolls_[index] = position; }

    const GuiRecord& lastPass() const { return last_; }
    bool inPass() const { return inPass_; }

    // The controls, for GUI's functions; outside a pass they log an error.
    bool button(const Rect& rect, const std::string& caption);
    void label(const Rect& rect, const std::string& text);
    float horizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    Vector2 beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                            bool alwaysShowHorizontal, bool alwaysShowVertical);
    void endScrollView();

private:
    struct Scroll {
        Vector2 offset; // screen position = position in the view + offset
        Rect clip;      // the visible part on the screen
    };
    bool outsidePass(const char* function) const;
    Rect toScreen(const Rect& r) const;
    bool isVisible(const Rect& screenRect) const;
    GuiElement& record(GuiElement::Kind kind, const Rect& rect);
    void closeOpenScrollViews(GuiBehaviour* behaviour);

    std::vector<GuiBehaviour*> behaviours_;

    std::vector<std::string> pendingPresses_;
    std::map<int, float> pendingSliders_;
    std::map<int, Vector2> pendingScrolls_;

    // The pass under way.
    bool inPass_ = false;
    std::vector<std::string> presses_;
    std::map<int, float> sliders_;
    std::map<int, Vector2> scrolls_;
    std::vector<Scroll> scrollStack_;
    std::map<GuiElement::Kind, int> counts_;
    GuiRecord current_;

    GuiRecord last_;
};

} // namespace platform
