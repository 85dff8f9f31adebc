/*
 * Turns strings into white textures through SDL_ttf and keeps them keyed by text, clamped size and
 * weight. Fonts are opened on demand once ready() has succeeded, and stay open until the cache is
 * destroyed. A drawing loop calls line() for its texts and then endFrame(), which destroys the
 * textures no line() call asked for in between.
 */
#include "platform/render/FontCache.hpp"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "platform/core/Log.hpp"
#include "platform/render/SdlLibrary.hpp"
#include "platform/render/SdlTtfLibrary.hpp"

namespace platform {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer), sdl_(SdlLibrary::get()) {}

// Must run before the renderer is destroyed: SDL frees a renderer's textures with it, and the
// pointers kept here would then dangle.
FontCache::~FontCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.line.texture) sdl_.DestroyTexture(entry.line.texture);
    }
    for (auto& [key, f] : fonts_) {
        // Fonts enter the map only after ready() succeeded, so ttf_ is set here; they must be
        // closed before the library is shut down below.
        if (f) ttf_->CloseFont(f);
    }
    if (ready_) ttf_->Quit();
}

bool FontCache::ready() {
    // Marked before the attempt, so a failure is logged once and not retried for each text.
    if (!opened_) {
        opened_ = true;
        const bool found = std::filesystem::exists(kRegular);
        const SdlTtfLibrary* ttf = found ? SdlTtfLibrary::load() : nullptr;
        if (!found) {
            Log::error(std::string("Renderer: no font at ") + kRegular + " (install fonts-dejavu-core): texts are not drawn");
        } else if (!ttf) {
            Log::error("Renderer: the font library is missing (" + SdlTtfLibrary::failure() + "): texts are not drawn");
        } else if (ttf->Init() != 0) {
            // SDL_ttf reports through SDL's own error string, hence sdl_.GetError().
            Log::error(std::string("Renderer: the font library did not start: ") + sdl_.GetError());
        } else {
            ttf_ = ttf;
            ready_ = true;
        }
    }
    return ready_;
}

TTF_Font* FontCache::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // Without the bold file the regular one is opened, still under the bold key.
    const char* file = bold && std::filesystem::exists(kBold) ? kBold : kRegular;
    TTF_Font* f = ttf_->OpenFont(file, pixelSize);
    if (!f) Log::error(std::string("Renderer: cannot open the font ") + file + ": " + sdl_.GetError());
    // A null is stored too, so a font that failed to open is neither retried nor logged again.
    fonts_[key] = f;
    return f;
}

FontCache::Line FontCache::line(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || !ready()) return {};
    // Clamped before the key is built, so sizes 200 and 160 share one entry; width() must clamp
    // alike to find it.
    pixelSize = std::clamp(pixelSize, 6, 160);
    auto key = std::make_tuple(text, pixelSize, bold);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.used = true;
        return it->second.line;
    }
    Line made;
    if (TTF_Font* f = font(pixelSize, bold)) {
        SDL_Surface* surface = ttf_->RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            made.texture = sdl_.CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            sdl_.FreeSurface(surface);
            if (made.texture) sdl_.SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is kept as well, with a null texture, so it is not attempted again while
    // the text stays in use.
    lines_[std::move(key)] = Entry{made, true};
    return made;
}

int FontCache::width(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || !ready()) return 0;
    pixelSize = std::clamp(pixelSize, 6, 160);
    auto it = lines_.find(std::make_tuple(text, pixelSize, bold));
    // Measuring does not set the used flag, so a text that is only measured is still dropped by
    // endFrame().
    if (it != lines_.end()) return it->second.line.width;
    TTF_Font* f = font(pixelSize, bold);
    int w = 0;
    int h = 0;
    if (!f || ttf_->SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontCache::lineSkip(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 6, 160);
    TTF_Font* f = ready() ? font(pixelSize, bold) : nullptr;
    // Without a font the clamped size stands in, so lines laid out with it still advance.
    return f ? ttf_->FontLineSkip(f) : pixelSize;
}

// A text last drawn in frame 1 survives that frame's call, which clears its flag, and is destroyed
// by frame 2's. A Line copied earlier then holds a dead texture, so ask line() again each frame.
void FontCache::endFrame() {
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (!it->second.used) {
            if (it->second.line.texture) sdl_.DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace platform
