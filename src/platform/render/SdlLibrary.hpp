#pragma once
#include <SDL.h>
#include <string>

namespace platform {

// SDL's functions that the window, the off-screen pictures, the scene's drawing and the sound
// device call, bound from SDL's library (libSDL2-2.0.so.0) the first time one of them needs it:
// a run that opens no window, draws no picture and plays no sound never loads SDL, nor the
// display, sound and input libraries SDL pulls in. Each member is SDL's function of that name
// with "SDL_" in front (sdl.CreateWindow is SDL_CreateWindow), with SDL's own declaration.
//
//     const SdlLibrary* sdl = SdlLibrary::load();
//     if (!sdl) return "cannot open a window: " + SdlLibrary::failure();
//     SDL_Window* window = sdl->CreateWindow("Wrestling", x, y, w, h, SDL_WINDOW_SHOWN);
struct SdlLibrary {
#define WRESTLING_SDL_FUNCTIONS(X)                                                                                    \
    X(GetError)                                                                                                        \
    X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(Quit)                                                               \
    X(CreateWindow) X(DestroyWindow) X(GetWindowSize)                                                                  \
    X(PollEvent) X(PushEvent)                                                                                          \
    X(CreateRenderer) X(CreateSoftwareRenderer) X(DestroyRenderer) X(GetRendererOutputSize) X(RenderPresent)           \
    X(SetRenderDrawColor) X(SetRenderDrawBlendMode) X(RenderFillRectF) X(RenderDrawLineF) X(RenderGeometry)            \
    X(RenderCopyF) X(RenderSetClipRect)                                                                                \
    X(CreateRGBSurfaceWithFormat) X(FreeSurface)                                                                       \
    X(CreateTexture) X(CreateTextureFromSurface) X(UpdateTexture) X(DestroyTexture) X(SetTextureBlendMode)             \
    X(SetTextureColorMod) X(SetTextureAlphaMod)                                                                        \
    X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice) X(GetCurrentAudioDriver)                                \
    X(RWFromFile) X(LoadWAV_RW) X(FreeWAV) X(BuildAudioCVT) X(ConvertAudio)
#define WRESTLING_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    WRESTLING_SDL_FUNCTIONS(WRESTLING_SDL_MEMBER)
#undef WRESTLING_SDL_MEMBER

    // SDL's functions, loading the library at the first call; null when it cannot be loaded
    // or lacks a function (failure() says why). Later calls give the same answer at once.
    static const SdlLibrary* load();
    // Why load() gave null (empty when it did not).
    static const std::string& failure();
    // SDL's functions where SDL is known to be in use (there is a renderer): load() that
    // throws std::runtime_error when it gives null.
    static const SdlLibrary& get();
};

} // namespace platform
