#pragma once
#include <array>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The episode menu (PrefabsContainer.EpisodeMenu): four episode entries, open up to the
// stored "Episode" (default 1). An open entry's button opens that episode's map; a locked
// one says how to open it.
class EpisodeMenuListener : public platform::Behaviour {
public:
    // The entries in episode order: child 0 the locked face, child 1 the open face.
    std::array<platform::Ref<platform::GameObject>, 4> episodesObjects;
    std::array<platform::Ref<platform::GameObject>, 4> RewardVideoIcons;

    static constexpr const char* kLockedText = "Complete previous level to Unlock this mode";

    void Start() override;

    // Shows each entry open or locked by the stored "Episode".
    void CheckDifficulty();
    // An open entry's button, named with its episode number.
    void openMapWidget(platform::GameObject* buttonNo);
    void LockClicked();
    // Opens episodes by reward name ("medium" 2, "hard" 3, "expert" 4); never closes one.
    void unlockDifficulty(const std::string& reward);
    void UnlockMode(const std::string& rewardtype);
    void Back();
    void MoreGamesButtonClicked();

    const platform::MethodTable& methods() const override;
};
