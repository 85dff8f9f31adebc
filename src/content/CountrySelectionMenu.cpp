// The country-selection screen ("Menus/CountrySelectionMenu"): eight flag buttons; the screen
// names and shows as many of them as the current continent has countries and removes the rest.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/CountrySelectionButtonListener.hpp"
#include "modes/CountrySelectionMenuListener.hpp"
#include "platform/core/Template.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kFlagButtons = 8;

void buildCountrySelection(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<CountrySelectionMenuListener>();
    GameObject* flags = node("CountryButtons", root.transform());
    screen->countryButtonsParent = flags;
    for (int i = 0; i < kFlagButtons; ++i) {
        const platform::Vector2 at{-780.0f + 260.0f * static_cast<float>(i % 7), 200.0f - 220.0f * static_cast<float>(i / 7)};
        GameObject* flag = picture("Flag" + std::to_string(i), flags->transform(), at, {200.0f, 130.0f}, "")->gameObject();
        flag->addComponent<platform::TapCollider>();
        flag->addComponent<platform::Button>();
        flag->addComponent<CountrySelectionButtonListener>();
    }
    captioned(button("BackButton", root.transform(), {-840.0f, -460.0f}, {110.0f, 110.0f}, screen, "backButtonClicked"), "Back");
}

} // namespace

void registerCountrySelectionMenu() {
    addTemplate("Menus/CountrySelectionMenu", "CountrySelectionMenu", buildCountrySelection);
}

} // namespace content
