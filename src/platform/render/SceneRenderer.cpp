/*
 * Draws a frame with SDL's 2D renderer, which has no depth buffer, so what is drawn later covers
 * what came before. draw() measures the output, paints the backdrop, plans the screens, then draws
 * the world's colliders as shaded triangles and the widgets over them. Triangles collect in
 * batch_, and flush() must send them before another kind of SDL call or a clip change, or the
 * order on screen breaks. Canvas units have y upwards and output pixels have y downwards;
 * toPixel() and toCanvas() convert. Text layouts and picture textures are cached between frames,
 * and shown_ records the widgets drawn in the current one.
 */
#include "platform/render/SceneRenderer.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FontCache.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SdlLibrary.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextureWidget.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UIInput.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

namespace {

// The palette: readable on the dark backdrop, team colours far apart.
const Color kSky{0.10f, 0.12f, 0.19f, 1.0f};
const Color kSkyLow{0.20f, 0.23f, 0.32f, 1.0f};
const Color kHuman{0.22f, 0.52f, 0.96f, 1.0f};
const Color kOpponent{0.92f, 0.27f, 0.25f, 1.0f};
const Color kHumanBench{0.50f, 0.70f, 1.00f, 1.0f};
const Color kOpponentBench{1.00f, 0.60f, 0.55f, 1.0f};
const Color kRopes{0.95f, 0.95f, 0.97f, 1.0f};
const Color kCanvas{0.86f, 0.87f, 0.90f, 1.0f};
const Color kApron{0.28f, 0.30f, 0.38f, 1.0f};
const Color kProp{0.96f, 0.76f, 0.22f, 1.0f};
const Color kLadder{0.66f, 0.48f, 0.30f, 1.0f};
const Color kOther{0.60f, 0.63f, 0.68f, 1.0f};
const Color kButton{0.16f, 0.44f, 0.86f, 1.0f};
const Color kFocus{1.00f, 0.86f, 0.25f, 1.0f};
// Fallback colours for pictures whose name matches no known word; pictureColor() picks one by the
// name's hash.
const Color kPictures[] = {
    {0.20f, 0.62f, 0.58f, 1.0f}, {0.55f, 0.36f, 0.78f, 1.0f}, {0.90f, 0.55f, 0.20f, 1.0f}, {0.30f, 0.55f, 0.30f, 1.0f},
    {0.75f, 0.30f, 0.45f, 1.0f}, {0.25f, 0.40f, 0.65f, 1.0f}, {0.62f, 0.58f, 0.25f, 1.0f}, {0.38f, 0.42f, 0.50f, 1.0f},
};
// Unit vector pointing towards the light. It must stay normalised, because drawWorld() uses its
// dot product with a face's normal directly as brightness.
const Vector3 kLight = glm::normalize(Vector3{0.35f, 1.0f, -0.45f});

// Clamping comes first so that the rounded value fits a byte: 0.5 gives 127.5 and becomes 128,
// while 1.3 becomes 255 instead of wrapping round.
SDL_Color toSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// k changes the brightness and leaves the alpha alone. Results above 1 are possible here and are
// cut later by toSdl().
Color scaled(const Color& c, float k, float alpha = 1.0f) { return {c.r * k, c.g * k, c.b * k, c.a * alpha}; }

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour of a solid by the team or tag of the object or its nearest tagged ancestor,
// then by the ring part its name says.
Color solidColor(const GameObject& object) {
    // The walk starts at the object itself, so its own tag or name wins over an ancestor's.
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject& g = *t->gameObject();
        const std::string& tag = g.tag();
        if (tag == "MyPlayer") return kHuman;
        if (tag == "OponentTeam") return kOpponent;
        if (tag == "SubstitutePlayer") return kHumanBench;
        if (tag == "SubstituteEnemy") return kOpponentBench;
        if (tag == "wall") return kRopes;
        if (tag == "PickUp") return kProp;
        if (tag == "Stair") return kLadder;
        // Names are tested at each level before going up. An untagged object named "Apron" under a
        // parent tagged "wall" therefore gets the apron colour, not the ropes'.
        const std::string& name = g.name();
        if (name.find("Apron") != std::string::npos) return kApron;
        if (name == "Canvas" || name == "Ring") return kCanvas;
    }
    return kOther;
}

// Unlike solidColor(), no name or other tag on the way up stops this search: one "wall" tag on the
// object or an ancestor is enough.
bool isRopes(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        if (t->gameObject()->tag() == "wall") return true;
    }
    return false;
}

// Near-white counts as "no tint given"; alpha plays no part in the test.
bool untinted(const Color& c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; }

// Only s is lowered, so part must be given in lower case. The lambda takes an unsigned char
// because std::tolower is undefined for negative values other than EOF.
bool contains(const std::string& s, const char* part) {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find(part) != std::string::npos;
}

// An untinted picture has no art to show: its colour comes from what its name says it is.
Color pictureColor(const std::string& name, const Vector2& size) {
    // The order of these tests decides names that match several: "BackButton" is a button because
    // "button" is tested before "back", and "LifeBarBg" gets the bar's green unless it is nearly
    // canvas-sized.
    if (contains(name, "shade") || contains(name, "overlay")) return {0.0f, 0.0f, 0.0f, 0.55f};
    if (contains(name, "btn") || contains(name, "button")) return kButton;
    // Size outranks the words below it: a picture covering at least three quarters of the canvas
    // both ways is taken as a background whatever else its name says.
    if (size.x >= 0.75f * SceneRenderer::kCanvasWidth && size.y >= 0.75f * SceneRenderer::kCanvasHeight) return kSkyLow;
    if (contains(name, "fill") || contains(name, "bar") || contains(name, "life")) return {0.30f, 0.80f, 0.40f, 1.0f};
    if (contains(name, "body")) return {0.18f, 0.21f, 0.31f, 1.0f}; // a dialog's: what is behind it does not show through
    if (contains(name, "bg") || contains(name, "back") || contains(name, "panel") || contains(name, "frame"))
        return {0.16f, 0.19f, 0.28f, 0.92f};
    // Equal names hash alike within a run, so a picture keeps its colour from frame to frame.
    const std::size_t h = std::hash<std::string>{}(name);
    return kPictures[h % (sizeof(kPictures) / sizeof(kPictures[0]))];
}

// Widgets outside any panel get depth 0, so they sort together with the widgets of depth-0 panels.
int panelDepth(const GameObject& g) {
    auto* p = g.getComponentInParent<Panel>();
    return p ? p->depth() : 0;
}

// A solid, as world-space triangles.
struct Triangle {
    Vector3 a, b, c;
    Vector3 inside; // the centre of the shape it belongs to (its faces turn away from it)
};

// centre and size are in the object's local space, and the points are taken to world space one by
// one, so rotation and scale apply. The triangles' winding is not uniform; drawWorld() uses inside
// to turn the normals outwards.
void boxTriangles(const Transform& t, const Vector3& centre, const Vector3& size, std::vector<Triangle>& out,
                  bool whole = false, float cell = 1.5f) {
    // Each face split into cells about a metre and a half across (unless whole: a floor drawn
    // before all else), so that back-to-front order holds between a long side and what stands
    // near it.
    const Vector3 h = size * 0.5f;
    // The scaled size serves only to choose the number of cells. A mirrored object has negative
    // components here, hence the fabs below.
    const Vector3 world = t.lossyScale() * size;
    const Vector3 inside = t.transformPoint(centre);
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // A 4 metre side gives ceil(4 / 1.5) = 3 cells and a 20 metre side is held at 5. The lower
        // bound of 1 keeps a flat box of zero thickness from dividing by zero in at().
        const int nu = whole ? 1 : std::clamp(static_cast<int>(std::ceil(std::fabs(world[u]) / cell)), 1, 5);
        const int nv = whole ? 1 : std::clamp(static_cast<int>(std::ceil(std::fabs(world[v]) / cell)), 1, 5);
        for (int side = -1; side <= 1; side += 2) {
            // Corner (i, j) of the cell grid on this face: i from 0 to nu runs from one edge to
            // the other along u, and j does the same along v.
            auto at = [&](int i, int j) {
                Vector3 p = centre;
                p[axis] += static_cast<float>(side) * h[axis];
                p[u] += -h[u] + size[u] * static_cast<float>(i) / static_cast<float>(nu);
                p[v] += -h[v] + size[v] * static_cast<float>(j) / static_cast<float>(nv);
                return t.transformPoint(p);
            };
            for (int i = 0; i < nu; ++i) {
                for (int j = 0; j < nv; ++j) {
                    out.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), inside});
                    out.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1), inside});
                }
            }
        }
    }
}

