#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The top bar of the menu screens (the object tagged "Header"): the coin balance, the
// player's name, the faces of the two selected wrestlers, and the home, settings, profile,
// more-games and rewarded-video buttons. Whatever changes the coins, the name or the
// selected wrestlers asks it to redraw (updateCoins).
class HeaderMenuListener : public platform::Behaviour {
public:
    // Raised when the player confirms a new name; keeps its subscribers across scene loads.
    static platform::Event<> PlayerNameChanged;

    platform::Ref<platform::Label> coinsLabel;
    platform::Ref<platform::Label> playerName;
    platform::Ref<platform::Sprite> flag;
    platform::Ref<platform::GameObject> homeButton;
    platform::Ref<platform::GameObject> settingButon;
    platform::Ref<platform::Sprite> ownFace1;
    platform::Ref<platform::Sprite> ownFace2;

    void Start() override;

    // Pops the coin label and writes coins, name and the two faces.
    void updateCoins();
    void ShowPlayerName();
    void HidePlayerName();
    void enableHomeButton();
    void disableHomeButton();
    void enableSettingButton();
    void disableSettingButton();

    void homeButtonClicked();
    void settingsButtonClicked();
    void updateProfileButtonClicked();
    void moreGamesButtonClicked();
    void showRewardedVideo();
    // Takes the text of the name label as the player's new name.
    void SubmitMyName();
    void changeMyName();

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void writeTexts();
    void setNameShown(bool shown);
    static void setButtonUsable(platform::GameObject* button, bool usable, const char* what);
};
