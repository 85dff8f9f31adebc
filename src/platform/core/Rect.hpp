#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// A rectangle of the screen in pixels: x, y is its corner nearest the origin, width and
// height go away from it. Which corner that is follows the user: touch input counts from
// the screen's bottom-left corner with y up, the immediate-mode GUI from the top-left
// corner with y down.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Whether the two share some area (touching edges do not count).
    bool overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