// A capsule along its axis (0 x, 1 y, 2 z); a sphere is one with no straight part.
void capsuleTriangles(const Transform& t, const Vector3& centre, float radius, float height, int direction,
                      std::vector<Triangle>& out) {
    constexpr int kAround = 10;
    constexpr int kHalfRings = 2;
    // Half the length of the straight part: height 2 with radius 0.5 gives 0.5. A height of no
    // more than twice the radius gives 0, which is a sphere.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    const Vector3 inside = t.transformPoint(centre);
    std::vector<std::vector<Vector3>> rings;
    // Adds one circle of points at a latitude of the cap, moved along the axis by shift.
    auto ringAt = [&](float latitude, float shift) {
        std::vector<Vector3> r;
        for (int k = 0; k < kAround; ++k) {
            const float lon = 2.0f * Mathf::PI * static_cast<float>(k) / kAround;
            const float across = std::cos(latitude) * radius;
            Vector3 local{across * std::cos(lon), std::sin(latitude) * radius + shift, across * std::sin(lon)};
            // The ring is built round y and its coordinates are swapped for the other axes. A swap
            // mirrors the shape, which leaves a capsule unchanged but reverses its winding; the
            // normals are corrected in drawWorld().
            if (direction == 0) local = {local.y, local.x, local.z};
            if (direction == 2) local = {local.x, local.z, local.y};
            r.push_back(t.transformPoint(centre + local));
        }
        rings.push_back(std::move(r));
    };
    // Six rings from pole to pole: 90, 45 and 0 degrees on the upper cap, then 0, -45 and -90 on
    // the lower. The strip between the two 0 degree rings is the straight side.
    for (int i = kHalfRings; i >= 0; --i) ringAt(0.5f * Mathf::PI * static_cast<float>(i) / kHalfRings, straight);
    for (int i = 0; i <= kHalfRings; ++i) ringAt(-0.5f * Mathf::PI * static_cast<float>(i) / kHalfRings, -straight);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int k = 0; k < kAround; ++k) {
            const int n = (k + 1) % kAround;
            const Vector3& a = rings[i][k];
            const Vector3& b = rings[i][n];
            const Vector3& c = rings[i + 1][n];
            const Vector3& d = rings[i + 1][k];
            // At a pole the ring shrinks to a point, so one triangle of each quad has no width and
            // is left out. For a sphere the two middle rings coincide; drawWorld() drops those
            // flat triangles by their area.
            if (glm::length(a - b) > 1e-5f) out.push_back({a, b, c, inside});
            if (glm::length(c - d) > 1e-5f) out.push_back({a, c, d, inside});
        }
    }
}

} // namespace

// What planScreens() hands to drawScreens(). It holds plain pointers to widgets and joysticks, so
// it is meant for the one draw() call that made it and must not be kept.
struct SceneRenderer::ScreenPlan {
    struct Item {
        Widget* widget;
        // The panel depth is the first sort key and the widget's own depth the second.
        int panel;
        int depth;
        std::size_t order;
        std::optional<Rect> area; // the clip regions of its panels, cut together
    };
    struct Backdrop {
        int depth;
        Color colour;
    };
    std::vector<Item> items;         // in drawing order
    std::vector<Backdrop> backdrops; // by depth, rising
    std::vector<std::pair<Joystick*, int>> sticks; // with their panel depth
    // Set when an opaque backdrop covers the output, so that draw() can leave out the world
    // altogether.
    bool hidesWorld = false;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sdl_(SdlLibrary::get()), fonts_(std::make_unique<FontCache>(renderer)) {}

// The textures belong to the SDL renderer, and destroying that frees them too, so this object must
// be destroyed while the SDL renderer still exists. The renderer itself is not destroyed here.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, entry] : textures_) sdl_.DestroyTexture(entry.second);
}

void SceneRenderer::measure() {
    // A failed query or an empty output falls back to one pixel, which keeps scale_ above zero for
    // the divisions in toCanvas() and the text sizes.
    if (sdl_.GetRendererOutputSize(renderer_, &width_, &height_) != 0 || width_ < 1 || height_ < 1) {
        width_ = 1;
        height_ = 1;
    }
    // The smaller ratio lets the whole canvas fit, and the offsets centre it in what remains. An
    // output as high as the canvas but twice as wide gives scale_ 1 and an offsetX_ of half a
    // canvas width.
    scale_ = std::min(static_cast<float>(width_) / kCanvasWidth, static_cast<float>(height_) / kCanvasHeight);
    offsetX_ = (static_cast<float>(width_) - kCanvasWidth * scale_) * 0.5f;
    offsetY_ = (static_cast<float>(height_) - kCanvasHeight * scale_) * 0.5f;
}

// Also turns y over. With height 1000, scale 2 and no offset, pixel row 200 becomes (1000 - 200) /
// 2 = 400 canvas units from the bottom.
Vector2 SceneRenderer::toCanvas(Vector2 pixel) const {
    return {(pixel.x - offsetX_) / scale_, (static_cast<float>(height_) - pixel.y - offsetY_) / scale_};
}

// The exact inverse of toCanvas(): canvas y 400 in the same setting gives 1000 - 800 = row 200.
Vector2 SceneRenderer::toPixel(Vector2 canvas) const {
    return {offsetX_ + canvas.x * scale_, static_cast<float>(height_) - (offsetY_ + canvas.y * scale_)};
}

// Empty without an active camera or for a point nearer than the near plane. A point beyond the
// output's edges still gives a position, so callers can't take a value to mean "visible".
std::optional<Vector2> SceneRenderer::project(const Vector3& world) const {
    const Camera* camera = Camera::active();
    if (!camera) return std::nullopt;
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    const Vector3 p = camera->worldToScreenPoint(world, w, h);
    if (p.z < camera->nearClipPlane) return std::nullopt;
    // The camera counts y from the bottom, the output from the top.
    return Vector2{p.x, h - p.y};
}

