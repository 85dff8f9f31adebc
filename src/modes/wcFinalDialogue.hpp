#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The world cup's final dialog ("SubMenus/wcFinalDialog"): shows the cup prize, 300 coins to
// the winner and 100 to the beaten finalist, which the final's result screen paid with the
// final in its one save (a kill before the dialog cannot lose it, the dialog cannot pay it
// twice). The cup stays finished until the player resets it.
class wcFinalDialogue : public platform::Behaviour {
public:
    // The dialog pattern's texts and events; the buttons act directly and nothing uses them.
    static std::string descriptionText;
    static bool enableCloseButton;
    static platform::Event<> AlertDialogConfirmButtonClicked;
    static platform::Event<> AlertDialogCancelButtonClicked;

    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::Label> coinLabel;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> alertBoxBody;

    // The prize of the finished cup: 300 when the player's team won the final, else 100.
    static int prize();

    void Awake() override;
    void Start() override;
    void closeButtonClicked();
    void okButtonClicked();
    void destory();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
