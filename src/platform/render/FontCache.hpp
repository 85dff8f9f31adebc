#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct SdlLibrary;
struct SdlTtfLibrary;

// Texts drawn as white, anti-aliased pictures in the game's font (DejaVu Sans) for one SDL
// renderer, kept while they are drawn frame after frame and let go when a frame no longer
// draws them. The caller tints a text with its colour and alpha.
class FontCache {
public:
    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // True when the font library was loaded and started and the font file found (without
    // them no text is drawn); the library is loaded at the first call.
    bool ready();

    struct Line {
        SDL_Texture* texture = nullptr; // null for an empty text or without a font
        int width = 0;
        int height = 0;
    };
    // The text at a pixel size (held to 6..160), bold or regular.
    Line line(const std::string& text, int pixelSize, bool bold);
    // How wide the text is drawn at that size, in pixels, without drawing it (0 without a font).
    int width(const std::string& text, int pixelSize, bool bold);
    // The distance from one line of text to the next at that size, in pixels.
    int lineSkip(int pixelSize, bool bold);

    // Lets go of every text not drawn since the last call.
    void endFrame();

private:
    TTF_Font* font(int pixelSize, bool bold);

    struct Entry {
        Line line;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    const SdlLibrary& sdl_;
    const SdlTtfLibrary* ttf_ = nullptr; // set once ready
    bool opened_ = false;
    bool ready_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, Entry> lines_;
};

} // namespace platform
