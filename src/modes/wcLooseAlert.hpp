#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The world cup's rematch alert ("SubMenus/wcLooseAlert"), shown over the result screen after
// a lost semi-final: OK buys a replay of the match for 100 coins, close returns to the menu.
class wcLooseAlert : public platform::Behaviour {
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
