/*
 * Hands out one shared material per name and swaps textures on it, so a change reaches every
 * holder of that material.
 */
#include "frontend/LooksMaterials.hpp"

#include <map>

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Texture.hpp"

namespace {
// A table inside a function is created on first use, so it is ready whatever the order of static
// initialisation.
std::map<std::string, std::shared_ptr<platform::Material>>& materials() {
    static std::map<std::string, std::shared_ptr<platform::Material>> table;
    return table;
}
const bool registered = platform::Statics::add(&LooksMaterials::resetStatics);
} // namespace

// Drops only the table's share: a holder keeps its old material, while the next get makes a new
// one.
void LooksMaterials::resetStatics() { materials().clear(); }

std::shared_ptr<platform::Material> LooksMaterials::get(const std::string& name) {
    // A new name gets an empty slot here, which the next line fills.
    auto& slot = materials()[name];
    if (!slot) slot = std::make_shared<platform::Material>(name);
    return slot;
}

bool LooksMaterials::putTexture(platform::Material* material, const std::string& path) {
    if (!material) {
        platform::Log::warning("No material to put \"" + path + "\" on");
        return false;
    }
    if (!platform::Resources::has<platform::Texture>(path)) {
        platform::Log::warning("There is no texture \"" + path + "\": " + material->name() + " keeps its texture");
        return false;
    }
    material->setMainTexture(platform::Resources::load<platform::Texture>(path));
    return true;
}
