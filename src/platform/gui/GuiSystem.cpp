/*
 * Runs one GUI pass per endFrame: the requests queued since the last pass are taken over, the
 * eligible behaviours' OnGUI calls the control methods, and the finished record replaces last_.
 * Each control goes through record, which numbers it within its kind and places it by the
 * innermost entry of scrollStack_. beginScrollView pushes such an entry and endScrollView pops it,
 * so the two must be paired within one OnGUI. Called outside the pass, the controls log an error
 * and record nothing.
 */
#include "platform/gui/GuiSystem.hpp"

#include <algorithm>

#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/gui/GuiBehaviour.hpp"

namespace platform {

// A behaviour added twice is kept once, so it gets one OnGUI a pass. The order of adding is the
// order of the calls.
void GuiSystem::add(GuiBehaviour* behaviour) {
    if (std::find(behaviours_.begin(), behaviours_.end(), behaviour) == behaviours_.end())
        behaviours_.push_back(behaviour);
}

void GuiSystem::remove(GuiBehaviour* behaviour) { std::erase(behaviours_, behaviour); }

void GuiSystem::endFrame() {
    // Requests made from here on go to the next pass.
    presses_ = std::move(pendingPresses_);
    // Moving from a container leaves its contents unspecified, so each pending one is cleared
    // explicitly before it collects again.
    pendingPresses_.clear();
    sliders_ = std::move(pendingSliders_);
    pendingSliders_.clear();
    scrolls_ = std::move(pendingScrolls_);
    pendingScrolls_.clear();
    current_ = {};
    counts_.clear();
    scrollStack_.clear();

    inPass_ = true;
    // A copy: OnGUI may create or destroy behaviours.
    auto behaviours = behaviours_;
    for (GuiBehaviour* b : behaviours) {
        // An earlier OnGUI in this pass may have removed b, so the pointer is looked up in the
        // current list before it is dereferenced. Behaviours added during the pass are not in the
        // copy and wait for the next one.
        if (std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end()) continue;
        if (!b->life()->alive || b->isMarkedForDestroy() || !b->isActiveAndEnabled()) continue;
        guarded(b, "OnGUI", [&] { b->OnGUI(); });
        // Emptied after each behaviour, so that a view left open cannot shift or clip the next
        // one's controls.
        closeOpenScrollViews(b);
    }
    inPass_ = false;

    // Requests are erased as they are met, so what remains found no control. It is reported and
    // dropped, not carried into the next pass.
    for (const std::string& caption : presses_) {
        Log::warning("GUI: no visible button \"" + caption + "\" to press in this pass");
    }
    for (const auto& [index, value] : sliders_) {
        Log::warning("GUI: no slider " + std::to_string(index) + " to set in this pass");
    }
    for (const auto& [index, position] : scrolls_) {
        Log::warning("GUI: no scroll view " + std::to_string(index) + " to scroll in this pass");
    }
    presses_.clear();
    sliders_.clear();
    scrolls_.clear();
    last_ = std::move(current_);
    current_ = {};
}

void GuiSystem::closeOpenScrollViews(GuiBehaviour* behaviour) {
    if (scrollStack_.empty()) return;
    Log::error("GUI: " + behaviour->typeName() + " on " + behaviour->name() + " left " +
               std::to_string(scrollStack_.size()) + " scroll view(s) open");
    scrollStack_.clear();
}

bool GuiSystem::outsidePass(const char* function) const {
    if (inPass_) return false;
    Log::error(std::string("GUI.") + function + " can only be called from OnGUI");
    return true;
}

Rect GuiSystem::toScreen(const Rect& r) const {
    if (scrollStack_.empty()) return r;
    // The innermost entry is enough: its offset was built from a screen rectangle that already had
    // the outer offsets applied.
    const Vector2 o = scrollStack_.back().offset;
    return {r.x + o.x, r.y + o.y, r.width, r.height};
}

bool GuiSystem::isVisible(const Rect& screenRect) const {
    if (scrollStack_.empty()) return true;
    const Rect& clip = scrollStack_.back().clip;
    // A control without area is visible where its corner is.
    if (screenRect.width <= 0.0f || screenRect.height <= 0.0f) return clip.contains(screenRect.position());
    return clip.overlaps(screenRect);
}

GuiElement& GuiSystem::record(GuiElement::Kind kind, const Rect& rect) {
    GuiElement e;
    e.kind = kind;
    // A kind not seen yet starts at 0. Hidden controls are counted too, so scrolling does not
    // change an index.
    e.index = counts_[kind]++;
    e.rect = rect;
    e.screenRect = toScreen(rect);
    e.visible = isVisible(e.screenRect);
    current_.elements.push_back(std::move(e));
    // The reference points into a vector and holds only until the next call to record.
    return current_.elements.back();
}

bool GuiSystem::button(const Rect& rect, const std::string& caption) {
    if (outsidePass("Button")) return false;
    GuiElement& e = record(GuiElement::Kind::Button, rect);
    e.text = caption;
    if (e.visible) {
        // One press is used up by the first visible button with its caption. A hidden button
        // leaves it for a later one of the same caption.
        auto it = std::find(presses_.begin(), presses_.end(), caption);
        if (it != presses_.end()) {
            presses_.erase(it);
            e.clicked = true;
        }
    }
    return e.clicked;
}

void GuiSystem::label(const Rect& rect, const std::string& text) {
    if (outsidePass("Label")) return;
    record(GuiElement::Kind::Label, rect).text = text;
}

float GuiSystem::horizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    if (outsidePass("HorizontalSlider")) return value;
    GuiElement& e = record(GuiElement::Kind::HorizontalSlider, rect);
    if (auto it = sliders_.find(e.index); it != sliders_.end()) {
        value = it->second;
        sliders_.erase(it);
    }
    // The ends may come in reverse, while std::clamp needs low before high. With left 10, right 0
    // and value 12, the range becomes 0..10 and 10 is returned.
    e.minValue = std::min(leftValue, rightValue);
    e.maxValue = std::max(leftValue, rightValue);
    e.value = std::clamp(value, e.minValue, e.maxValue);
    return e.value;
}

