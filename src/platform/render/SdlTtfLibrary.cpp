/*
 * Resolves the TTF_ functions on the first call and keeps the outcome for the whole run, so a
 * failed load is not tried again.
 */
#include "platform/render/SdlTtfLibrary.hpp"

#include "platform/core/SharedLibrary.hpp"

namespace platform {

namespace {

struct Loaded {
    SdlTtfLibrary functions;
    std::string failure;
};

const Loaded& loaded() {
    static const Loaded once = [] {
        Loaded l;
        SharedLibrary library("libSDL2_ttf-2.0.so.0");
        if (!library.loaded()) {
            l.failure = library.error();
            return l;
        }
#define WRESTLING_SDL_TTF_BIND(name)                                                                                   \
    if (l.failure.empty() && !library.bind(l.functions.name, "TTF_" #name)) l.failure = library.error();
        WRESTLING_SDL_TTF_FUNCTIONS(WRESTLING_SDL_TTF_BIND)
#undef WRESTLING_SDL_TTF_BIND
        return l;
    }();
    return once;
}

} // namespace

// A recorded failure gives null even when some functions were already bound, so callers do not get
// a half-filled table.
const SdlTtfLibrary* SdlTtfLibrary::load() { return loaded().failure.empty() ? &loaded().functions : nullptr; }

const std::string& SdlTtfLibrary::failure() { return loaded().failure; }

} // namespace platform