// measure() must come first, since everything after it reads the size, scale and offsets it sets.
void SceneRenderer::draw() {
    measure();
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    fillRect(0.0f, 0.0f, w, h, kSky, kSkyLow);
    // Cleared even when there is no engine, so that the list never keeps widget pointers from an
    // earlier frame.
    shown_.clear();
    // Without an engine there are no objects to visit, and the frame is the plain backdrop.
    if (Engine::currentOrNull()) {
        const ScreenPlan plan = planScreens();
        // Skipping the world also skips its captions and the bursts that stand in it.
        if (!plan.hidesWorld) drawWorld();
        drawScreens(plan);
    }
    // Triangles still waiting in the batch would otherwise miss this frame.
    flush();
    fonts_->endFrame();
    // A layout asked for during this frame has used set: it stays and the mark is cleared for the
    // next frame. One still unmarked was not needed for a whole frame and is erased, so changing
    // texts do not pile up.
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (!it->second.used) {
            it = layouts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// The same fit as measure(), worked out from the arguments alone, so it does not depend on a frame
// having been drawn. Unlike toCanvas() it does not turn y over: a y counted from the bottom stays
// so.
Vector2 SceneRenderer::canvasPoint(Vector2 pixel, int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    // A minimum of 1 keeps the scale from being zero for a window without size.
    const float h = static_cast<float>(std::max(height, 1));
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    return {(pixel.x - (w - kCanvasWidth * scale) * 0.5f) / scale, (pixel.y - (h - kCanvasHeight * scale) * 0.5f) / scale};
}

// Sends the waiting triangles in one call. Whatever draws directly through SDL must call this
// first, or older triangles would land on top of newer drawing.
void SceneRenderer::flush() {
    if (batch_.empty()) return;
    // Blending costs the software renderer dearly: opaque triangles are drawn without it.
    sdl_.SetRenderDrawBlendMode(renderer_, batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // With no index list the vertices are taken three at a time, so the batch must hold whole
    // triangles.
    sdl_.RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

// A batch has a single blend mode. When the new triangles need the other one, the waiting ones are
// sent first, which keeps the drawing order; one translucent vertex makes the whole call blend.
void SceneRenderer::triangles(const SDL_Vertex* v, std::size_t count) {
    bool blends = false;
    for (std::size_t i = 0; i < count; ++i) blends = blends || v[i].color.a < 255;
    if (!batch_.empty() && blends != batchBlends_) flush();
    batchBlends_ = blends;
    batch_.insert(batch_.end(), v, v + count);
}

void SceneRenderer::fillRect(float x0, float y0, float x1, float y1, Color top, Color bottom) {
    // Empty and reversed rectangles are ignored, so callers may pass a fill that has shrunk to
    // nothing.
    if (x1 <= x0 || y1 <= y0) return;
    flush();
    // A gradient as bands of plain colour: plain fills are the renderer's fast path.
    const bool plain = toSdl(top).r == toSdl(bottom).r && toSdl(top).g == toSdl(bottom).g && toSdl(top).b == toSdl(bottom).b &&
                       toSdl(top).a == toSdl(bottom).a;
    // Colours are compared as bytes, because a difference too small for a byte can't be seen. A
    // gradient takes a band per 3 pixels within 2 to 48: 30 pixels give 10 bands, 300 pixels give
    // 48.
    const int bands = plain ? 1 : std::clamp(static_cast<int>((y1 - y0) / 3.0f), 2, 48);
    for (int i = 0; i < bands; ++i) {
        // Dividing by bands - 1 makes the first band exactly the top colour and the last exactly
        // the bottom one.
        const float t = bands == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(bands - 1);
        const SDL_Color c = toSdl(mix(top, bottom, t));
        sdl_.SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        sdl_.SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // A band's lower edge and the next one's upper edge come from the same rounded expression,
        // so there is neither gap nor overlap. Ten pixels in 3 bands have edges at 0, 3, 7 and 10.
        const float b0 = std::round(y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(bands));
        const float b1 = std::round(y0 + (y1 - y0) * static_cast<float>(i + 1) / static_cast<float>(bands));
        const SDL_FRect r{std::round(x0), b0, std::round(x1) - std::round(x0), b1 - b0};
        // A rectangle thinner than a pixel can round to nothing.
        if (r.w > 0.0f && r.h > 0.0f) sdl_.RenderFillRectF(renderer_, &r);
    }
}

// The frame lies outside the rectangle. The top and bottom strips include the corners and the side
// strips stop between them, so a translucent colour would not be laid twice there.
void SceneRenderer::outline(float x0, float y0, float x1, float y1, float k, Color color) {
    fillRect(x0 - k, y0 - k, x1 + k, y0, color, color);
    fillRect(x0 - k, y1, x1 + k, y1 + k, color, color);
    fillRect(x0 - k, y0, x0, y1, color, color);
    fillRect(x1, y0, x1 + k, y1, color, color);
}

// A fan of triangles round the centre. Sending them one by one is cheap, since triangles() only
// appends to the batch.
void SceneRenderer::disc(float cx, float cy, float r, Color color, int segments) {
    const SDL_Color c = toSdl(color);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const SDL_Vertex v[3] = {{{cx, cy}, c, {0, 0}},
                                 {{cx + r * std::cos(a0), cy + r * std::sin(a0)}, c, {0, 0}},
                                 {{cx + r * std::cos(a1), cy + r * std::sin(a1)}, c, {0, 0}}};
        triangles(v, 3);
    }
}

void SceneRenderer::ring(float cx, float cy, float r, float k, Color color, int segments, float turn) {
    const SDL_Color c = toSdl(color);
    // turn is the share of the circle to draw, from 0 to 1.
    turn = std::clamp(turn, 0.0f, 1.0f);
    // Steps follow the share drawn, so that a short arc is not cut finer than a full ring: 40
    // segments with turn 0.26 give ceil(10.4) = 11 steps of about 8.5 degrees.
    const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(segments) * turn)));
    const float step = 2.0f * Mathf::PI * turn / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Minus a quarter turn is the top, and as pixel rows grow downwards, rising angles run
        // clockwise on the screen.
        const float a0 = -0.5f * Mathf::PI + step * static_cast<float>(i);
        const float a1 = a0 + step;
        const SDL_FPoint o0{cx + r * std::cos(a0), cy + r * std::sin(a0)};
        const SDL_FPoint o1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
        // The thickness k goes inwards from r, so the ring's outer size does not depend on it.
        const SDL_FPoint i0{cx + (r - k) * std::cos(a0), cy + (r - k) * std::sin(a0)};
        const SDL_FPoint i1{cx + (r - k) * std::cos(a1), cy + (r - k) * std::sin(a1)};
        const SDL_Vertex v[6] = {{o0, c, {0, 0}}, {o1, c, {0, 0}}, {i1, c, {0, 0}},
                                 {o0, c, {0, 0}}, {i1, c, {0, 0}}, {i0, c, {0, 0}}};
        triangles(v, 6);
    }
}

