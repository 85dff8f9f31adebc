#pragma once
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Image.hpp"

// The entrance selection screen of the menu scene: three previews of the player's team in
// front of the entrance camera (dancing, in a car, on a bike), one shown at a time; the
// choice goes to GameConstants::entranceMode for the next fight's ring entrance.
class EntranceMenuManager : public platform::Behaviour {
public:
    struct PlayersTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };

    // Template values.
    std::vector<PlayersTransform> carPlayersTransform;
    std::vector<PlayersTransform> bikePlayersTransform;
    platform::Ref<platform::GameObject> danceButton, carButton, bikeButton;
    platform::Ref<platform::Image> selector;
    std::vector<platform::Ref<platform::GameObject>> MenuDancingCharacters;
    platform::AudioClipRef carSound;
    platform::AudioClipRef bikeSound;

    // State.
    platform::Ref<platform::GameObject> targetPosition;
    std::vector<platform::Ref<platform::GameObject>> dancePlayers, carPlayers, bikePlayers;
    std::vector<platform::Ref<platform::Animator>> dancePlayersAnim, carPlayersAnim, bikePlayersAnim;
    platform::Ref<platform::GameObject> car;
    platform::Ref<platform::GameObject> bike;
    platform::Ref<platform::AudioSource> audioSource;

    void Start() override;

    void SelectDancesEntrance();
    void SelectCarEntrance();
    void SelectBikeEntrance();
    void DoneButton();
    void InitialiseAllMenuItems();
    void DestroyAllObjects();

    const platform::MethodTable& methods() const override;

private:
    platform::GameObject* wrestler(std::size_t slot, platform::Transform* parent);
    void moveSelector(const platform::Ref<platform::GameObject>& onto);
    void showDancers(bool on);
};
