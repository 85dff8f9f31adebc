#include "platform/core/SharedLibrary.hpp"

#include <dlfcn.h>
#include <utility>

namespace platform {

SharedLibrary::SharedLibrary(std::string name) : name_(std::move(name)) {
    // Every symbol bound now, so a library that lacks one fails here and not in the middle
    // of a frame; local, so what it defines reaches only the functions bound from it.
    handle_ = ::dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = "cannot load " + name_ + ": " + (why ? why : "unknown reason");
    }
}

void* SharedLibrary::symbol(const char* symbolName) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* address = ::dlsym(handle_, symbolName);
    if (!address) {
        const char* why = ::dlerror();
        error_ = name_ + " has no " + symbolName + (why ? std::string(": ") + why : std::string());
    }
    return address;
}

} // namespace platform