namespace {

std::vector<std::string> splitOn(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Running one past the end closes the last part. Empty parts are kept ("a", "", "b" for a
    // double separator), and an empty text gives one empty part, so the result is never empty.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

std::string trimmed(const std::string& s) {
    // A carriage return counts as blank, which lets text with "\r\n" line ends be split at '\n'
    // alone.
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") + 1 - a);
}

} // namespace

// Finds the largest text size for a box of w by h pixels: first one line per paragraph, then
// wrapped lines if those allow a larger size, and last the least size with cut set. The result
// lives in layouts_, and draw() erases it after a frame that did not ask for it.
const SceneRenderer::TextLayout& SceneRenderer::layoutText(const std::string& text, float w, float h) {
    // The box is rounded to whole pixels for the key, so widths 100.2 and 100.4 share one layout.
    const auto key = std::make_tuple(text, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    auto it = layouts_.find(key);
    if (it != layouts_.end()) {
        // Marks the entry as needed, or draw() would erase it at the end of the frame.
        it->second.used = true;
        return it->second;
    }
    std::vector<std::string> paragraphs;
    for (const std::string& p : splitOn(text, '\n')) paragraphs.push_back(trimmed(p));
    // The size wanted for one line is 62% of the height: a 50 pixel box gives 31.
    const int nominal = std::max(6, static_cast<int>(h * 0.62f));
    // The smallest readable size in output pixels. It is held to nominal, so a low box asks for no
    // more than its height suggests.
    const int least = std::min(nominal, std::max(6, static_cast<int>(std::lround(kLeastTextSize * scale_))));
    // The text's lines at a size: each paragraph filled word by word up to the width.
    auto wrap = [&](int size, bool wrapWords, TextLayout& out) {
        // The same output is filled again for each size tried, so the previous attempt has to be
        // removed.
        out.lines.clear();
        out.widths.clear();
        out.size = size;
        out.skip = fonts_->lineSkip(size, true);
        bool fits = true;
        for (const std::string& paragraph : paragraphs) {
            if (!wrapWords) {
                out.lines.push_back(paragraph);
                out.widths.push_back(fonts_->width(paragraph, size, true));
                fits = fits && static_cast<float>(out.widths.back()) <= w;
                continue;
            }
            std::string line;
            int lineWidth = 0;
            for (const std::string& word : splitOn(paragraph, ' ')) {
                // Several spaces in a row give empty words; dropping them leaves single spaces
                // between words.
                if (word.empty()) continue;
                const std::string longer = line.empty() ? word : line + " " + word;
                const int longerWidth = fonts_->width(longer, size, true);
                // The first word of a line is accepted even when it is wider than the box, since
                // it can't be split. The width check after the loop then reports that this size
                // does not fit.
                if (line.empty() || static_cast<float>(longerWidth) <= w) {
                    line = longer;
                    lineWidth = longerWidth;
                    continue;
                }
                out.lines.push_back(line);
                out.widths.push_back(lineWidth);
                line = word;
                lineWidth = fonts_->width(word, size, true);
            }
            // Closes the paragraph's last line. An empty paragraph adds an empty line here, so
            // blank lines keep their height.
            out.lines.push_back(line);
            out.widths.push_back(lineWidth);
        }
        for (int width : out.widths) fits = fits && static_cast<float>(width) <= w;
        // Half a pixel of tolerance makes up for the height having been rounded in the box.
        return fits && static_cast<float>(out.skip) * static_cast<float>(out.lines.size()) <= h + 0.5f;
    };
    // The largest size at which n lines stand in the height.
    auto sizeForLines = [&](std::size_t n) {
        // Starts from an estimate of 1.17 pixels of line height per unit of size, then steps down
        // by measured line height. With h = 50, one line starts at 31 (the nominal size) and two
        // lines at 50 / 2.34 = 21.
        int size = std::min(nominal, static_cast<int>(h / (static_cast<float>(n) * 1.17f)));
        while (size > 6 && static_cast<float>(fonts_->lineSkip(size, true)) * static_cast<float>(n) > h) --size;
        // 6 is the floor even if n lines of it are too high; wrap() then finds that they do not
        // fit.
        return std::max(6, size);
    };

    TextLayout layout;
    // One line per paragraph, made smaller to fit the width.
    int single = sizeForLines(paragraphs.size());
    bool found = wrap(single, false, layout);
    if (!found) {
        // Width grows about in proportion to size, so the next try is computed rather than
        // searched for: size 30 with a widest line of 200 in a width of 100 continues at 15.
        int widest = 0;
        for (int width : layout.widths) widest = std::max(widest, width);
        single = std::max(6, static_cast<int>(static_cast<float>(single) * w / static_cast<float>(std::max(widest, 1))));
        while (single > 6 && !(found = wrap(single, false, layout))) --single;
        // A single line that fits but is below the readable size counts as not found, which gives
        // wrapping a chance.
        found = found && single >= least;
    }
    // More lines where the height allows a larger size than that (or the one line is too small).
    const int twoLines = sizeForLines(paragraphs.size() + 1);
    // Wrapping needs at least one line more than there are paragraphs. It is tried only if that
    // many lines could be larger than the single-line result, or, without one, could reach the
    // least size.
    if (twoLines > (found ? single : least - 1)) {
        TextLayout wrapped;
        // With a single-line size of 15 and twoLines at 21, only sizes 21 down to 16 are of
        // interest; anything smaller is no gain.
        const int floor = found ? single + 1 : least;
        int fits = -1;
        int tooLarge = -1;
        for (int size = twoLines; size >= floor;) {
            if (wrap(size, true, wrapped)) {
                fits = size;
                break;
            }
            tooLarge = size;
            // Goes down by 6%, but by at least 1 so that the loop ends: 40 is followed by 37, and
            // 10 by 9. Coarse steps save measuring each word at each size.
            size = std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.94f));
        }
        if (fits > 0) {
            // The largest size that fits, between the last one too large and the first that fits.
            for (int size = (tooLarge > 0 ? tooLarge : fits + 1) - 1; size > fits; --size) {
                // Looks again at the sizes the coarse step jumped over, from the largest: if 40
                // was too large and 37 fits, 39 and 38 are tried. When the very first size fitted,
                // there is nothing between and the loop does not run.
                TextLayout larger;
                if (wrap(size, true, larger)) {
                    fits = size;
                    break;
                }
            }
            // layout still holds the one-line attempt, so the winning size is laid out once more
            // into it.
            wrap(fits, true, layout);
            found = true;
        }
    }
    if (!found) {
        // Nothing fits: the least size, cut at the widget's edges.
        wrap(least, true, layout);
        // Tells drawScreens() to clip this text to its widget, as its lines may reach past the
        // box.
        layout.cut = true;
    }
    // Set before storing, or the sweep at the end of this very frame would drop the new entry.
    layout.used = true;
    return layouts_[key] = std::move(layout);
}

// Draws the text centred on (cx, cy) in pixels, in a box of w by h. Returns null if nothing can be
// drawn, otherwise the layout used, which lives in the cache.
const SceneRenderer::TextLayout* SceneRenderer::drawText(const std::string& text, float cx, float cy, float w, float h, Color color,
                                                         bool shadow) {
    if (text.empty() || color.a <= 0.0f || h < 1.0f || w < 1.0f || !fonts_->ready()) return nullptr;
    const TextLayout& layout = layoutText(text, w, h);
    const SDL_Color c = toSdl(color);
    // The lines are copied straight to the output, so triangles that belong under them must go
    // first.
    flush();
    // The block of lines is centred as a whole: with a skip of 20, three lines and cy 100, top is
    // 70 and the line centres are 80, 100 and 120.
    const float top = cy - static_cast<float>(layout.skip) * static_cast<float>(layout.lines.size()) * 0.5f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        FontCache::Line line = fonts_->line(layout.lines[i], layout.size, true);
        // A line without a texture is passed over but keeps its place, since the positions come
        // from the index.
        if (!line.texture) continue;
        const float lineCentre = top + static_cast<float>(layout.skip) * (static_cast<float>(i) + 0.5f);
        const SDL_FRect to{std::round(cx - line.width * 0.5f), std::round(lineCentre - line.height * 0.5f),
                           static_cast<float>(line.width), static_cast<float>(line.height)};
        // A shadow under large texts only: small ones read well without, and every blended copy costs.
        if (shadow && line.height >= 28) {
            sdl_.SetTextureColorMod(line.texture, 0, 0, 0);
            // The shadow follows the text's own alpha, so both fade together: 255 gives 140.
            sdl_.SetTextureAlphaMod(line.texture, static_cast<Uint8>(c.a * 0.55f));
            const SDL_FRect off{to.x + 2.0f, to.y + 2.0f, to.w, to.h};
            sdl_.RenderCopyF(renderer_, line.texture, nullptr, &off);
        }
        // Colour and alpha settings stay on an SDL texture after a copy, so they are set again
        // after the shadow.
        sdl_.SetTextureColorMod(line.texture, c.r, c.g, c.b);
        sdl_.SetTextureAlphaMod(line.texture, c.a);
        sdl_.RenderCopyF(renderer_, line.texture, nullptr, &to);
    }
    return &layout;
}

// Returns the output's copy of a picture, made on first use and reused as long as the picture
// lives. The pixels are read only then, so later changes to the same Texture object do not show.
// Null means the picture can't be drawn, and the caller falls back to plain colour.
SDL_Texture* SceneRenderer::textureFor(const std::shared_ptr<const Texture>& texture) {
    // Four bytes per pixel are needed. Too short a buffer is refused here, because the row copy
    // below would read past its end.
    if (!texture || texture->width < 1 || texture->height < 1 ||
        texture->pixels.size() < static_cast<std::size_t>(texture->width) * texture->height * 4)
        return nullptr;
    auto it = textures_.find(texture.get());
    if (it != textures_.end()) {
        // The key is an address, which a new picture may get after an old one is gone. The weak
        // reference tells them apart: if it has expired, the texture shows the old picture and is
        // replaced.
        if (!it->second.first.expired()) return it->second.second;
        sdl_.DestroyTexture(it->second.second);
        textures_.erase(it);
    }
    SDL_Texture* made = sdl_.CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture->width,
                                          texture->height);
    if (!made) return nullptr;
    // The picture keeps its bottom row first; the output's rows go downwards.
    std::vector<std::uint8_t> rows(texture->pixels.size());
    const std::size_t stride = static_cast<std::size_t>(texture->width) * 4;
    for (int y = 0; y < texture->height; ++y) {
        // Turns the picture over by rows: in one 3 rows high, row 0 is written to row 2.
        std::copy_n(texture->pixels.data() + stride * y, stride, rows.data() + stride * (texture->height - 1 - y));
    }
    sdl_.UpdateTexture(made, nullptr, rows.data(), static_cast<int>(stride));
    sdl_.SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The cache holds a weak reference, so it does not keep the picture alive.
    textures_[texture.get()] = {texture, made};
    return made;
}

