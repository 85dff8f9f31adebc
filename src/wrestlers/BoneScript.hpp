#pragma once
#include <string>

#include "platform/core/Engine.hpp"

// The rig points of a spawned wrestler model: a camera focus point on the model's root, which
// the match camera follows, and a weapon grip in the right hand, where ring weapons are held
// and hit effects appear. The spawners call it once per model they build; the component
// itself does nothing when created.
class BoneScript : public platform::Behaviour {
public:
    static platform::Transform* bone; // the bone found by the last search
    static void resetStatics();

    // The player's tags ("PlayerCamerFocus", "ChairGrip") and the opponent's
    // ("EnemyCameraFocus", "EnemyChairGrip") on the same points.
    static void AttachBonesToPlayer(platform::Transform* target);
    static void AttachBonesToEnemy(platform::Transform* target);
    // Depth first, `current` included; null when no object is named `name` exactly.
    static platform::Transform* SearchHierarchyForBone(platform::Transform* current, const std::string& name);

private:
    static void attach(platform::Transform* target, const char* focusTag, const char* gripTag);
};
