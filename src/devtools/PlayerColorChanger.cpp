/*
 * Start takes the picture from the widget, and OnClick reads one of its pixels to colour the
 * material. Without a picture or a material, a click only logs a warning.
 */
#include "devtools/PlayerColorChanger.hpp"

#include <cstdio>

#include "platform/core/Log.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

namespace {

// A colour as the engine writes one: RGBA(r, g, b, a) with three decimals.
std::string colorText(const Color& c) {
    char text[80];
    // snprintf cuts the text at the buffer's size and still ends it with a null, so very large
    // values give a shortened text.
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace

void PlayerColorChanger::Start() {
    if (!uiTexture) {
        Log::warning("PlayerColorChanger: no picture widget set on " + gameObject()->name());
        return;
    }
    imageWidth = static_cast<int>(uiTexture->width());
    imageHeight = static_cast<int>(uiTexture->height());
    colorPicker = uiTexture->mainTexture();
}

void PlayerColorChanger::OnClick() {
    if (!colorPicker || !itemColor) {
        Log::warning("PlayerColorChanger: no colour picture or no material to tint");
        return;
    }
    const Vector3 pointer = CrossPlatformInputManager::mousePosition();
    // Screen pixels map one to one to picture pixels, with no scaling by imageWidth or
    // imageHeight. The fraction is dropped before the offset is added: pointer x 120.7 with paramX
    // -20 reads column 100.
    const int x = static_cast<int>(pointer.x) + paramX;
    const int y = static_cast<int>(pointer.y) + paramY;
    itemColor->setColor(colorPicker->getPixel(x, y));
    Log::info("Plane Color: " + colorText(itemColor->color()));
}

const MethodTable& PlayerColorChanger::methods() const {
    static const auto table = MethodTable::of<PlayerColorChanger>({{"OnClick", &PlayerColorChanger::OnClick}});
    return table;
}
