#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Carousel;
class GameObject;
class ProgressBar;
class Sprite;
class Text;
} // namespace platform

// The wrestler carousel (PrefabsContainer.PlayerSelectionMenuPrefab): picks the wrestler of
// each team slot ("SelectedPlayer_" + slot) from the carousel's items (named by wrestler
// number) and sells locked wrestlers. A wrestler is open when "Player_" + his number holds 1,
// the same mark the main menu, the menu model and the primary choice read.
class PlayerSelectionManager : public platform::Behaviour {
public:
    static platform::Ref<PlayerSelectionManager> instance;

    int playerNumber = 0;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::Carousel> controller;
    // One button per possible slot; each has its avatar sprite two levels down.
    std::vector<platform::Ref<platform::GameObject>> PlayersButton;
    platform::Ref<platform::GameObject> SelectionSprite;
    std::vector<int> playerIndex;
    platform::Ref<platform::ProgressBar> staminaSlider;
    platform::Ref<platform::ProgressBar> strengthSlider;
    platform::Ref<platform::Text> playerPrice;
    // Shown while the focused wrestler is locked.
    platform::Ref<platform::GameObject> buyButton;
    int TotalPlayers = 0;
    std::string playerAvatarTest;

    void Awake() override;
    void Start() override;

    void SelectedPlayer();
    void UpdateGymValues();
    void PurchaseItem();
    void ChangePlayer(int slot);
    void BackButtonClicked();
    void ItemLocked();
    void AddTestCoins(int coins);
    void SavePlayers();
    // The gym button: the gym screen trains the player's wrestler; its back button returns here.
    void GymButtonClicked();

    // The wrestler number of the focused item (0, logged, when there is none or its name
    // is not a number).
    int focusedWrestler() const;

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void setSlotAvatar(int slot, int wrestler);
    void moveMarkerTo(int slot);
};
