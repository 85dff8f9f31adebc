#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The entry-fee dialog of the career tournaments ("SubMenus/EntryFeeDialog"): the fee, the
// winning prize and the reward; OK raises the confirm event and closes, close drops every
// subscriber and closes. Neither button clicks.
class MatchFeeDialogListener : public platform::Behaviour {
public:
    static std::string descriptionText;
    static std::string winningPrizeValue;
    static std::string rewardValue;
    // False: the dialog removes its close button when it is created.
    static bool enableCloseButton;
    static platform::Event<> AlertDialogConfirmButtonClicked;

    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::Label> winningPrize;
    platform::Ref<platform::Label> rewardLabel;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> alertBoxBody;

    void Awake() override;
    void okButtonClicked();
    void closeButtonClicked();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
