#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class ScrollRect;
} // namespace platform

// The episode map's level display (on PrefabsContainer.mapMenu): every level of the episode
// is open and shows the portraits of its opponents; the pointer and, on a level with ring
// props, the props badge stand on the last level; the map scrolls itself once to its place.
// Opening the map puts the game in career mode and marks level 2 of episodes 0 to 3 reached.
class MapManager : public platform::Behaviour {
public:
    // Template: one object per level, in level order; child 0 holds the two portraits,
    // child 1 is the lock.
    std::vector<platform::Ref<platform::GameObject>> Levels;
    // Built at creation.
    std::vector<platform::Ref<platform::GameObject>> Masks;
    std::vector<std::array<platform::Ref<platform::GameObject>, 2>> characters;
    std::vector<platform::Ref<platform::GameObject>> Locks;
    int number = 0; // the last open level's index
    bool Scroll = true;
    platform::Ref<platform::ScrollRect> scrolRect;
    float ScrolValue = 1.0f;
    platform::Ref<platform::GameObject> tlcImage;
    platform::Ref<platform::GameObject> selectionPointer;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The channel button: opens the video channel page.
    void videoChannelButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    void openAllLevels();
};
