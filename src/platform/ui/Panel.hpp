#pragma once
#include <optional>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Rect.hpp"

namespace platform {

class GameObject;

// A group of widgets drawn together (the toolkit's panel, the canvas set's canvas): the
// widgets below it are drawn, and take taps, in the order of the panel's depth first, then
// their own depth. A dialog gets its own panel with a larger depth than the screen below it.
// Its alpha fades everything below it.
//
// Clipping: a panel with a clip region shows what lies below it only inside that region,
// as a scroll view or a sliding drawer does: a widget partly outside is cut at the region's
// edge, one wholly outside is not drawn, and none takes a tap outside it. The region is
// centred on the panel's object plus the given centre, the given size wide and high, times the
// object's world scale; clip regions of panels above it cut it further.
//
// Backdrop: a panel with a backdrop covers everything of a lower panel depth (the screens
// under a dialog, the world under a full screen): it is drawn as its colour over the whole
// screen under the panel's widgets. An opaque backdrop hides what it covers, and what it
// hides takes no tap; a translucent one dims it, and stops the taps meant for it only when
// set to (a menu over a frozen match). A clear cover is a backdrop with no colour: it hides
// the screens of a lower panel depth and takes their taps, while the world shows through (a
// screen over the live scene, whose own widgets stand over what the world shows).
class Panel : public Behaviour {
public:
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = Mathf::clamp01(a); }

    void setClipRegion(Vector2 centre, Vector2 size) {
        clips_ = true;
        clipCentre_ = centre;
        clipSize_ = {size.x < 0.0f ? 0.0f : size.x, size.y < 0.0f ? 0.0f : size.y};
    }
    void clearClipRegion() { clips_ = false; }
    bool clips() const { return clips_; }
    // The clip region on the screen as the panel stands now (only when it clips).
    Rect clipRect() const;

    void setBackdrop(const Color& colour, bool stopsTaps = false) {
        backdrop_ = colour;
        backdropStopsTaps_ = stopsTaps;
        clearCover_ = false;
    }
    void setClearCover() {
        backdrop_ = Color{0.0f, 0.0f, 0.0f, 0.0f};
        clearCover_ = true;
    }
    void clearBackdrop() {
        backdrop_.reset();
        clearCover_ = false;
    }
    bool clearCover() const { return backdrop_ && clearCover_; }
    bool hasBackdrop() const { return backdrop_.has_value(); }
    // The backdrop's colour as shown (its alpha times the panel's); transparent for none.
    Color backdrop() const;
    // Whether the panel's backdrop covers anything now (active, enabled, not transparent).
    bool covers() const;
    // Whether it covers and stops the taps meant for what lies under it (opaque, a clear
    // cover, or set to).
    bool stopsTaps() const { return covers() && (backdropStopsTaps_ || clearCover_ || backdrop().a >= 1.0f); }

    // Where the object is seen: the clip regions of every clipping panel on it and above it,
    // cut together (no value: nothing clips it; a zero-sized rectangle: wholly clipped away).
    static std::optional<Rect> visibleArea(const GameObject& object);

private:
    int depth_ = 0;
    float alpha_ = 1.0f;
    bool clips_ = false;
    Vector2 clipCentre_{0.0f, 0.0f};
    Vector2 clipSize_{0.0f, 0.0f};
    std::optional<Color> backdrop_;
    bool backdropStopsTaps_ = false;
    bool clearCover_ = false;
};

} // namespace platform
