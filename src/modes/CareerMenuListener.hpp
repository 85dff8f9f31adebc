#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class ProgressBar;
} // namespace platform

// The career hub ("Menus/CareerMenu"): the way into the two tournaments that cost an entry
// fee, the sudden-death ladder and the world cup. It shows how far each run has come, asks a
// tournament's fee the first time it is entered in a run and hands over to its screen.
class CareerMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::ProgressBar> KOMatchProgress;
    platform::Ref<platform::ProgressBar> wcMatchprogress;
    platform::Ref<platform::Label> totalKOteamsLabel;
    platform::Ref<platform::Label> wcTotalMatchesPlayedLabel;
    platform::Ref<platform::GameObject> KoProgressWidget;
    platform::Ref<platform::GameObject> WcProgressWidget;

    void Start() override;

    void KnockOutButtonClicked();
    void KOUnlockMethodCalled();
    void ChampionShipButtonClicked();
    void wcUnlockMethodCalled();
    void BackButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    void enterSuddenDeath();
    void enterWorldCup();
    // Opens the entry-fee dialog with the fee, the prize and the reward, the handler
    // subscribed once however often the dialog is opened.
    void askFee(int fee, int prize, int reward, void (CareerMenuListener::*handler)());
    // Takes the fee when the balance allows: the entry flag is written first, so that the
    // coins' save makes both durable; otherwise the not-enough-coins dialog.
    bool payFee(int fee, void (*unlock)(int));
};
