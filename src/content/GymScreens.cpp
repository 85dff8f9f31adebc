// The gym screen PrefabsContainer.PlayerGymMenu (opened from the wrestler carousel, back to
// it) and the efficiency screen "SubMenus/PlayerEfficiencyMenu" (tagged "PlayerGymDialog",
// with its own coin label). Each has the rows "StaminaRow", "DefenceRow", "StrengthRow":
// the value's word and figure, the current and next sliders and the buy button holding its
// price.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/PlayerEfficiencyMenuListener.hpp"
#include "frontend/PlayerGymMenuScript.hpp"
#include "platform/core/Template.hpp"

namespace content {

using platform::GameObject;
using namespace menu;

namespace {

const platform::Vector2 kIcon{110.0f, 110.0f};

// Carries the widgets of one row from gymRow to gymRows, which hands them to the screen's
// component. The pointers are only borrowed: the widgets belong to the row's objects.
struct RowParts {
    platform::Label* value;
    platform::ProgressBar* current;
    platform::ProgressBar* next;
    platform::Label* price;
};

// One row: the value's word and figure, its bars, and the button that trains it for its
// price in coins.
RowParts gymRow(const std::string& name, const char* words, platform::Transform* parent, float y, GymTraining* gym,
                const char* method) {
    // Everything in the row is placed relative to this node, so y alone moves the whole row.
    GameObject* row = node(name, parent, {0.0f, y});
    RowParts parts{};
    label("Title", row->transform(), {-700.0f, 0.0f}, {220.0f, 56.0f}, words);
    parts.value = label("Value", row->transform(), {-500.0f, 0.0f}, {140.0f, 60.0f});
    // Both bars have the same place and size, so the current and the next value are read against
    // one scale. Keep the two lines in step when moving or resizing either.
    parts.next = bar("Next", row->transform(), {0.0f, 0.0f}, {600.0f, 30.0f}, 0.0f);
    parts.current = bar("Current", row->transform(), {0.0f, 0.0f}, {600.0f, 30.0f}, 0.0f);
    // Centred at 510 and 330 wide, the button runs from 345 to 675, starting 45 past the bars'
    // right end at 300. Its three labels are its children and must fit within 165 either side of
    // its centre: the last one, at 115 and 90 wide, ends at 160.
    GameObject* buy = button("BuyButton", row->transform(), {510.0f, 0.0f}, {330.0f, 90.0f}, gym, method);
    label("Label", buy->transform(), {-100.0f, 0.0f}, {120.0f, 56.0f}, "Train for");
    parts.price = label("Price", buy->transform(), {20.0f, 0.0f}, {100.0f, 56.0f});
    label("Coins", buy->transform(), {115.0f, 0.0f}, {90.0f, 44.0f}, "coins");
    return parts;
}

// Takes the base type GymTraining, so both screens share the rows and pass their own component.
// The method names given here have to exist for either of them.
void gymRows(GameObject& root, GymTraining* gym) {
    const RowParts stamina = gymRow("StaminaRow", "Stamina", root.transform(), 160.0f, gym, "increaseStaminaButton");
    const RowParts defence = gymRow("DefenceRow", "Defence", root.transform(), 0.0f, gym, "increaseDefenceButton");
    const RowParts strength = gymRow("StrengthRow", "Strength", root.transform(), -160.0f, gym, "increaseStrengthButton");
    // The fields for the three values share their types, so a swapped pair would compile and show
    // one value's figures in another's row. Note the two spellings, defence for the rows and
    // mostly defense in the fields.
    gym->buyStaminaLabel = stamina.price;
    gym->buyDefenceLabel = defence.price;
    gym->buyStrengthLabel = strength.price;
    gym->player_current_strengthValue = strength.value;
    gym->player_current_defenseValue = defence.value;
    gym->player_current_staminaValue = stamina.value;
    gym->currentStamina = stamina.current;
    gym->nextStamina = stamina.next;
    gym->currentDefense = defence.current;
    gym->nextDefense = defence.next;
    gym->currentStrength = strength.current;
    gym->nextStrength = strength.next;
}

void buildGym(GameObject& root) {
    rootPanel(root, kScreenDepth);
    // The component has to exist before gymRows runs, which gives it to the buy buttons as their
    // target and stores the row widgets in it.
    auto* gym = root.addComponent<PlayerGymMenuScript>();
    gym->playerName = label("PlayerName", root.transform(), {0.0f, 360.0f}, {500.0f, 60.0f});
    gym->playerAge = label("PlayerAge", root.transform(), {300.0f, 360.0f}, {120.0f, 60.0f});
    gym->playerNationality = picture("Flag", root.transform(), {-320.0f, 360.0f}, {90.0f, 60.0f}, "USA");
    gym->totalCoins = label("Coins", root.transform(), {600.0f, 360.0f}, {160.0f, 60.0f});
    gymRows(root, gym);
    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, gym, "BackButtonClicked"), "Back");
}

// Same rows, coin label and back button as buildGym, at the same positions, but without the
// wrestler's name, age and flag. A layout change to the shared parts outside gymRows has to be
// made in both functions.
void buildEfficiency(GameObject& root) {
    root.setTag("PlayerGymDialog");
    rootPanel(root, kScreenDepth);
    auto* gym = root.addComponent<PlayerEfficiencyMenuListener>();
    gym->totalCoins = label("Coins", root.transform(), {600.0f, 360.0f}, {160.0f, 60.0f});
    gymRows(root, gym);
    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, gym, "BackButtonClicked"), "Back");
}

} // namespace

void registerGymScreens() {
    addTemplate("PrefabsContainer/PlayerGymMenu", "PlayerGymMenu", buildGym);
    addTemplate("SubMenus/PlayerEfficiencyMenu", "PlayerEfficiencyMenu", buildEfficiency);
}

} // namespace content
