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
    // The part of this rectangle that lies inside the other (zero-sized where they do not meet).
    Rect intersection(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x;
        const float y0 = y > o.y ? y : o.y;
        const float x1 = xMax() < o.xMax() ? xMax() : o.xMax();
        const float y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
    bool empty() const { return width <= 0.0f || height <= 0.0f; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
