#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The general confirm dialog ("SubMenus/AlertDialog", also PrefabsContainer.AlertDialogue).
// The opener adds its handler to AlertDialogConfirmButtonClicked, sets the static texts and
// creates the dialog; OK raises the event and closes, close drops every subscriber and closes.
// The texts and flags are static and keep the last opener's values.
class AlertDialogManager : public platform::Behaviour {
public:
    static std::string descriptionText;
    static std::string coinText;
    // False: the dialog removes its close button when it is created.
    static bool enableCloseButton;
    static bool shouldShowCoinWidget;
    // Raised by OK (handlers are (owner, method); a destroyed owner is never called).
    static platform::Event<> AlertDialogConfirmButtonClicked;

    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::Label> coinLabel;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> alertBoxBody;
    platform::Ref<platform::GameObject> coinWidget;

    void Awake() override;
    void okButtonClicked();
    void closeButtonClicked();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
