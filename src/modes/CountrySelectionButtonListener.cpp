/*
 * Hands the tapped flag's object name to the shared manager as the opponent country and then loads
 * the gameplay scene; the name is a country code because the country-selection screen renames its
 * flags.
 */
#include "modes/CountrySelectionButtonListener.hpp"

#include "modes/LevelSelectionManager.hpp"
#include "platform/core/Log.hpp"
#include "state/ControllerScript.hpp"

void CountrySelectionButtonListener::OnClick() {
    const std::string code = name();
    LevelSelectionManager::ensure()->selectedOponentCountry = code;
    platform::Log::debug("--->>>> " + code);
    ControllerScript::LoadGamePlayScene();
}

const platform::MethodTable& CountrySelectionButtonListener::methods() const {
    static const auto table = platform::MethodTable::of<CountrySelectionButtonListener>({
        {"OnClick", &CountrySelectionButtonListener::OnClick},
    });
    return table;
}
