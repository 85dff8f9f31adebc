/*
 * Draws one number at Start and builds both texture paths from it, so the pair cannot mix.
 */
#include "match/GroundTextures.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"

int GroundTextures::TexturesNumber = 1;

void GroundTextures::resetStatics() { TexturesNumber = 1; }

namespace {
const bool registered = platform::Statics::add(&GroundTextures::resetStatics);

// A copy of the texture at path, or nothing (the material is then left without one).
platform::TextureRef copyOf(const std::string& path) {
    platform::TextureRef t = platform::Resources::load<platform::Texture>(path);
    // The material gets its own texture object, apart from the loaded one; a failed load gives
    // null, which give() passes on.
    return t ? std::make_shared<const platform::Texture>(*t) : nullptr;
}

void give(const std::shared_ptr<platform::Material>& material, const char* which, const std::string& path) {
    if (!material) {
        platform::Log::warning(std::string("GroundTextures: no ") + which + " material for " + path);
        return;
    }
    material->setMainTexture(copyOf(path));
}
} // namespace

void GroundTextures::Start() {
    // The upper bound is left out: 6 is never drawn. A draw of 3 loads "Textures/3" and
    // "Textures/g3".
    TexturesNumber = platform::Random::range(1, 6);
    give(bg, "backdrop", "Textures/" + std::to_string(TexturesNumber));
    give(ground, "ground", "Textures/g" + std::to_string(TexturesNumber));
}
