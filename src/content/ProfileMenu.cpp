// The profile screen ("Menus/PlayerProfileMenu", also PrefabsContainer.PlayerProfileMenu):
// the name field, the three age toggles (one group: one is on at a time), the home team's
// flag between its arrows, the status line and the OK, back, close and country buttons.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/UserProfileData.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Toggle.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

// The toggles sharing this number exclude one another; a toggle given another number would no
// longer switch off with the rest.
constexpr int kAgeGroup = 1;
const platform::Vector2 kIcon{100.0f, 100.0f};
const platform::Vector2 kWide{300.0f, 100.0f};

// Builds a box that takes taps, with a tick on its left and the words on its right, and returns
// the toggle for the profile's option fields.
platform::Toggle* ageToggle(const std::string& name, platform::Transform* parent, platform::Vector2 at, const std::string& key) {
    GameObject* g = picture(name, parent, at, {220.0f, 80.0f}, "toggle_box")->gameObject();
    g->addComponent<platform::TapCollider>();
    auto* toggle = g->addComponent<platform::Toggle>();
    toggle->group = kAgeGroup;
    // The tick is handed over as the widget that shows the toggle's state, apart from the box,
    // which stays visible either way.
    toggle->activeWidget = picture("Tick", g->transform(), {-80.0f, 0.0f}, {50.0f, 50.0f}, "tick");
    label("Label", g->transform(), {30.0f, 0.0f}, {160.0f, 60.0f}, key);
    return toggle;
}

void buildProfileMenu(GameObject& root) {
    // Opened over the main menu (which stays live under it) or on its own: it hides what is
    // under it, the header too.
    rootPanel(root, kOverMainMenuDepth, kScreenBackdrop);
    // Added before the widgets since the buttons below name it as their click target.
    auto* profile = root.addComponent<UserProfileData>();
    platform::Transform* t = root.transform();
    label("Title", t, {0.0f, 380.0f}, {600.0f, 80.0f}, "Profile");
    label("NameTitle", t, {-400.0f, 240.0f}, {300.0f, 60.0f}, "Name");
    // The field has a collider but no Button, so no click handler is bound to it here. The name
    // label is its child and moves with it.
    GameObject* field = picture("NameField", t, {100.0f, 240.0f}, {600.0f, 80.0f}, "input_field")->gameObject();
    field->addComponent<platform::TapCollider>();
    profile->nameLabel = label("NameLabel", field->transform(), {}, {560.0f, 70.0f});
    profile->ageLabel = label("AgeTitle", t, {-400.0f, 100.0f}, {300.0f, 60.0f}, "Age");
    GameObject* ages = node("Ages", t, {100.0f, 100.0f});
    // The three ranges meet without overlapping: 18 and 30 both belong to the middle one. Boxes
    // 220 wide at steps of 250 leave 30 between them.
    profile->option1 = ageToggle("Option1", ages->transform(), {-250.0f, 0.0f}, "under 18");
    profile->option2 = ageToggle("Option2", ages->transform(), {0.0f, 0.0f}, "18 to 30");
    profile->option3 = ageToggle("Option3", ages->transform(), {250.0f, 0.0f}, "over 30");

    // Flag, name, arrows and country button are placed relative to this node, while the heading
    // below hangs from the root at the same height.
    GameObject* team = node("Team", t, {100.0f, -60.0f});
    label("TeamTitle", t, {-400.0f, -60.0f}, {300.0f, 60.0f}, "Team");
    // "USA" is the picture shown at first; the name under it starts without words and is left to
    // the profile to set.
    profile->team1Logo = picture("TeamLogo", team->transform(), {}, {150.0f, 100.0f}, "USA");
    profile->team1Name = label("TeamName", team->transform(), {0.0f, -80.0f}, {260.0f, 40.0f});
    // The objects and handlers say up and down, but the arrows stand left and right of the flag:
    // up is the left one, down the right one.
    captioned(button("UpArrow", team->transform(), {-200.0f, 0.0f}, kIcon, profile, "upArrowClicked"), "◀");
    captioned(button("DownArrow", team->transform(), {200.0f, 0.0f}, kIcon, profile, "downArrowClicked"), "▶");
    captioned(button("CountryButton", team->transform(), {380.0f, 0.0f}, kIcon, profile, "countryClicked"), "Country");

    profile->status = label("Status", t, {0.0f, -200.0f}, {700.0f, 60.0f});
    GameObject* ok = button("OkButton", t, {0.0f, -330.0f}, kWide, profile, "okBtnClicked");
    label("Label", ok->transform(), {}, kWide, "OK");
    captioned(button("BackButton", t, {-800.0f, 350.0f}, {110.0f, 110.0f}, profile, "backButtonClicked"), "Back");
    // Close and Back run the same handler, so leaving by either has the same effect. Only Close is
    // kept in a field.
    profile->closeBtn = captioned(button("CloseButton", t, {800.0f, 350.0f}, {90.0f, 90.0f}, profile, "backButtonClicked"), "✕");
    captioned(button("InfoButton", t, {800.0f, -380.0f}, {90.0f, 90.0f}, profile, "infoUpdateClicked"), "Info");
}

} // namespace

// Makes one template and adds it under both paths, so either path opens a screen built by the same
// function.
void registerProfileMenu() {
    const platform::TemplateRef profile = platform::makeTemplate("PlayerProfileMenu", buildProfileMenu);
    addTemplate("PrefabsContainer/PlayerProfileMenu", profile);
    addTemplate("Menus/PlayerProfileMenu", profile);
}

} // namespace content