Vector2 GuiSystem::beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                                   bool alwaysShowHorizontal, bool alwaysShowVertical) {
    if (outsidePass("BeginScrollView")) return scrollPosition;
    GuiElement& e = record(GuiElement::Kind::ScrollView, position);
    if (auto it = scrolls_.find(e.index); it != scrolls_.end()) {
        scrollPosition = it->second;
        scrolls_.erase(it);
    }
    // A bar shows when asked for or when the content does not fit; one bar takes room from
    // the other direction and may make the second one needed too.
    bool h = alwaysShowHorizontal || viewRect.width > position.width;
    bool v = alwaysShowVertical || viewRect.height > position.height;
    // For a 100 x 100 view with 90 x 150 content, v is set at first and h is not. The vertical bar
    // leaves a width of 85, and 90 > 85, so h is set too. The visible part is then 85 x 85 and the
    // furthest scroll is (5, 65).
    if (v && !h) h = viewRect.width > position.width - kScrollBarSize;
    if (h && !v) v = viewRect.height > position.height - kScrollBarSize;
    const float visibleWidth = std::max(0.0f, position.width - (v ? kScrollBarSize : 0.0f));
    const float visibleHeight = std::max(0.0f, position.height - (h ? kScrollBarSize : 0.0f));
    const Vector2 maxScroll{std::max(0.0f, viewRect.width - visibleWidth), std::max(0.0f, viewRect.height - visibleHeight)};
    scrollPosition = glm::clamp(scrollPosition, Vector2{0.0f, 0.0f}, maxScroll);

    e.scrollPosition = scrollPosition;
    e.viewRect = viewRect;
    e.horizontalBar = h;
    e.verticalBar = v;

    Rect clip{e.screenRect.x, e.screenRect.y, visibleWidth, visibleHeight};
    if (!scrollStack_.empty()) {
        // Only what both this view and the enclosing one show.
        const Rect& outer = scrollStack_.back().clip;
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.xMax(), outer.xMax());
        const float y1 = std::min(clip.yMax(), outer.yMax());
        // Views that do not overlap would give a negative size; it is held at 0.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // With the view at (10, 20) on the screen, content starting at (0, 0) and a scroll of (0, 30),
    // the offset is (10, -10): a control at y 50 lands at y 40.
    scrollStack_.push_back({e.screenRect.position() - viewRect.position() - scrollPosition, clip});
    return scrollPosition;
}

void GuiSystem::endScrollView() {
    if (outsidePass("EndScrollView")) return;
    if (scrollStack_.empty()) {
        Log::error("GUI.EndScrollView: no scroll view is open");
        return;
    }
    scrollStack_.pop_back();
}

} // namespace platform
