#pragma once
#include <array>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The primary and secondary wrestler choice ("Menus/PlayerCustomizationMenu"): browses the
// primary among wrestlers 1 to 10 and the secondary among 11 to 20 with turning models,
// sells locked ones, and on done leads on to the versus screen or the main menu by
// MenuManager.subState. Browsing stores the shown wrestler at once; every way out stores an
// open choice again (wrestler 1 and wrestler 11 when the shown one is locked). A wrestler is
// open when "Player_" + his number holds 1.
class playerCustomizationSelectionmenu : public platform::Behaviour {
public:
    static platform::Ref<playerCustomizationSelectionmenu> instance;
    static int playerIndex;    // 0 to 9: wrestler playerIndex + 1
    static int secPlayerIndex; // 10 to 19: wrestler secPlayerIndex + 1

    int realSelectedPlayer = 0;
    int realSecondaryPlayer = 10;
    platform::Ref<platform::Label> playerName;
    platform::Ref<platform::Sprite> playerNationality;
    platform::Ref<platform::GameObject> myPrimaryPlayer;
    platform::Ref<platform::GameObject> mySecondaryPlayer;
    std::array<platform::Ref<platform::GameObject>, 2> buyButton;
    platform::Ref<platform::Label> buyPriceLabel;
    platform::Ref<platform::Label> buySecpriceLabel;
    // Optional: the browsed primary and secondary wrestlers' names and the team's name, in
    // words beside the models and the flag (where no art draws them).
    platform::Ref<platform::Label> primaryChoiceLabel;
    platform::Ref<platform::Label> secondaryChoiceLabel;
    platform::Ref<platform::Label> teamNameLabel;
    int indexOfTeam = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void NextPlayerButton();
    void PreviousPlayerButton();
    void NextSecondaryPlayerButton();
    void PreviousSecondaryPlayerButton();
    void SelectThisPlayer();
    void SelectThisSecondaryPlayer();
    void BuyButtonClicked();
    void BuySecondaryButtonClicked();
    void doneButtonClicked();
    void BackButtonClicked();
    void OpenPlayerEditMenu();
    void PlayerNameEditMenu();
    void instantiatePrimaryPlayer();
    void instantiateSecondaryPlayer();
    void reInstantiatePrimaryPlayer();
    void reInstantiateSecondaryPlayer();
    void instantiateMainPlayerPrefab();
    void DoneButton();
    void SelectMyPlayer(platform::GameObject* button);
    void sliderPlayerSelection();
    void OnClick();

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    // Stores the browsed choices when they are open, else wrestler 1 and wrestler 11.
    void storeOpenChoices() const;
    void destroyModels();
    void buy(bool secondary);
    void sendToHeader(const char* method) const;
};
