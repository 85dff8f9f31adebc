/*
 * Ties each language button to a fixed position in GameConstants::lang and lets one shared step
 * switch the localization and store the choice. The stored value is the position, not the language
 * name, so the table's order and the numbers in the handlers must change together.
 */
#include "frontend/LanguageMenuListeners.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Localization.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace {
// Buttons for languages that GameConstants::lang has no entry for.
constexpr int kNoEntry = static_cast<int>(GameConstants::lang.size());
} // namespace

void LanguageMenuListeners::choose(int position, const char* button) {
    // The check comes before the table is read, so a position outside it neither indexes nor
    // stores anything.
    if (position < 0 || position >= static_cast<int>(GameConstants::lang.size())) {
        platform::Log::info(std::string("The ") + button + " language is not in the table: the language stays");
        return;
    }
    // The German button passes 4, so lang[4] becomes current and 4 is saved.
    platform::Localization::setLanguage(GameConstants::lang[static_cast<std::size_t>(position)]);
    GameConstants::saveMyLanguage(position);
}

void LanguageMenuListeners::englishBtn() { choose(0, "english"); }
void LanguageMenuListeners::frenchBtn() { choose(1, "french"); }
void LanguageMenuListeners::chineseBtn() { choose(2, "chinese"); }
// kNoEntry is the table's size, the first position past its end, so it stays out of range even
// when the table grows.
void LanguageMenuListeners::arabicBtn() { choose(kNoEntry, "arabic"); }
void LanguageMenuListeners::spanishBtn() { choose(3, "spanish"); }
void LanguageMenuListeners::germanBtn() { choose(4, "german"); }
void LanguageMenuListeners::japaneseBtn() { choose(5, "japanese"); }
void LanguageMenuListeners::russianBtn() { choose(6, "russian"); }
void LanguageMenuListeners::italianBtn() { choose(7, "italian"); }
void LanguageMenuListeners::portugueseBtn() { choose(kNoEntry, "portuguese"); }
void LanguageMenuListeners::koreanBtn() { choose(kNoEntry, "korean"); }

void LanguageMenuListeners::BackBtn() {
    // Set before the scene load, so the state already names the main menu when the new scene
    // starts up.
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMainMenuScene();
}

// The button argument of choose is for the log only; the names listed here are the ones a button
// is wired by.
const platform::MethodTable& LanguageMenuListeners::methods() const {
    static const auto table = platform::MethodTable::of<LanguageMenuListeners>({
        {"englishBtn", &LanguageMenuListeners::englishBtn},
        {"frenchBtn", &LanguageMenuListeners::frenchBtn},
        {"chineseBtn", &LanguageMenuListeners::chineseBtn},
        {"arabicBtn", &LanguageMenuListeners::arabicBtn},
        {"spanishBtn", &LanguageMenuListeners::spanishBtn},
        {"germanBtn", &LanguageMenuListeners::germanBtn},
        {"japaneseBtn", &LanguageMenuListeners::japaneseBtn},
        {"russianBtn", &LanguageMenuListeners::russianBtn},
        {"italianBtn", &LanguageMenuListeners::italianBtn},
        {"portugueseBtn", &LanguageMenuListeners::portugueseBtn},
        {"koreanBtn", &LanguageMenuListeners::koreanBtn},
        {"BackBtn", &LanguageMenuListeners::BackBtn},
        {"changeFont", &LanguageMenuListeners::changeFont},
    });
    return table;
}
