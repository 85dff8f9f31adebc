/*
 * Binds the table of SDL functions once, on first use, and answers every later call from that
 * stored result, success or failure.
 */
#include "platform/render/SdlLibrary.hpp"

#include <stdexcept>

#include "platform/core/SharedLibrary.hpp"

namespace platform {

namespace {

struct Loaded {
    SdlLibrary functions;
    std::string failure;
};

const Loaded& loaded() {
    // Initialising a local static is thread-safe: callers arriving meanwhile wait for the lambda
    // to finish.
    static const Loaded once = [] {
        Loaded l;
        SharedLibrary library("libSDL2-2.0.so.0");
        if (!library.loaded()) {
            l.failure = library.error();
            return l;
        }
// Once a bind fails, the empty test skips the rest, so failure keeps the first error.
#define WRESTLING_SDL_BIND(name)                                                                                       \
    if (l.failure.empty() && !library.bind(l.functions.name, "SDL_" #name)) l.failure = library.error();
        WRESTLING_SDL_FUNCTIONS(WRESTLING_SDL_BIND)
#undef WRESTLING_SDL_BIND
        return l;
    }();
    return once;
}

} // namespace

const SdlLibrary* SdlLibrary::load() { return loaded().failure.empty() ? &loaded().functions : nullptr; }

const std::string& SdlLibrary::failure() { return loaded().failure; }

const SdlLibrary& SdlLibrary::get() {
    if (const SdlLibrary* sdl = load()) return *sdl;
    throw std::runtime_error(failure());
}

} // namespace platform
