#pragma once
#include <SDL_ttf.h>
#include <string>

namespace platform {

// SDL_ttf's functions that the texts' drawing calls, bound from libSDL2_ttf-2.0.so.0 the
// first time a text is drawn, as SdlLibrary is (sdl.RenderUTF8_Blended is
// TTF_RenderUTF8_Blended). The font library's errors are SDL's: SdlLibrary's GetError.
struct SdlTtfLibrary {
#define WRESTLING_SDL_TTF_FUNCTIONS(X)                                                                                \
    X(Init) X(Quit) X(OpenFont) X(CloseFont) X(RenderUTF8_Blended) X(SizeUTF8) X(FontLineSkip)
#define WRESTLING_SDL_TTF_MEMBER(name) decltype(&::TTF_##name) name = nullptr;
    WRESTLING_SDL_TTF_FUNCTIONS(WRESTLING_SDL_TTF_MEMBER)
#undef WRESTLING_SDL_TTF_MEMBER

    // As SdlLibrary::load and failure: the functions, loading the library at the first call.
    static const SdlTtfLibrary* load();
    static const std::string& failure();
};

} // namespace platform