// Draws colliders, not models: they are turned into triangles and line pieces, projected, sorted
// from far to near and painted in that order. Captions follow on top, then the bursts in the
// world. Without an active camera nothing is drawn.
void SceneRenderer::drawWorld() {
    const Camera* camera = Camera::active();
    if (!camera) return;
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    const Vector3 eye = camera->transform()->position();
    const Quaternion q = camera->transform()->rotation();
    const Vector3 forward = q * vec3::forward;

    // A projected piece ready for sorting: its vertices are already in output pixels with y
    // downwards.
    struct Face {
        SDL_Vertex v[3];
        // Distance along the viewing direction, not straight to the eye; larger is drawn earlier.
        float depth;
        int layer;         // flat floors (0) before everything else (1)
        bool line = false; // a rope's or a rim's piece: v[0] to v[1]
    };
    std::vector<Face> faces;
    // Ropes and rims as lines, in pieces that sort among the triangles: a long thin triangle
    // costs the software renderer its whole bounding box.
    std::vector<std::pair<Vector3, Vector3>> lines;
    std::vector<Triangle> tris;
    struct Caption {
        Vector3 at;
        std::string text;
        Color color;
    };
    std::vector<Caption> captions;

    for (const auto& object : Engine::current().objects()) {
        if (!object->activeInHierarchy() || !object->life()->alive) continue;
        const Transform& t = *object->transform();
        // An object with several enabled colliders is drawn once for each of them.
        for (Collider* collider : object->getComponents<Collider>()) {
            if (!collider->enabled()) continue;
            // The list is reused from collider to collider to save allocations, so it must be
            // emptied first.
            tris.clear();
            int layer = 1;
            if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
                const Vector3 size = box->size() * t.lossyScale();
                // A box under 0.6 high and over 3 wide both ways counts as a floor: 10 x 0.2 x 10
                // goes to layer 0, 10 x 0.2 x 2 does not. Sorted by depth alone, a floor's large
                // triangles could cover what stands on it.
                if (std::fabs(size.y) < 0.6f && std::min(std::fabs(size.x), std::fabs(size.z)) > 3.0f) layer = 0;
                const Vector3 c = box->center();
                const Vector3 half = box->size() * 0.5f;
                lines.clear();
                if (collider->isTrigger()) {
                    // A zone, not a solid: its top rim only, so that it hides nothing.
                    const float top = c.y + half.y;
                    const Vector3 corners[4] = {{c.x - half.x, top, c.z - half.z}, {c.x + half.x, top, c.z - half.z},
                                                {c.x + half.x, top, c.z + half.z}, {c.x - half.x, top, c.z + half.z}};
                    for (int i = 0; i < 4; ++i) lines.push_back({corners[i], corners[(i + 1) % 4]});
                } else if (isRopes(*object)) {
                    // A side of ropes: three ropes along its length, not a wall that hides the ring.
                    for (const float at : {0.25f, 0.55f, 0.85f}) {
                        // Heights are measured from the bottom of the box: with the centre at 1
                        // and a half height of 1, the ropes are at 0.5, 1.1 and 1.7.
                        const float y = c.y - half.y + 2.0f * half.y * at;
                        // The ropes follow the longer horizontal side, through the middle of the
                        // shorter one.
                        if (half.x >= half.z) lines.push_back({{c.x - half.x, y, c.z}, {c.x + half.x, y, c.z}});
                        else lines.push_back({{c.x, y, c.z - half.z}, {c.x, y, c.z + half.z}});
                    }
                }
                if (!lines.empty()) {
                    const SDL_Color lc = toSdl(solidColor(*object));
                    constexpr int kPieces = 6;
                    for (const auto& [from, to] : lines) {
                        for (int i = 0; i < kPieces; ++i) {
                            const Vector3 a = t.transformPoint(from + (to - from) * (static_cast<float>(i) / kPieces));
                            const Vector3 b = t.transformPoint(from + (to - from) * (static_cast<float>(i + 1) / kPieces));
                            const Vector3 pa = camera->worldToScreenPoint(a, w, h);
                            const Vector3 pb = camera->worldToScreenPoint(b, w, h);
                            // A point nearer than the near plane has no usable projection. Because
                            // the line is cut into pieces, only the pieces concerned vanish and
                            // not the whole rope.
                            if (pa.z < camera->nearClipPlane || pb.z < camera->nearClipPlane) continue;
                            // A line needs two points; the third vertex is a filler that is not
                            // drawn.
                            Face f{{{{pa.x, h - pa.y}, lc, {0, 0}}, {{pb.x, h - pb.y}, lc, {0, 0}}, {{0, 0}, lc, {0, 0}}},
                                   glm::dot((a + b) * 0.5f - eye, forward), 1, true};
                            faces.push_back(f);
                        }
                    }
                    // Ropes and zones are drawn as lines only, so the box's triangles are skipped.
                    continue;
                }
                {
                    boxTriangles(t, box->center(), box->size(), tris, layer == 0);
                }
            } else if (auto* controller = dynamic_cast<CharacterController*>(collider)) {
                capsuleTriangles(t, controller->center(), controller->radius(), controller->height(), 1, tris);
                // Only character controllers on an object with an Animator get a caption. It
                // starts with the name of the current state on layer 0.
                if (auto* animator = object->getComponent<Animator>()) {
                    std::string text = animator->getCurrentAnimatorStateInfo(0).name();
                    // The hook may be unset. Its text is added after two spaces, or stands alone
                    // if the state has no name.
                    if (caption) {
                        const std::string more = caption(*object);
                        if (!more.empty()) text += text.empty() ? more : "  " + more;
                    }
                    // The caption's anchor is 0.25 local units above the top of the capsule.
                    const Vector3 top = t.transformPoint(controller->center() + Vector3{0.0f, controller->height() * 0.5f + 0.25f, 0.0f});
                    captions.push_back({top, text, solidColor(*object)});
                }
            } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
                capsuleTriangles(t, capsule->center(), capsule->radius(), capsule->height(), capsule->direction(), tris);
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
                // Height 0 leaves no straight part, so the capsule becomes a sphere.
                capsuleTriangles(t, sphere->center(), sphere->radius(), 0.0f, 1, tris);
            } else {
                // Other kinds of collider have no shape here and are not drawn.
                continue;
            }
            Color base = solidColor(*object);
            for (const Triangle& tri : tris) {
                Vector3 n = glm::cross(tri.b - tri.a, tri.c - tri.a);
                const float len = glm::length(n);
                // A triangle without area has no normal, and dividing by its length would spoil
                // the colours. Spheres produce such triangles where their two middle rings
                // coincide.
                if (len < 1e-9f) continue;
                n /= len;
                const Vector3 centroid = (tri.a + tri.b + tri.c) / 3.0f;
                // The corners' order does not tell which side is out, and a mirrored scale would
                // reverse it anyway. The normal is turned away from the shape's centre instead,
                // which works because boxes and capsules are convex.
                if (glm::dot(n, centroid - tri.inside) < 0.0f) n = -n;
                if (glm::dot(n, centroid - eye) > 0.0f) continue; // faces away
                const Vector3 pa = camera->worldToScreenPoint(tri.a, w, h);
                const Vector3 pb = camera->worldToScreenPoint(tri.b, w, h);
                const Vector3 pc = camera->worldToScreenPoint(tri.c, w, h);
                const float nearPlane = camera->nearClipPlane;
                // Triangles are not cut at the near plane: one corner too close drops the whole
                // triangle.
                if (pa.z < nearPlane || pb.z < nearPlane || pc.z < nearPlane) continue;
                // At the far end it is the other way round: a triangle goes only when its three
                // corners are beyond the plane.
                if (pa.z > camera->farClipPlane && pb.z > camera->farClipPlane && pc.z > camera->farClipPlane) continue;
                // The three corners must lie beyond the same edge. A triangle with corners past
                // different edges may still cross the picture, so it is kept.
                if ((pa.x < 0 && pb.x < 0 && pc.x < 0) || (pa.x > w && pb.x > w && pc.x > w) || (pa.y < 0 && pb.y < 0 && pc.y < 0) ||
                    (pa.y > h && pb.y > h && pc.y > h))
                    continue; // wholly out of the picture
                // Brightness runs from 0.38 for faces turned from the light to 1.0 for those
                // facing it. A level top face gets 0.38 + 0.62 * 0.87, about 0.92.
                const float light = 0.38f + 0.62f * std::max(0.0f, glm::dot(n, kLight));
                const SDL_Color c = toSdl(scaled(base, light));
                Face f{{{{pa.x, h - pa.y}, c, {0, 0}}, {{pb.x, h - pb.y}, c, {0, 0}}, {{pc.x, h - pc.y}, c, {0, 0}}},
                       glm::dot(centroid - eye, forward), layer};
                faces.push_back(f);
            }
        }
    }
    // Floors first, then from far to near, so that nearer faces paint over farther ones. Changing
    // this order changes what hides what.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth > b.depth;
    });
    // One pixel per 360 output rows, at least 1: 1080 rows give 3.
    const int thickness = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) / 360.0f)));
    for (const Face& f : faces) {
        if (!f.line) {
            triangles(f.v, 3);
            continue;
        }
        // Lines go straight to SDL, so the triangles sorted before this one must be on the output
        // already.
        flush();
        sdl_.SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        sdl_.SetRenderDrawColor(renderer_, f.v[0].color.r, f.v[0].color.g, f.v[0].color.b, 255);
        // The thickness is made of parallel lines shifted up and down round the true position: 3
        // gives four lines at -1.5, -0.5, 0.5 and 1.5.
        for (int k = 0; k <= thickness; ++k) {
            const float d = static_cast<float>(k) - static_cast<float>(thickness) * 0.5f;
            sdl_.RenderDrawLineF(renderer_, f.v[0].position.x, f.v[0].position.y + d, f.v[1].position.x, f.v[1].position.y + d);
        }
    }
    flush();

    // Each caption in a box of its own over its wrestler: one that would lie on a box already
    // drawn moves up above it, so two wrestlers side by side keep both lines readable.
    const float captionSize = std::max(14.0f, 30.0f * scale_);
    const float half = captionSize * 0.7f;
    std::vector<SDL_FRect> placed;
    for (const Caption& c : captions) {
        const std::optional<Vector2> at = project(c.at);
        if (!at || c.text.empty()) continue;
        // The box width is an estimate from the number of bytes, not a measurement: 10 bytes at
        // size 30 give 126 + 16 = 142 pixels. drawText() then fits the text into it.
        const float boxW = static_cast<float>(c.text.size()) * captionSize * 0.42f + 16.0f;
        SDL_FRect box{at->x - boxW * 0.5f, at->y - half, boxW, 2.0f * half};
        // A move can bring the box onto one checked earlier in the pass, so passes repeat until
        // one moves nothing. The box only goes upwards and the placed ones are finite, so this
        // ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const SDL_FRect& other : placed) {
                if (box.x < other.x + other.w && other.x < box.x + box.w && box.y < other.y + other.h && other.y < box.y + box.h) {
                    box.y = other.y - box.h - 2.0f; // pixel rows grow downwards
                    moved = true;
                }
            }
        }
        placed.push_back(box);
        const float bottom = box.y + box.h;
        fillRect(box.x, box.y, box.x + box.w, bottom, {0.05f, 0.06f, 0.10f, 0.72f}, {0.05f, 0.06f, 0.10f, 0.72f});
        // A 3 pixel strip in the team colour marks whose caption it is, as the text itself is
        // white.
        fillRect(box.x, bottom - 3.0f, box.x + box.w, bottom, c.color, c.color);
        // layoutText() takes 62% of the height, so 1.5 times captionSize gives letters of about
        // 0.93 captionSize. No shadow is needed on the dark box.
        drawText(c.text, at->x, box.y + half, boxW - 8.0f, captionSize * 1.5f, Color::white(), false);
    }
    drawBursts(camera);
}

