#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"

// The daily challenge's cash counter: every punch the player lands adds one unit of cash;
// the counter slides in to show the new total and slides out 3 s later. The reward dialog
// pays the total on a win. Its object shows only in the daily challenge.
class CashScript : public platform::Behaviour {
public:
    // The live counter (empty once it is gone: its cash then counts as 0).
    static platform::Ref<CashScript> instance;
    static void resetStatics();
    // The cash of the live counter, 0 without one.
    static int collected();

    int cashValue = 0;
    platform::Ref<platform::GameObject> cashBg;
    platform::Ref<platform::Label> valueLabel;

    static constexpr float kShownY = 0.0f;
    static constexpr float kHiddenY = -200.0f;

    void Start() override;
    void enableNow();
    void hideNow();

    const platform::MethodTable& methods() const override;
};
