#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
class ProgressBar;
} // namespace platform

// The rules both gym screens share (PlayerGymMenuScript, PlayerEfficiencyMenuListener): three
// rows, stamina, defence and strength, each with its value, a slider of the value and one of
// the value after the next step, and a buy button (the parent of its price label) that
// raises the value by 10 for the price of its decade, while the value is below 90.
class GymTraining : public platform::Behaviour {
public:
    enum class Skill { Stamina, Defence, Strength };

    // Price of the next step for a value (the entry at floor(value / 10) + 1).
    static int priceFor(float value);

    platform::Ref<platform::Label> buyStaminaLabel;
    platform::Ref<platform::Label> buyDefenceLabel;
    platform::Ref<platform::Label> buyStrengthLabel;
    platform::Ref<platform::Label> player_current_strengthValue;
    platform::Ref<platform::Label> player_current_defenseValue;
    platform::Ref<platform::Label> player_current_staminaValue;
    platform::Ref<platform::ProgressBar> currentStamina;
    platform::Ref<platform::ProgressBar> nextStamina;
    platform::Ref<platform::ProgressBar> currentDefense;
    platform::Ref<platform::ProgressBar> nextDefense;
    platform::Ref<platform::ProgressBar> currentStrength;
    platform::Ref<platform::ProgressBar> nextStrength;
    int difference = 0;

    void increaseStaminaButton() { buyStep(Skill::Stamina); }
    void increaseDefenceButton() { buyStep(Skill::Defence); }
    void increaseStrengthButton() { buyStep(Skill::Strength); }
    // Opens the not-enough-coins dialog for the shortfall in `difference`.
    void insufficientAmountPopUp();
    // The dialog's confirm: logs, unsubscribes, changes nothing.
    void AlertDialogConfirmButtonClicked();
    virtual void updateCoins() = 0;

    const platform::MethodTable& methods() const override;

protected:
    // Shows the three rows from the current values.
    void showRows();
    // Stores a raised value where this screen keeps it (written before the coins are saved,
    // so the one save of the new balance carries both).
    virtual void storeRaise(Skill skill, float value) = 0;

private:
    struct Row {
        float* value;
        platform::Label* valueLabel;
        platform::Label* priceLabel;
        platform::ProgressBar* current;
        platform::ProgressBar* next;
        float popDelay;
    };
    Row row(Skill skill);
    void showRow(const Row& r);
    void buyStep(Skill skill);
};
