#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
}

// The language screen: one button per language and a back button to the main menu. Each
// button named for a language of the localization's table makes it current and stores it
// as the player's language; the Arabic, Portuguese and Korean buttons name languages the
// table does not have and change nothing.
class LanguageMenuListeners : public platform::Behaviour {
public:
    int langValue = 0;                          // not used
    platform::Ref<platform::Label> testText;    // not used

    void englishBtn();
    void frenchBtn();
    void chineseBtn();
    void arabicBtn();
    void spanishBtn();
    void germanBtn();
    void japaneseBtn();
    void russianBtn();
    void italianBtn();
    void portugueseBtn();
    void koreanBtn();
    void BackBtn();
    void changeFont() {}

    const platform::MethodTable& methods() const override;

private:
    // The language at a position of GameConstants::lang; past the table nothing changes.
    static void choose(int position, const char* button);
};
