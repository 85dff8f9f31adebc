#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Text;
} // namespace platform

// The not-enough-coins dialog ("SubMenus/InsufficientAmoutDialog", also
// PrefabsContainer.InsufficientAmountDialogue): the message and the shortfall
// (GameConstants.neededCoins, set by the opener), OK, close and two rewarded-video buttons.
// It always keeps its close button.
class InsufficientAmountDialogListener : public platform::Behaviour {
public:
    static std::string descriptionText;
    // Neither set nor read: this dialog always has its close button.
    static bool enableCloseButton;
    static platform::Event<> AlertDialogConfirmButtonClicked;

    platform::Ref<platform::Text> descriptionLabel;
    platform::Ref<platform::Text> neededCoinsLabel;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> alertBoxBody;

    void Awake() override;
    void okButtonClicked();
    void closeButtonClicked();
    // Ask for a rewarded video; the dialog stays open.
    void WatchVideoAdsClicked();
    void Watch_Video();

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void askForVideo();
};
