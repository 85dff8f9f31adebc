#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The sudden-death ladder ("Menus/SuddenDeathTournament"): eight slots, match n against
// team 9 - n, the current slot's highlight pulsing, the run's status line and the number of
// matches won. Next starts the current match through the versus screen, or, once the run is
// won or lost, offers the reset that ends it; back returns to the career hub.
class SuddenDeathTournamentScript : public platform::Behaviour {
public:
    static constexpr int kSlots = 8;

    // Slot i is match i + 1; child 0 of each flag is its highlight.
    std::vector<platform::Ref<platform::Sprite>> flags;
    std::vector<platform::Ref<platform::GameObject>> locked;
    std::vector<platform::Ref<platform::Label>> playerNames;
    platform::Ref<platform::Label> message;
    platform::Ref<platform::Label> totalKOTeamsLabel;
    platform::Ref<platform::GameObject> cup;

    void Start() override;
    void OnDestroy() override;

    void nextButtonClicked();
    void backButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void restartSuddenDeathTournament();

    const platform::MethodTable& methods() const override;

private:
    void askReset(const char* text, bool fromRegistry);
};
