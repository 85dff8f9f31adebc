/*
 * Finds the picture on its own object, starts with the car view and offers the three switches by
 * name.
 */
#include "match/ChangeEntranceMenuTexture.hpp"

void ChangeEntranceMenuTexture::Start() {
    targetImage = getComponent<platform::RawImage>();
    // Must follow the lookup, since show() does nothing without targetImage.
    SetCarTexture();
}

const platform::MethodTable& ChangeEntranceMenuTexture::methods() const {
    static const auto table = platform::MethodTable::of<ChangeEntranceMenuTexture>({
        {"SetDanceTexture", &ChangeEntranceMenuTexture::SetDanceTexture},
        {"SetCarTexture", &ChangeEntranceMenuTexture::SetCarTexture},
        {"SetBikeTexture", &ChangeEntranceMenuTexture::SetBikeTexture},
    });
    return table;
}