// Called twice in a frame that shows the world: drawWorld() passes the camera for the bursts
// standing there, and drawScreens() passes null for those on the UI layer. Each call skips the
// other's bursts, so none is drawn twice.
void SceneRenderer::drawBursts(const Camera* camera) {
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    for (const ParticleBurst* burst : GameObject::findObjectsOfType<ParticleBurst>()) {
        if (!burst->enabled() || !burst->gameObject()->life()->alive) continue;
        const Vector3 at = burst->transform()->position();
        float cx = 0.0f, cy = 0.0f, r = 0.0f;
        if (burst->gameObject()->layer() == kUiLayer) {
            // A burst on the screens stands at its canvas point.
            if (camera) continue;
            // On the UI layer the world position is read as canvas units, and the radius is scaled
            // to match.
            const Vector2 p = toPixel({at.x, at.y});
            cx = p.x;
            cy = p.y;
            r = burst->radius * kUiBurstScale * scale_;
        } else {
            if (!camera) continue;
            const Vector3 c = camera->worldToScreenPoint(at, w, h);
            if (c.z < camera->nearClipPlane) continue;
            // A second point, one radius to the camera's right, is projected as well. Its distance
            // on the screen is the radius in pixels, so bursts shrink with distance.
            const Vector3 right = camera->transform()->rotation() * vec3::right;
            const Vector3 edge = camera->worldToScreenPoint(at + right * burst->radius, w, h);
            cx = c.x;
            cy = h - c.y;
            r = glm::length(Vector2{edge.x - c.x, edge.y - c.y});
        }
        // The least radius is a 36th of the output's height, 30 pixels at 1080 rows.
        r = std::max(h / 36.0f, r); // readable however far the camera stands
        if (cx + r < 0.0f || cx - r > w || cy + r < 0.0f || cy - r > h) continue;
        drawBurst(*burst, cx, cy, r);
    }
    flush();
}

// The picture depends on progress() alone, with no state kept between frames. cx, cy and r are in
// pixels.
void SceneRenderer::drawBurst(const ParticleBurst& burst, float cx, float cy, float r) {
    // Opaque throughout (translucent triangles are slow in software): it fades by cooling
    // from white to its colour and thinning out.
    const float p = burst.progress();
    // Halfway through, p = 0.5 gives out = 0.75.
    const float out = 1.0f - (1.0f - p) * (1.0f - p); // fast, then slowing
    // The colour is fully reached at p = 0.625, before the burst ends.
    const Color hot = mix(Color::white(), burst.color, std::min(1.0f, p * 1.6f));
    // At least one piece, which also keeps the divisions by n valid.
    const int n = std::max(1, burst.pieces);
    // A bar along the given angle between two distances from the centre, made of two triangles;
    // (nx, ny) is half its width, at right angles to it.
    auto ray = [&](float angle, float from, float to, float width, const Color& colour) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        const float nx = -dy * width * 0.5f, ny = dx * width * 0.5f;
        const SDL_Color k = toSdl(colour);
        const SDL_FPoint a{cx + dx * from + nx, cy + dy * from + ny}, b{cx + dx * from - nx, cy + dy * from - ny};
        const SDL_FPoint d{cx + dx * to + nx, cy + dy * to + ny}, e{cx + dx * to - nx, cy + dy * to - ny};
        const SDL_Vertex v[6] = {{a, k, {0, 0}}, {d, k, {0, 0}}, {e, k, {0, 0}}, {a, k, {0, 0}}, {e, k, {0, 0}}, {b, k, {0, 0}}};
        triangles(v, 6);
    };
    const float thick = std::max(2.0f, r * 0.16f * (1.0f - p));
    switch (burst.shape) {
    case ParticleBurst::Shape::Star:
        for (int i = 0; i < n; ++i) {
            const float angle = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.25f) / static_cast<float>(n);
            // Every second ray is shorter, at 70%, which gives the star its points.
            const float reach = i % 2 == 0 ? 1.0f : 0.7f;
            // The inner end catches up with the outer one: a ray covers 0.1 to 0.35 of its reach
            // at the start and 0.85 to 1.0 at the end.
            ray(angle, r * reach * (0.1f + 0.75f * p), r * reach * (0.35f + 0.65f * out), thick, hot);
        }
        // A flash in the middle that shrinks to nothing at p = 0.45; the test also keeps its
        // radius above zero.
        if (p < 0.45f) disc(cx, cy, r * 0.32f * (1.0f - p / 0.45f), mix(Color::white(), burst.color, p), 16);
        break;
    case ParticleBurst::Shape::Ring:
        ring(cx, cy, r * (0.25f + 0.75f * out), std::max(2.0f, r * 0.14f * (1.0f - p)), hot, 32);
        for (int i = 0; i < n; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
            // The sparks start outside the growing ring and run ahead of it.
            ray(angle, r * (0.3f + 0.8f * out), r * (0.45f + 0.9f * out), thick * 0.8f, hot);
        }
        break;
    case ParticleBurst::Shape::Coins:
        for (int i = 0; i < n; ++i) {
            const float angle = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            const float reach = r * (0.2f + 0.8f * out) * (i % 3 == 0 ? 0.7f : 1.0f);
            const float x = cx + std::cos(angle) * reach;
            // Subtracting the sine sends positive angles upwards, as rows grow downwards. The
            // squared term is the fall: 0.225 r halfway and 0.9 r at the end.
            const float y = cy - std::sin(angle) * reach + r * 0.9f * p * p; // thrown up, falling back
            const float size = std::max(3.0f, r * 0.16f * (1.0f - 0.5f * p));
            // Even pieces are coins, a light disc with a darker one inside; odd ones are flat
            // rectangles in the burst's colour.
            if (i % 2 == 0) {
                disc(x, y, size, {0.98f, 0.80f, 0.20f, 1.0f}, 10);
                disc(x, y, size * 0.55f, {0.85f, 0.62f, 0.10f, 1.0f}, 8);
            } else {
                fillRect(x - size * 1.3f, y - size * 0.7f, x + size * 1.3f, y + size * 0.7f, burst.color, burst.color);
            }
        }
        break;
    }
}

