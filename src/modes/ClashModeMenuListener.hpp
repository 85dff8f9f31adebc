#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The briefcase bracket screen (PrefabsContainer.clashModeMenu): sixteen rows of tag teams,
// row 0 the player's, rows 1 to 15 drawn once per bracket and kept in the store. It shows the
// player's half of the draw column by column (eight rows, four qualifiers, two finalists, the
// winner), stores the next match's opponents and starts that match through the versus screen.
// The qualifier and finalist draws are stored with the rows, so every opening shows the same
// bracket and the same next opponent.
class ClashModeMenuListener : public platform::Behaviour {
public:
    static constexpr int kRows = 16;
    static constexpr int kSlots = 2; // a row holds two wrestlers; a one-a-side bracket uses slot 0

    // Wrestler numbers (1 to 12) of each row and slot.
    std::array<std::array<int, kSlots>, kRows> myTeams{};
    std::array<int, 8> randomTop8Array1{0, 2, 5, 6, 9, 10, 11, 4};
    std::array<int, 4> randomTop4Array1{0, 6, 9, 4};
    int finalist = 0;
    platform::Ref<platform::GameObject> headerMenu;

    // A box has one child per slot: the toolkit boxes' children carry sprites, the canvas
    // boxes' (leading underscore) pictures.
    std::array<platform::Ref<platform::GameObject>, 8> S16, _S16;
    std::array<platform::Ref<platform::GameObject>, 4> qualifiers, _qualifiers;
    std::array<platform::Ref<platform::GameObject>, 2> Finalist, _Finalist;
    std::array<platform::Ref<platform::GameObject>, 4> semiFinalist;
    platform::Ref<platform::GameObject> Winner, _Winner;
    platform::Ref<platform::Label> WinnerLabel;
    platform::Ref<platform::GameObject> nextBtn;
    // Face pictures, wrestler n at entry n - 1.
    std::vector<std::string> avatars;

    void Start() override;
    void OnDestroy() override;

    void nextButtonClicked();
    void backBtn();
    void AlertDialogConfirmButtonClicked();
    void clashResetButton();
    void WinMatch();

    // The steps of the opening, by column.
    void SelectEnemyPlayers();
    void super16();
    void super8();
    void finalContender();
    void super4();

    const platform::MethodTable& methods() const override;

private:
    int slots() const;
    std::array<int, kSlots> ownTeam() const;
    bool IsPlayerValid(int n) const;
    int GenerateNewPlayerNumber() const;
    void showTeam(const platform::Ref<platform::GameObject>& box, const platform::Ref<platform::GameObject>& canvasBox,
                  const std::array<int, kSlots>& team) const;
    void setOpponents(int row) const;
    void showHeader(bool on);
};
