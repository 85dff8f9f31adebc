#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class RawImage;
}

// The downloaded promotion banner: an image and a text whose whole content is the banner's
// link, each fetched by a timed routine from a configured address. The banner hides itself
// when it starts, and a hidden banner starts no download, so it stays hidden. A click opens
// the link, only when it is a web link.
class LoadCp : public platform::Behaviour {
public:
    std::string url;     // the banner image's address
    std::string Texturl; // the address of the link's text
    std::string link;    // the downloaded link
    platform::Ref<platform::RawImage> YourRawImage;

    // Before the first frame: hides the banner, then asks for the downloads.
    void Start() override;
    void OpenLink();

    platform::Routine loadImage();
    platform::Routine loadLink();

    const platform::MethodTable& methods() const override;

private:
    // A routine only runs on a shown banner (as the engine refuses one on a hidden object).
    void startDownload(platform::Routine (LoadCp::*routine)(), const char* what);
};
