/*
 * Hands a finished result from the worker to the thread that polls for it.
 */
#include "platform/services/Download.hpp"

namespace platform {

const std::string& Download::empty() {
    static const std::string nothing;
    return nothing;
}

void Download::finish(int status, std::string body, TextureRef texture, std::string error) {
    status_ = status;
    body_ = std::move(body);
    texture_ = std::move(texture);
    error_ = std::move(error);
    // Stored last, with release order: a reader whose acquire load sees true also sees the fields
    // written above.
    finished_.store(true, std::memory_order_release);
}

} // namespace platform
