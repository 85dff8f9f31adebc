#pragma once
#include <memory>
#include <string>

#include "platform/ui/Material.hpp"

// The shared materials of the wrestlers' models by name ("OwnPlayerGlovesMaterial",
// "OwnPlayerShortsMaterial", "OpponentShortsMaterial", ...): every model part and screen
// that asks for a name gets the same material for the whole run, so a texture put on it
// by a looks screen shows on every user. A relaunch starts them blank again.
class LooksMaterials {
public:
    LooksMaterials() = delete;

    static std::shared_ptr<platform::Material> get(const std::string& name);
    // Puts the texture at the resource path on the material; a missing texture leaves the
    // material as it was, with a log line. Returns whether the texture was put on.
    static bool putTexture(platform::Material* material, const std::string& path);

    static void resetStatics();
};
