/*
 * Fetches a banner's picture and link as two independent downloads and opens the link on a tap.
 * Each download is a coroutine that waits for its request and, on failure, logs the error and
 * leaves the banner as it was.
 */
#include "frontend/LoadCp.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Download.hpp"
#include "platform/services/Http.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"
#include "screens/StoreLinks.hpp"

void LoadCp::Start() {
    gameObject()->setActive(false);
    startDownload(&LoadCp::loadImage, "image");
    startDownload(&LoadCp::loadLink, "link");
    if (platform::RawImage* image = YourRawImage.get()) image->gameObject()->setActive(false);
}

// Takes the routine as a member pointer, so the coroutine is not even created unless the banner is
// shown.
void LoadCp::startDownload(platform::Routine (LoadCp::*routine)(), const char* what) {
    if (!gameObject()->activeInHierarchy()) {
        platform::Log::info(std::string("The promotion banner is hidden: its ") + what + " is not downloaded");
        return;
    }
    startRoutine((this->*routine)());
}

platform::Routine LoadCp::loadImage() {
    auto request = platform::Http::getTexture(url);
    co_await platform::waitForDownload(request);
    if (!request->ok()) {
        platform::Log::warning("The promotion image did not come: " + request->error());
        co_return;
    }
    // Looked up after the wait, since the image may have gone while the download ran.
    platform::RawImage* image = YourRawImage.get();
    if (!image) co_return;
    image->setTexture(request->texture());
    // Shown only once the texture is set, so no empty picture appears; the button and the first
    // child follow it.
    image->gameObject()->setActive(true);
    if (auto* button = image->gameObject()->getComponent<platform::Button>()) button->setIsEnabled(true);
    if (image->transform()->childCount() > 0) image->transform()->child(0)->gameObject()->setActive(true);
}

platform::Routine LoadCp::loadLink() {
    auto request = platform::Http::getText(Texturl);
    co_await platform::waitForDownload(request);
    if (!request->ok()) {
        platform::Log::warning("The promotion link did not come: " + request->error());
        co_return;
    }
    platform::Log::info(request->text());
    link = request->text();
}

// The link is empty until loadLink has finished, so a tap before that passes an empty text on.
void LoadCp::OpenLink() {
    platform::Log::info("link is " + link);
    StoreLinks::open(link, "The promotion banner");
}

const platform::MethodTable& LoadCp::methods() const {
    static const auto table = platform::MethodTable::of<LoadCp>({{"OpenLink", &LoadCp::OpenLink}});
    return table;
}
