#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The world cup's loss dialog ("SubMenus/wcLossMenu"), shown over the group stage or the
// knock-out screen when the player's team is out: OK ends the cup, close keeps it; both
// return to the career hub.
class wcLossMenuListener : public platform::Behaviour {
public:
    // The dialog pattern's texts and events; the buttons act directly and nothing uses them.
    static std::string descriptionText;
    static bool enableCloseButton;
    static platform::Event<> AlertDialogConfirmButtonClicked;
    static platform::Event<> AlertDialogCancelButtonClicked;

    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> alertBoxBody;

    void Awake() override;
    void Start() override;
    void okButtonClicked();
    void closeButtonClicked();
    void destory();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
