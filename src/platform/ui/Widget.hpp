#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class Panel;

// The screen model of both widget sets: screen pixels, origin at the bottom-left corner of
// the screen, x to the right, y up. A widget stands centred on its object's world position
// (x and y; z is ignored), and its rectangle is its own size times its object's world scale
// (rotation is ignored). So a "UI Root" at (0, 0, 0) with unit scale makes local positions
// under it screen pixels; a root at the screen's centre makes them offsets from the centre.
//
// Widget is the base of the toolkit's visible parts (labels, sprites, textures) and of the
// canvas set's graphics (images, raw images, texts): a colour with alpha, a depth (larger is
// drawn on top, among the widgets of one panel) and a size in pixels.
class Widget : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    void setColor32(const Color32& c) { color_ = c.toColor(); }
    Color32 color32() const { return Color32::fromColor(color_); }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = Mathf::clamp01(a); }
    // The alpha as shown: own alpha times the alpha of every panel above it.
    float finalAlpha() const;

    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }

    Vector2 size() const { return size_; }
    void setSize(const Vector2& s) { size_ = {s.x < 0.0f ? 0.0f : s.x, s.y < 0.0f ? 0.0f : s.y}; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void setWidth(float w) { setSize({w, size_.y}); }
    void setHeight(float h) { setSize({size_.x, h}); }

    // The panel that holds this widget (the nearest one on its object or above), or none.
    Panel* panel() const;

private:
    Color color_ = Color::white();
    int depth_ = 0;
    Vector2 size_{100.0f, 100.0f};
};

} // namespace platform