// Collects what the screens will show, sorts it into drawing order and removes what an opaque
// backdrop would hide. Nothing is drawn here, so draw() can learn from the result whether the
// world is needed.
SceneRenderer::ScreenPlan SceneRenderer::planScreens() const {
    ScreenPlan plan;
    std::vector<GameObject*> tree;
    for (const auto& root : Engine::current().objects()) {
        // Start from the roots only, since collectHierarchy() gathers what is below them; starting
        // from children too would list widgets twice.
        if (root->transform()->parent() || !root->activeInHierarchy() || !root->life()->alive) continue;
        tree.clear();
        root->collectHierarchy(tree, false);
        for (GameObject* g : tree) {
            if (auto* panel = g->getComponent<Panel>(); panel && panel->covers()) {
                plan.backdrops.push_back({panel->depth(), panel->backdrop()});
            }
            // Two levels of optional: the outer one says whether the area was worked out yet, the
            // inner one is empty when nothing clips the object.
            std::optional<std::optional<Rect>> area; // worked out for the first widget of the object
            for (Widget* widget : g->getComponents<Widget>()) {
                if (!widget->enabled()) continue;
                if (!area) area = Panel::visibleArea(*g);
                plan.items.push_back({widget, panelDepth(*g), widget->depth(), plan.items.size(), *area});
            }
            if (auto* stick = g->getComponent<Joystick>(); stick && stick->enabled()) plan.sticks.push_back({stick, panelDepth(*g)});
        }
    }
    // The sort must be stable: widgets equal in both depths stay in the order of the hierarchy
    // walk.
    std::stable_sort(plan.items.begin(), plan.items.end(), [](const ScreenPlan::Item& a, const ScreenPlan::Item& b) {
        if (a.panel != b.panel) return a.panel < b.panel;
        return a.depth < b.depth;
    });
    std::stable_sort(plan.backdrops.begin(), plan.backdrops.end(),
                     [](const ScreenPlan::Backdrop& a, const ScreenPlan::Backdrop& b) { return a.depth < b.depth; });
    // An opaque backdrop hides everything under it: neither that nor the ones under it are drawn.
    for (std::size_t i = plan.backdrops.size(); i-- > 0;) {
        // The search runs from the highest depth down, so the first opaque backdrop found is the
        // topmost. With opaque ones at 0 and 5 and a translucent one at 9, it stops at 5 and keeps
        // 5 and 9.
        if (plan.backdrops[i].colour.a < 1.0f) continue;
        const int depth = plan.backdrops[i].depth;
        // The opaque backdrop itself stays, as it still has to be painted.
        plan.backdrops.erase(plan.backdrops.begin(), plan.backdrops.begin() + static_cast<std::ptrdiff_t>(i));
        // Widgets of the same depth are kept, because they are drawn after their backdrop and lie
        // on it.
        plan.items.erase(std::remove_if(plan.items.begin(), plan.items.end(),
                                        [depth](const ScreenPlan::Item& item) { return item.panel < depth; }),
                         plan.items.end());
        plan.sticks.erase(std::remove_if(plan.sticks.begin(), plan.sticks.end(),
                                         [depth](const std::pair<Joystick*, int>& stick) { return stick.second < depth; }),
                          plan.sticks.end());
        plan.hidesWorld = true;
        break;
    }
    return plan;
}

