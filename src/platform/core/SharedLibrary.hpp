#pragma once
#include <string>

namespace platform {

// A shared library opened while the game runs, when something first needs it, rather than
// by the system's loader at start-up: the window's, the font's and the download's libraries
// (and what they pull in) cost a headless run nothing.
//
// A library once opened stays for the rest of the run: its code may still run on other
// threads or from the program's end (an opened library is never closed).
//
//     platform::SharedLibrary library("libSDL2-2.0.so.0");
//     decltype(&SDL_Init) init = nullptr;
//     if (!library.bind(init, "SDL_Init")) platform::Log::error(library.error());
class SharedLibrary {
public:
    // Opens the library: a bare file name is searched as the system's loader searches for the
    // libraries a program needs; a name with a slash is taken as a path. Check loaded().
    explicit SharedLibrary(std::string name);

    bool loaded() const { return handle_ != nullptr; }
    const std::string& name() const { return name_; }
    // Why the library or the last symbol asked for could not be had (empty when they could).
    const std::string& error() const { return error_; }

    // The address of a symbol of the library; null, with the reason in error(), when the
    // library is not loaded or has no such symbol.
    void* symbol(const char* symbolName);

    // Sets fn to the library's function of that name; false (fn null) when it has none.
    template <class F> bool bind(F*& fn, const char* symbolName) {
        fn = reinterpret_cast<F*>(symbol(symbolName));
        return fn != nullptr;
    }

private:
    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace platform
