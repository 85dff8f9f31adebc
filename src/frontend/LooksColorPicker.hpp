#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Material.hpp"

// The looks shop's colour picker (a picture of colours the player presses and drags): the
// colour under the finger tints the material of the category the shop shows (the shirt,
// the beard, the skin or the hair). The tint is not stored.
class LooksColorPicker : public platform::Behaviour {
public:
    platform::TextureRef ColorTexture;
    std::shared_ptr<platform::Material> skinMaterial;
    std::shared_ptr<platform::Material> hairMaterial;
    std::shared_ptr<platform::Material> moustacheMaterial; // not tinted: the shirt has its own
    std::shared_ptr<platform::Material> beardMaterial;
    std::shared_ptr<platform::Material> shirtMaterial;
    platform::Color _colorValue = platform::Color::white();

    // The widget's press (down and up) and drag.
    void OnPress(bool pressed);
    void OnDrag();
    void UpdateColor();

    const platform::MethodTable& methods() const override;
};
