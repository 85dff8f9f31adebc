#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.hpp"

namespace platform {

class Camera;
class FontCache;
class GameObject;
struct SdlLibrary;
struct Texture;

// Draws the current engine's scene into an SDL renderer (a window's or an off-screen
// picture's: the same code draws both), reading only the platform's own types:
//  - the world from the active camera (Camera::active): every enabled collider and character
//    controller on an active object as a flat-shaded box, sphere or capsule, coloured by the
//    team or tag of the object or its nearest tagged ancestor, drawn back to front (the ring's
//    flat floors first); above each character controller with an animator, a caption with the
//    animator's current state and the host's line for it (the game's life of a wrestler);
//  - the screens on top: every enabled widget on an active object, in the order taps use
//    (panel depth, then widget depth, then drawing order), at its rectangle, scale, colour
//    and alpha; labels and texts in the font, pictures as tinted (or, untinted, named-based)
//    rectangles filled to their fill amount, textures as pictures, the on-screen joysticks,
//    and an outline on the widget the finger holds.
//
// The screens are laid out on a canvas of kCanvasWidth × kCanvasHeight pixels (origin at the
// bottom-left, y up, as taps are), scaled to fit the output and centred on it.
class SceneRenderer {
public:
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;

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

    // Takes the output's size now (draw does it too); toCanvas and toPixel use the last taken.
    void measure();
    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }

private:
    void drawWorld();
    void drawScreens();
    void drawText(const std::string& text, float cx, float cy, float w, float h, Color color, bool shadow);
    void fillRect(float x0, float y0, float x1, float y1, Color top, Color bottom);
    void outline(float x0, float y0, float x1, float y1, float thickness, Color color);
    void disc(float cx, float cy, float r, Color color, int segments = 32);
    void ring(float cx, float cy, float r, float thickness, Color color, int segments = 40);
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
};

} // namespace platform
