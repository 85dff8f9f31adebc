#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"

// The short text dialog after a tutorial fight: one text a tap (a tap is taken at most every
// 1.5 s), and the tap on the last text, or its OK or close button, opens the reward dialog.
// The tap lock counts real time, so the dialog also works over a frozen match.
class YouLoseDialogManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::GameObject> alertBoxBody;
    std::vector<std::string> descriptionText = {"", ""};
    int textNumber = 0;
    bool wait = false;
    platform::RoutineHandle countSec;

    // The first text; the body pops in.
    void Awake() override;
    void ChangeMassage();
    void closeButtonClicked();
    void okButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    platform::Routine CountSeconds(float seconds);
    void showText();
    bool closed_ = false;
};
