#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// Builds the human side's wrestler models from the registry's wrestler templates at fixed
// slots under its own object, the moment it wakes: the fighters (tag "MyPlayer"), the bench
// (tag "SubstitutePlayer"), the entrance models (tag "EntrancePlayer") or menu models (any
// other tag). Which wrestlers come from the stored "SelectedPlayer_" keys.
class PlayerInstantiationScript : public platform::Behaviour {
public:
    struct PlayersTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };
    struct PlayersLineUpMenuTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
    };

    static platform::Ref<PlayerInstantiationScript> Share; // the latest spawner of any scene
    static void resetStatics();

    // Template values.
    std::vector<PlayersTransform> myPlayers_Transfrom;
    platform::Ref<platform::GameObject> Car;
    platform::Ref<platform::GameObject> Bike;
    platform::Ref<platform::GameObject> Skateboard;
    std::array<std::string, 3> SubPlayers_Names{"P1", "P1", "P2"};
    std::vector<PlayersLineUpMenuTransform> myPlayersPlayersLineUpMenu_Transfrom;

    // State.
    std::vector<platform::Ref<platform::Animator>> anim;
    std::vector<platform::Ref<platform::GameObject>> Players;
    int selectedPlayer = 0;
    platform::Ref<platform::GameObject> go;

    void Awake() override;

    // One model each; false (with a log line) when the wrestler or the slot does not exist.
    bool InstantiateMyPlayers(std::size_t slot, int wrestler, int slotNumber);
    bool InstantiateSecondaryPlayers(std::size_t slot, int wrestler, int slotNumber);
    bool InstantiateEntrancePlayers(std::size_t slot, int wrestler, int slotNumber);
    bool InstantiateMenuPlayers(std::size_t slot, int wrestler);
    void setPlayerForLineUp();
    static platform::Transform* SearchHierarchyForBone(platform::Transform* current, const std::string& name);

private:
    platform::GameObject* spawn(std::size_t slot, int templateIndex, platform::Transform* parent);
};