// Limits drawing to an area in canvas units, or lifts the limit when there is none. SDL applies
// the clip at the time of drawing, so waiting triangles are sent under the old clip first.
void SceneRenderer::clipTo(const std::optional<Rect>& area) {
    flush();
    if (!area) {
        sdl_.RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The area's upper edge is its largest canvas y, which becomes the smallest pixel row.
    const Vector2 topLeft = toPixel({area->x, area->yMax()});
    const Vector2 bottomRight = toPixel({area->xMax(), area->y});
    const int x0 = static_cast<int>(std::lround(topLeft.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y));
    // Both edges are rounded before subtracting, so areas that touch on the canvas also touch in
    // pixels. A negative size is raised to 0.
    const SDL_Rect r{x0, y0, std::max(0, static_cast<int>(std::lround(bottomRight.x)) - x0),
                     std::max(0, static_cast<int>(std::lround(bottomRight.y)) - y0)};
    sdl_.RenderSetClipRect(renderer_, &r);
}

// Paints the plan from the lowest panel depth up and fills shown_ with a record for each widget it
// draws. Only the topmost backdrop matters for dimming, since widgets at or above its depth lie
// over it.
void SceneRenderer::drawScreens(const ScreenPlan& plan) {
    const GameObject* held = UIInput::pressedObject();
    std::size_t nextBackdrop = 0;
    // Widgets of a panel depth under this lie under a translucent backdrop.
    const int dimmedBelow = plan.backdrops.empty() ? INT_MIN : plan.backdrops.back().depth;
    std::vector<bool> stickDrawn(plan.sticks.size(), false);
    // Before the widgets of a panel depth: the joysticks of the depths under it, then the
    // backdrops up to it.
    auto backdropsUpTo = [&](int depth) {
        // Sticks go strictly below the depth, backdrops up to and including it. A stick at depth 2
        // is thus drawn before a backdrop at 5, which dims it, and the widgets at 5 come last.
        for (std::size_t i = 0; i < plan.sticks.size(); ++i) {
            if (stickDrawn[i] || plan.sticks[i].second >= depth) continue;
            stickDrawn[i] = true;
            drawStick(*plan.sticks[i].first);
        }
        // nextBackdrop only moves forwards, which relies on both items and backdrops being sorted
        // by rising depth.
        for (; nextBackdrop < plan.backdrops.size() && plan.backdrops[nextBackdrop].depth <= depth; ++nextBackdrop) {
            const ScreenPlan::Backdrop& b = plan.backdrops[nextBackdrop];
            fillRect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_), b.colour, b.colour);
        }
    };
    for (const ScreenPlan::Item& item : plan.items) {
        // Done before the tests that skip a widget, so a backdrop appears even when the widgets of
        // its panel are invisible.
        backdropsUpTo(item.panel);
        Widget& widget = *item.widget;
        const Transform& t = *widget.transform();
        const Vector3 p = t.position();
        const Vector3 s = t.lossyScale();
        // A mirrored widget has a negative scale, but its size must stay positive. Its position is
        // its centre.
        const float cw = widget.width() * std::fabs(s.x);
        const float ch = widget.height() * std::fabs(s.y);
        const float alpha = widget.finalAlpha();
        // Skipped widgets are not recorded in shown_ either, so that list holds what was really
        // drawn.
        if (alpha <= 0.0f || cw <= 0.0f || ch <= 0.0f) continue;
        const Rect whole(p.x - cw * 0.5f, p.y - ch * 0.5f, cw, ch);
        const Rect seen = item.area ? whole.intersection(*item.area) : whole;
        if (seen.empty()) continue;
        if (item.area) clipTo(item.area);
        const Vector2 topLeft = toPixel({p.x - cw * 0.5f, p.y + ch * 0.5f});
        const Vector2 bottomRight = toPixel({p.x + cw * 0.5f, p.y - ch * 0.5f});
        const float x0 = topLeft.x, y0 = topLeft.y, x1 = bottomRight.x, y1 = bottomRight.y;
        Color color = widget.color();
        // finalAlpha() takes the place of the widget's own alpha.
        color.a = alpha;

        Shown shown;
        shown.widget = &widget;
        shown.rect = seen;
        // True if a translucent backdrop lies over the widget: with the topmost at depth 5,
        // widgets of panels below 5 are dimmed.
        shown.dimmed = item.panel < dimmedBelow;
        const GameObject& g = *widget.gameObject();
        if (auto* collider = g.getComponent<TapCollider>(); collider && collider->enabled()) {
            shown.interactive = true;
            const Rect box = collider->screenBox();
            // The tap area is cut to the visible area in the same way as the picture.
            shown.tapArea = item.area ? box.intersection(*item.area) : box;
        }
        // A text in a box of output pixels: recorded as drawn, and cut at the widget's edges
        // when it does not fit.
        auto text = [&](const std::string& what, float cx, float cy, float w, float h, Color tint) {
            // The same conditions as in drawText(), tested first so that no layout is made or
            // recorded for a text that would not be drawn.
            if (what.empty() || tint.a <= 0.0f || h < 1.0f || w < 1.0f || !fonts_->ready()) return;
            const TextLayout& layout = layoutText(what, w, h);
            // The clip narrows to the widget for a text that does not fit, and goes back to the
            // panel's area straight after.
            if (layout.cut) clipTo(item.area ? item.area->intersection(whole) : whole);
            drawText(what, cx, cy, w, h, tint, true);
            if (layout.cut) clipTo(item.area);
            int widest = 0;
            for (int lineWidth : layout.widths) widest = std::max(widest, lineWidth);
            // The record is kept in canvas units, so pixel sizes are divided by scale_: 120 pixels
            // at scale 2 are 60 units.
            const float tw = static_cast<float>(widest) / scale_;
            const float th = static_cast<float>(layout.skip) * static_cast<float>(layout.lines.size()) / scale_;
            const Vector2 centre = toCanvas({cx, cy});
            shown.text = what;
            shown.textArea = Rect(centre.x - tw * 0.5f, centre.y - th * 0.5f, tw, th);
            shown.textSize = static_cast<float>(layout.size) / scale_;
            shown.textCut = layout.cut;
        };

        if (auto* label = dynamic_cast<Label*>(&widget)) {
            text(label->text(), (x0 + x1) * 0.5f, (y0 + y1) * 0.5f, x1 - x0, y1 - y0, color);
        } else if (auto* canvasText = dynamic_cast<Text*>(&widget)) {
            text(canvasText->text(), (x0 + x1) * 0.5f, (y0 + y1) * 0.5f, x1 - x0, y1 - y0, color);
        } else {
            SDL_Texture* picture = nullptr;
            if (auto* tw = dynamic_cast<TextureWidget*>(&widget)) picture = textureFor(tw->mainTexture());
            if (auto* raw = dynamic_cast<RawImage*>(&widget)) picture = textureFor(raw->texture());
            if (picture) {
                // The picture is copied at once, so the triangles of earlier widgets must be on
                // the output first.
                flush();
                const SDL_Color c = toSdl(color);
                sdl_.SetTextureColorMod(picture, c.r, c.g, c.b);
                sdl_.SetTextureAlphaMod(picture, c.a);
                const SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
                sdl_.RenderCopyF(renderer_, picture, nullptr, &to);
            } else {
                // Without a drawable picture the widget becomes a coloured rectangle. The sprite's
                // name, if there is one, says more about it than the object's name and so replaces
                // it.
                std::string name = g.name();
                float fill = 1.0f;
                bool vertical = false;
                bool invert = false;
                bool round = false;
                if (auto* sprite = dynamic_cast<Sprite*>(&widget)) {
                    if (!sprite->spriteName().empty()) name = sprite->spriteName();
                    fill = sprite->fillAmount();
                    vertical = sprite->fillDirection == FillDirection::Vertical;
                    round = sprite->fillDirection == FillDirection::Radial360;
                    invert = sprite->invert;
                } else if (auto* image = dynamic_cast<Image*>(&widget)) {
                    if (!image->sprite().empty()) name = image->sprite();
                    fill = image->fillAmount();
                    vertical = image->fillMethod == FillDirection::Vertical;
                }
                // A real tint is used as it is; a near-white one would show as a blank white box,
                // so the name chooses the colour.
                Color look = untinted(color) ? pictureColor(name, {cw, ch}) : color;
                look.a *= alpha;
                if (untinted(color) && widget.color().a < 1.0f) look.a = alpha;
                float fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
                if (round) {
                    // A round fill (a meter round a button): its dark track, then the part
                    // filled, from the top round clockwise.
                    const float r = std::min(x1 - x0, y1 - y0) * 0.5f;
                    const float k = std::max(3.0f, r * 0.16f);
                    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
                    ring(cx, cy, r, k, {0.09f, 0.11f, 0.16f, 1.0f});
                    if (fill > 0.0f) ring(cx, cy, r, k, look, 40, fill);
                    // The ring has shown the fill already; zero keeps the rectangle below from
                    // covering it.
                    fill = 0.0f;
                } else if (fill < 1.0f) {
                    if (vertical) {
                        // A vertical fill grows from the bottom, or from the top when inverted.
                        // For rows 100 to 200 and a fill of 0.3, the normal case covers 170 to 200
                        // and the inverted one 100 to 130.
                        if (invert) fy1 = y0 + (y1 - y0) * fill;
                        else fy0 = y1 - (y1 - y0) * fill;
                    } else {
                        // A horizontal fill grows from the left, or from the right when inverted.
                        if (invert) fx0 = x1 - (x1 - x0) * fill;
                        else fx1 = x0 + (x1 - x0) * fill;
                    }
                }
                // Slightly lighter at the top and darker at the bottom, which gives flat colours
                // some relief.
                if (fill > 0.0f) fillRect(fx0, fy0, fx1, fy1, mix(look, Color{1, 1, 1, look.a}, 0.12f), scaled(look, 0.82f));
            }
        }
        // Labels are left out, so a label on the toggle's object does not get a mark of its own.
        if (auto* toggle = g.getComponent<Toggle>(); toggle && toggle->enabled() && dynamic_cast<Label*>(&widget) == nullptr) {
            // The mark stands at the toggle's left end, where a text on it begins after it.
            const float r = std::min(x1 - x0, y1 - y0) * 0.22f;
            const float cx = x0 + r * 1.6f;
            const float cy = (y0 + y1) * 0.5f;
            if (alpha >= 1.0f) { // (translucent triangles are slow to draw in software: faded toggles show no mark)
                ring(cx, cy, r, std::max(2.0f, r * 0.25f), Color::white());
                if (toggle->value()) disc(cx, cy, r * 0.55f, Color::white());
            }
        }
        // Outlines the widgets of the object being pressed. The panel's clip still applies here,
        // so the outline is cut with the widget.
        if (held && &g == held) outline(x0, y0, x1, y1, std::max(2.0f, 5.0f * scale_), kFocus);
        // The clip must be lifted before the next item, which may have none and would not reset
        // it.
        if (item.area) clipTo(std::nullopt);
        shown_.push_back(std::move(shown));
    }
    // Draws the joysticks and backdrops that lie above the last widget; without this, a panel with
    // a backdrop but no widgets would not show.
    backdropsUpTo(INT_MAX);
    // Null selects the bursts on the UI layer, drawn last so that they lie over the widgets.
    drawBursts(nullptr);
}

// The stick's centre, radius and knob position are in canvas units and are converted here.
void SceneRenderer::drawStick(const Joystick& stick) {
    const Vector2 c = toPixel(stick.centre);
    const float r = stick.radius * scale_;
    // Opaque: translucent triangles are slow to draw in software.
    disc(c.x, c.y, r, {0.20f, 0.23f, 0.31f, 1.0f});
    ring(c.x, c.y, r, std::max(2.0f, 4.0f * scale_), {0.78f, 0.80f, 0.86f, 1.0f});
    // The knob's place is worked out from the stick's value, so it shows the input the stick
    // reports.
    const Vector2 knob = toPixel(stick.pointFor(stick.value()));
    disc(knob.x, knob.y, r * 0.42f, stick.dragging() ? kFocus : Color{0.86f, 0.88f, 0.92f, 1.0f});
}

} // namespace platform
