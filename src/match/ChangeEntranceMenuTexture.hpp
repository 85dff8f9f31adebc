/*
 * Each setter hands its own texture to the shared show(), which puts it on targetImage. Start
 * fills targetImage from the same object, replacing whatever was assigned to it before.
 */
#pragma once
#include "platform/core/Engine.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/RawImage.hpp"

// Switches a picture of the entrance screen between the three rendered entrance views.
class ChangeEntranceMenuTexture : public platform::Behaviour {
public:
    platform::TextureRef danceTexture;
    platform::TextureRef carTexture;
    platform::TextureRef bikeTexture;
    platform::Ref<platform::RawImage> targetImage;

    void Start() override;
    void SetDanceTexture() { show(danceTexture); }
    void SetCarTexture() { show(carTexture); }
    void SetBikeTexture() { show(bikeTexture); }

    const platform::MethodTable& methods() const override;

private:
    void show(const platform::TextureRef& texture) {
        // Without a picture the switch is dropped, not remembered for later.
        if (targetImage) targetImage->setTexture(texture);
    }
};
