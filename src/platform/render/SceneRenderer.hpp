#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.hpp"
#include "platform/core/Rect.hpp"

namespace platform {

class Camera;
class FontCache;
class ParticleBurst;
class GameObject;
class Joystick;
struct SdlLibrary;
struct Texture;
class Widget;

// Draws the current engine's scene into an SDL renderer (a window's or an off-screen
// picture's: the same code draws both), reading only the platform's own types:
//  - the world from the active camera (Camera::active): every enabled collider and character
//    controller on an active object as a flat-shaded box, sphere or capsule, coloured by the
//    team or tag of the object or its nearest tagged ancestor, drawn back to front (the ring's
//    flat floors first); above each character controller with an animator, a caption with the
//    animator's current state and the host's line for it (the game's life of a wrestler);
//    over them, each particle burst (the hit effects) as far as it has played;
//  - the screens on top: every enabled widget on an active object, in the order taps use
//    (panel depth, then widget depth, then drawing order), at its rectangle, scale, colour
//    and alpha, cut by the clip regions of its panels (wholly clipped: not drawn); a panel's
//    backdrop over the whole screen under the panel's depth (an opaque one hides all that
//    lies under it, the world too); labels and texts in the font, pictures as tinted (or,
//    untinted, named-based) rectangles filled to their fill amount, textures as pictures,
//    the on-screen joysticks, and an outline on the widget the finger holds.
//
// A text is drawn as large as its widget's height allows (0.62 of it for one line), made
// smaller to fit the widget's width, and wrapped at its spaces (and its line breaks) where
// the widget is tall enough for more lines; it is never made smaller than kLeastTextSize
// canvas pixels (or its own size, when that is smaller): a text that does not fit even then
// is cut at the widget's edges (shown() says so).
//
// The screens are laid out on a canvas of kCanvasWidth × kCanvasHeight pixels (origin at the
// bottom-left, y up, as taps are), scaled to fit the output and centred on it.
class SceneRenderer {
public:
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;
    static constexpr float kLeastTextSize = 20.0f;
    // The layer of the screens: a particle burst on it is drawn at its canvas point, its
    // radius counted in units of kUiBurstScale canvas pixels.
    static constexpr int kUiLayer = 5;
    static constexpr float kUiBurstScale = 160.0f;

    // A widget as the last draw showed it (canvas points, origin bottom-left).
    struct Shown {
        const Widget* widget = nullptr;
        Rect rect;                // the part of the widget drawn: its rectangle cut by its panels' clip regions
        bool interactive = false; // its object takes taps: an enabled tap collider on it
        Rect tapArea;             // where it takes taps: its tap box cut by its panels' clip regions
        bool dimmed = false;      // under a translucent backdrop
        std::string text;         // the text drawn on it (a label's or a canvas text's); empty for none
        Rect textArea;            // where the text's letters stand
        float textSize = 0.0f;    // the size of its letters
        bool textCut = false;     // the text does not fit its widget at the least size and is cut
    };

    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The host's caption line for an object that has one (empty for none).
    std::function<std::string(const GameObject&)> caption;

    // Draws one whole frame (it does not present it).
    void draw();

    // Output pixels (origin top-left, y down) to canvas points and back.
    Vector2 toCanvas(Vector2 pixel) const;
    Vector2 toPixel(Vector2 canvas) const;
    // Where a world point falls in the output through the active camera (output pixels), or
    // nothing when there is no camera or the point is behind it.
    std::optional<Vector2> project(const Vector3& world) const;

    // The screens' widgets that the last draw showed, in drawing order (the first lies
    // lowest); what an opaque backdrop hid is not among them.
    const std::vector<Shown>& shown() const { return shown_; }

    // Takes the output's size now (draw does it too); toCanvas and toPixel use the last taken.
    void measure();
    // A point of an output of the given size (pixels, origin bottom-left) as a canvas point.
    static Vector2 canvasPoint(Vector2 pixel, int width, int height);
    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }

private:
    struct ScreenPlan; // the widgets to draw, in order, with the backdrops between them
    ScreenPlan planScreens() const;
    void drawWorld();
    // The particle bursts (ParticleBurst), each as far as it has played: with a camera those
    // of the world, over its solids; without, those on the UI layer, over the screens.
    void drawBursts(const Camera* camera);
    void drawBurst(const ParticleBurst& burst, float cx, float cy, float r);
    void drawScreens(const ScreenPlan& plan);
    void clipTo(const std::optional<Rect>& canvasArea);
    void drawStick(const Joystick& stick);
    // A text laid out in a box of w x h output pixels: its lines at one pixel size.
    struct TextLayout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int size = 0;
        int skip = 0; // from one line to the next
        bool cut = false;
        bool used = false;
    };
    const TextLayout& layoutText(const std::string& text, float w, float h);
    // Draws the text centred on (cx, cy) in a box of w x h output pixels; returns its layout.
    const TextLayout* drawText(const std::string& text, float cx, float cy, float w, float h, Color color, bool shadow);
    void fillRect(float x0, float y0, float x1, float y1, Color top, Color bottom);
    void outline(float x0, float y0, float x1, float y1, float thickness, Color color);
    void disc(float cx, float cy, float r, Color color, int segments = 32);
    // A ring, or the part of it that turn gives (from the top, clockwise on the screen).
    void ring(float cx, float cy, float r, float thickness, Color color, int segments = 40, float turn = 1.0f);
    void triangles(const SDL_Vertex* v, std::size_t count);
    void flush();
    SDL_Texture* textureFor(const std::shared_ptr<const Texture>& texture);

    SDL_Renderer* renderer_;
    const SdlLibrary& sdl_;
    std::unique_ptr<FontCache> fonts_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    std::vector<SDL_Vertex> batch_; // triangles not yet drawn
    bool batchBlends_ = false;      // some of them are translucent
    std::map<const Texture*, std::pair<std::weak_ptr<const Texture>, SDL_Texture*>> textures_;
    std::map<std::tuple<std::string, int, int>, TextLayout> layouts_; // kept while drawn frame after frame
    std::vector<Shown> shown_;
};

} // namespace platform
