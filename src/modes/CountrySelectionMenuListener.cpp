/*
 * Turns the children of one parent object into the flags of the current continent, pairing child i
 * with code i of LevelSelectionManager's list. A kept flag takes the code as its sprite and its
 * name, and children past the end of the list are destroyed. The back handler opens the continent
 * screen or the main menu, then closes this one.
 */
#include "modes/CountrySelectionMenuListener.hpp"

#include "modes/LevelSelectionManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/ScreenHandover.hpp"

void CountrySelectionMenuListener::Start() {
    const std::vector<std::string> codes =
        LevelSelectionManager::teamsForContinent(LevelSelectionManager::ensure()->selectedMapNumber);
    platform::GameObject* parent = countryButtonsParent.get();
    if (!parent) {
        platform::Log::warning("The country selection has no flag buttons to fill");
        return;
    }
    // This is a copy of the child list, so destroying a flag inside the loop cannot shift the
    // remaining indices.
    const std::vector<platform::Transform*> children = parent->transform()->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        platform::GameObject* flag = children[i]->gameObject();
        // Continent 3 has the single code AUS: child 0 becomes its flag and the later children go.
        // If there are more codes than children, the surplus codes get no flag.
        if (i >= codes.size()) {
            platform::destroy(flag);
            continue;
        }
        platform::Log::debug(codes[i]);
        if (auto* sprite = flag->getComponent<platform::Sprite>()) sprite->setSpriteName(codes[i]);
        if (auto* button = flag->getComponent<platform::Button>()) button->setNormalSprite(codes[i]);
        // The name carries the choice: CountrySelectionButtonListener::OnClick reads it back as
        // the opponent's code.
        flag->setName(codes[i]);
    }
}

// The continent screen is optional: without it the way back is the main menu.
void CountrySelectionMenuListener::backButtonClicked() {
    const char* back = "Menus/MapSelectionMenu";
    if (!platform::Resources::has<platform::Template>(back)) {
        platform::Log::info("No continent screen is built: back to the main menu");
        back = "Menus/MainMenu";
    }
    platform::instantiate(platform::Resources::loadTemplate(back));
    ScreenHandover::closeRoot(*this);
}

void CountrySelectionMenuListener::countryFlagButtonClicked(platform::GameObject*) {}

const platform::MethodTable& CountrySelectionMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<CountrySelectionMenuListener>({
        {"backButtonClicked", &CountrySelectionMenuListener::backButtonClicked},
        {"countryFlagButtonClicked", &CountrySelectionMenuListener::countryFlagButtonClicked},
    });
    return table;
}
