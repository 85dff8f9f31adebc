#pragma once
#include <array>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "state/wcTournament.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The world cup's knock-out screen ("Menus/wcKnockOuts"): the four semi-finalists, the two
// finalists and, after the final, the winner. It records each pairing in the cup's
// knock-out lists once, and its next button starts the semi-final, then the final, or opens
// the loss dialog. The player meets the second of group B, then the winner of group B.
class wcKnockOutStage : public platform::Behaviour {
public:
    // Flag sprites, each with the slot's name label among its children.
    std::array<platform::Ref<platform::Sprite>, 4> semiFinalist;
    std::array<platform::Ref<platform::Sprite>, 2> Finalist;
    platform::Ref<platform::Sprite> Winner;
    platform::Ref<platform::Label> WinnerLabel;
    platform::Ref<platform::GameObject> nextBtn;

    std::array<std::string, 4> wcSemifinalTeam;
    std::array<std::string, 4> wcSemifinalPlayers;
    std::array<std::string, 2> wcfinalTeam;
    std::array<std::string, 2> wcfinalPlayers;
    wcTournament tournament6;
    wcTournament final;

    void Start() override;
    void nextButtonClicked();
    void backBtn();

    const platform::MethodTable& methods() const override;

private:
    void recordSemiFinals();
    void recordFinal();
};
