/*
 * Turns a touch on the colour chart into a chart pixel and puts its colour on one material. Press
 * and drag both run the same step, and the looks shop's static category decides which material is
 * tinted.
 */
#include "frontend/LooksColorPicker.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/editPlayerMenuListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UIInput.hpp"

// The flag is ignored, so lifting the finger samples once more at the last touch position.
void LooksColorPicker::OnPress(bool) { UpdateColor(); }
void LooksColorPicker::OnDrag() { UpdateColor(); }

void LooksColorPicker::UpdateColor() {
    const platform::Texture* chart = ColorTexture.get();
    if (!chart || chart->width <= 0 || chart->height <= 0) {
        platform::Log::warning("LooksColorPicker on " + gameObject()->name() + " has no colour chart");
        return;
    }
    const platform::Vector2 p = platform::UIInput::screenPoint(*gameObject());
    const platform::Vector2 d = platform::UIInput::lastTouchPosition() - p;
    // A finger that slides off the chart picks the nearest colour on its edge.
    const int x = std::clamp(static_cast<int>(std::floor(d.x)) + chart->width / 2, 0, chart->width - 1);
    // Offsets count from the chart's middle. With height 100, an offset of -10.3 floors to -11 and
    // gives row 39, while 80 gives 130 and is clamped to 99. A bare cast would round towards zero
    // and make the middle row twice as tall.
    const int y = std::clamp(static_cast<int>(std::floor(d.y)) + chart->height / 2, 0, chart->height - 1);
    _colorValue = chart->getPixel(x, y);

    using Category = editPlayerMenuListener::customPlayerMenuState;
    platform::Material* tinted = nullptr;
    switch (editPlayerMenuListener::customMenuState) {
    case Category::MOUSTACHE_MENU: tinted = shirtMaterial.get(); break;
    case Category::BEARD_MENU: tinted = beardMaterial.get(); break;
    case Category::SKIN_MENU: tinted = skinMaterial.get(); break;
    case Category::HAIR_MENU: tinted = hairMaterial.get(); break;
    // Other categories tint nothing, though _colorValue already holds the picked colour.
    default: return;
    }
    if (tinted) tinted->setColor(_colorValue);
}

const platform::MethodTable& LooksColorPicker::methods() const {
    static const auto table = platform::MethodTable::of<LooksColorPicker>({
        {"OnPress", &LooksColorPicker::OnPress},
        {"OnDrag", &LooksColorPicker::OnDrag},
        {"UpdateColor", &LooksColorPicker::UpdateColor},
    });
    return table;
}
