#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Material.hpp"
#include "platform/ui/TextureWidget.hpp"

// Colour-picker test on a picture widget: a click tints a material with the picture's pixel
// under the pointer (plus two offsets set in the scene).
class PlayerColorChanger : public platform::Behaviour {
public:
    int paramX = 0;
    int paramY = 0;
    platform::Ref<platform::TextureWidget> uiTexture;
    platform::TextureRef colorPicker;
    std::shared_ptr<platform::Material> itemColor;
    int imageWidth = 0;
    int imageHeight = 0;
    std::shared_ptr<platform::Material> matCar;
    platform::Ref<platform::GameObject> meshCar; // the object with the car's mesh
    platform::Ref<platform::GameObject> car;

    void Start() override;

    // Called by name by the toolkit when the widget is clicked.
    void OnClick();

    const platform::MethodTable& methods() const override;
};
