#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The sudden-death ladder's final dialog ("SubMenus/koFinalDialog"), opened by the victory
// scene after the eighth win: it shows the tournament prize of a won ladder, which the eighth
// win's match-end screen paid with that win. OK closes it,
// close also returns to the menu scene (the ladder screen).
class koFinalDialogueListener : public platform::Behaviour {
public:
    using OnClickEvent = platform::Event<>;
    // Shown when the dialog is created; nothing sets it.
    static std::string descriptionText;
    // Declared in the manner of the other dialogs; nothing raises them.
    static OnClickEvent AlertDialogConfirmButtonClicked;
    static OnClickEvent AlertDialogCancelButtonClicked;

    platform::Ref<platform::Label> descriptionLabel;
    // A label with a CountingLabelScript on its object.
    platform::Ref<platform::Label> coinLabel;
    platform::Ref<platform::GameObject> alertBoxBody;

    void Awake() override;
    void Start() override;

    void okButtonClicked();
    void closeButtonClicked();
    void destory();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
