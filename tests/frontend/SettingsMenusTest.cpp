// The settings pop-up, the language screen and the match-length screen as the player works
// them.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/LanguageMenuListeners.hpp"
#include "frontend/SettingsMenuListener.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/AlertDialogManager.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::Localization;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Drives three menu screens through their controls and checks what reaches the stored preferences,
// the current language, the music source and the static match settings. The settings tests open
// the pop-up themselves, so they can change a preference or the configuration first; the other two
// fixtures create their screen from its template during set-up. Volume and the on/off switches are
// stored as they change, the language arrows' choice on close. The tutorial question answers
// through an event shared by the whole program, so its subscriber count tells whether an answer is
// still attached.
constexpr const char* kPopUp = "SettingsMenu/Body/";

class Settings : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // Needs the main menu on screen and no pop-up left open. A failed ASSERT returns from this
    // helper alone, and the calling test goes on.
    void openSettings() {
        ASSERT_NE(tap("MainMenu/MainPanel/SettingsButton"), nullptr);
        engine->step(); // the pop-up's first frame
        ASSERT_TRUE(exists("SettingsMenu"));
    }
    GameObject* tapIn(const std::string& path) { return tap(kPopUp + path); }
    // Looked up anew at each call, so it refers to the pop-up now open and not to one closed
    // earlier.
    static platform::Slider* volume() {
        return GameObject::find(std::string(kPopUp) + "VolumeSlider")->getComponent<platform::Slider>();
    }
    // Reads the music source itself, which shows that a setting has taken effect and was not
    // merely stored.
    static float musicVolume() {
        return GameObject::findWithTag("BGMController")->getComponent<platform::AudioSource>()->volume();
    }
    // The title belongs to the main menu and not to the pop-up, so its text shows how far a
    // language change reaches. It is found even while the level selection is hidden.
    static std::string levelTitle() {
        return findAny("MainMenu/LevelSelection/Title")->getComponent<platform::Label>()->text();
    }
};

TEST_F(Settings, TheLanguageArrowsWrapRelabelAndTheChoiceIsStoredOnClose) {
    openSettings();
    // The positions run from 0 (English) to 7 (Italian). Down from 0 gives 7, up from 7 gives 0
    // again, and one more up gives 1 (French), the value expected in the preferences after the
    // close.
    tapIn("Language/LangDown");
    EXPECT_EQ(Localization::language(), "ITALIAN") << "down from the first language wraps to the last";
    EXPECT_EQ(levelTitle(), "Livello") << "the whole menu re-labels at once";
    tapIn("Language/LangUp");
    EXPECT_EQ(Localization::language(), "ENGLISH");
    tapIn("Language/LangUp");
    EXPECT_EQ(Localization::language(), "FRENCH");
    EXPECT_EQ(levelTitle(), "Niveau");
    // The default of -1 stands for a missing key, since no language has that position.
    EXPECT_EQ(PlayerPrefs::getInt("MyLanguage", -1), -1) << "stored only on close";
    tapIn("CloseButton");
    EXPECT_FALSE(exists("SettingsMenu"));
    EXPECT_EQ(PlayerPrefs::getInt("MyLanguage", -1), 1);
}

// A stored language outside the table reads as its default, the first position (English).
TEST_F(Settings, AStoredLanguageOutsideTheTableReadsAsTheFirstOne) {
    // 8 is the first position past the end, 12 lies further out and -3 below the start. Had 8 been
    // cut down to the last position, 7, one press up would wrap to English and not reach French.
    for (int stored : {8, 12, -3}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::setInt("MyLanguage", stored);
        openSettings();
        platform::LogCapture log;
        tapIn("Language/LangUp");
        EXPECT_EQ(Localization::language(), "FRENCH") << "one up from the first position";
        tapIn("CloseButton");
        // Closing replaces the bad number with the position in use, so it does not come back at
        // the next opening.
        EXPECT_EQ(PlayerPrefs::getInt("MyLanguage", -1), 1);
    }
}

TEST_F(Settings, TheWholeVolumeSliderIsAppliedAndStored) {
    PlayerPrefs::setFloat("Volume", 0.3f);
    openSettings();
    EXPECT_FLOAT_EQ(volume()->value(), 0.3f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.3f) << "the stored volume reaches the music when the pop-up opens";
    // Both ends are included. Zero has to be stored as a real value, and the default of -1 used
    // below keeps it apart from a missing key.
    for (float v : {0.9f, 0.44f, 1.0f, 0.0f}) {
        SCOPED_TRACE(v);
        volume()->setValue(v);
        // The pop-up gets one frame to carry the slider's value over to the preferences and the
        // music.
        engine->step();
        EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("Volume", -1.0f), v);
        EXPECT_FLOAT_EQ(musicVolume(), v);
    }
}

TEST_F(Settings, TheSoundButtonSwitchesTheMusicAndItsFace) {
    openSettings();
    GameObject* sound = GameObject::find(std::string(kPopUp) + "SoundButton");
    EXPECT_EQ(sound->getComponent<platform::Sprite>()->spriteName(), "Btn_ON");
    tapIn("SoundButton");
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 0);
    // The face is held in two places, the sprite now drawn and the button's own normal sprite. The
    // off state is read from the button here and from the drawn sprite after the reopening below.
    EXPECT_EQ(sound->getComponent<platform::Button>()->normalSprite(), "Btn_OFF");
    tapIn("SoundButton");
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 1);
    EXPECT_EQ(sound->getComponent<platform::Sprite>()->spriteName(), "Btn_ON");

    tap("SettingsMenu/Body/CloseButton");
    // Changed while the pop-up is closed, so the face seen next can come only from reading the
    // preference on opening.
    PlayerPrefs::setInt("soundEnabled", 0);
    openSettings();
    EXPECT_EQ(sound = GameObject::find(std::string(kPopUp) + "SoundButton"), sound);
    EXPECT_EQ(sound->getComponent<platform::Sprite>()->spriteName(), "Btn_OFF") << "the face follows the stored setting";
}

TEST_F(Settings, TheLinkButtonsActByTheirNames) {
    platform::Config::set("facebookPage", std::string("https://social.example.com/wrestling"));
    openSettings();
    platform::Host::clearOpenedLinks();
    tapIn("Links/FacebookButton");
    tapIn("Links/RateUsButton");
    tapIn("Links/LeaderboardButton");
    // Three presses and two links: the order of the links follows the order of the first two
    // presses.
    ASSERT_EQ(platform::Host::openedLinks().size(), 2u) << "the leaderboard button does nothing";
    EXPECT_EQ(platform::Host::openedLinks()[0], "https://social.example.com/wrestling");
    EXPECT_EQ(platform::Host::openedLinks()[1], platform::Config::getString("ratePopupUrl"));

    struct Case {
        const char* button;
        const char* key;
    };
    // Both switches start on, so the first press must show Btn_OFF and store 0, and the second
    // must undo both.
    for (const Case& c : {Case{"Links/MusicButton", "soundEnabled"}, Case{"Links/FacebookShareButton", "FacebookSharing"}}) {
        SCOPED_TRACE(c.button);
        auto* face = GameObject::find(std::string(kPopUp) + c.button)->getComponent<platform::Sprite>();
        tapIn(c.button);
        EXPECT_EQ(face->spriteName(), "Btn_OFF");
        EXPECT_EQ(PlayerPrefs::getInt(c.key, -1), 0);
        tapIn(c.button);
        EXPECT_EQ(face->spriteName(), "Btn_ON");
        EXPECT_EQ(PlayerPrefs::getInt(c.key, -1), 1);
    }

    // The page is emptied with the pop-up still open, so the button has to read the configuration
    // when it is pressed and not when the pop-up opens.
    platform::Config::set("facebookPage", std::string());
    platform::Host::clearOpenedLinks();
    platform::LogCapture log;
    tapIn("Links/FacebookButton");
    EXPECT_TRUE(platform::Host::openedLinks().empty()) << "no page configured: nothing is opened";
    EXPECT_TRUE(log.containsPart("No social page link is configured"));
}

TEST_F(Settings, TheTutorialStartsOnlyAfterOkAndOnce) {
    openSettings();
    tapIn("TutorialButton");
    // If each press attached its own answer, one OK would run two of them and the second load
    // would log "already loading". The capture below starts before the OK to catch that.
    tapIn("TutorialButton"); // pressed twice: still one question's answer
    ASSERT_TRUE(exists("AlertDialog"));
    EXPECT_EQ(AlertDialogManager::descriptionText, "need more training?");
    EXPECT_FALSE(platform::SceneManager::loadPending());
    platform::LogCapture log;
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::TUTORIAL);
    EXPECT_EQ(PlayerPrefs::getInt("SelectedEnemy_0", -1), 12);
    EXPECT_TRUE(platform::SceneManager::loadPending());
    EXPECT_FALSE(log.containsPart("already loading")) << "one OK loads the match once";
}

TEST_F(Settings, ClosingTheTutorialQuestionOrThePopUpDropsItsAnswer) {
    openSettings();
    tapIn("TutorialButton");
    tap("AlertDialog/Body/CloseButton");
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.count(), 0);

    // The question stays up while the pop-up closes: its OK then starts no tutorial.
    tapIn("TutorialButton");
    // The dialog outlives the pop-up here. An answer left on the shared event would start the
    // tutorial on behalf of a pop-up that is gone.
    tapIn("CloseButton");
    engine->step();
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.count(), 0) << "the pop-up took its answer with it";
    tap("AlertDialog/Body/OkButton");
    EXPECT_NE(GameConstants::mode, GameConstants::GameMode::TUTORIAL);
    EXPECT_FALSE(platform::SceneManager::loadPending());
}

TEST_F(Settings, TheLanguageButtonOpensTheLanguageScreen) {
    openSettings();
    tapIn("Language/LanguageButton");
    EXPECT_FALSE(exists("SettingsMenu"));
    EXPECT_TRUE(exists("LanguageMenu"));
}

class LanguageScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        // Created straight from the template, which leaves the settings pop-up out of these tests.
        platform::instantiate(platform::Resources::loadTemplate("Menus/LanguageMenu"));
        engine->step();
    }
};

TEST_F(LanguageScreen, EachButtonGivesItsOwnLanguageAndStoresIt) {
    struct Case {
        const char* button;
        const char* language; // nullptr: a language the tables do not hold
        int stored;
    };
    const Case cases[] = {
        {"englishBtn", "ENGLISH", 0}, {"frenchBtn", "FRENCH", 1},     {"chineseBtn", "CHINESE", 2},
        {"spanishBtn", "SPANISH", 3}, {"germanBtn", "GERMAN", 4},     {"japaneseBtn", "JAPANESE", 5},
        {"russianBtn", "RUSSIAN", 6}, {"italianBtn", "ITALIAN", 7},   {"arabicBtn", nullptr, -1},
        {"portugueseBtn", nullptr, -1}, {"koreanBtn", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // German is the starting point for each button, so the three without a table entry must
        // leave it untouched. For the German button itself the language cannot change, and the
        // stored 4 is what proves the press.
        Localization::setLanguage("GERMAN");
        PlayerPrefs::setInt("MyLanguage", -1);
        tap(std::string("LanguageMenu/") + c.button);
        EXPECT_EQ(Localization::language(), c.language ? c.language : "GERMAN");
        // Read with a default of -9, so that a -1 left alone by the press differs from a key that
        // was removed.
        EXPECT_EQ(PlayerPrefs::getInt("MyLanguage", -9), c.stored);
    }
    tap("LanguageMenu/BackButton");
    // The state changes with the press itself; the main menu appears once the load has finished
    // and a frame has run.
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    finishLoad();
    engine->step();
    EXPECT_TRUE(exists("MainMenu"));
}

class MatchLength : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        platform::instantiate(platform::Resources::loadTemplate("Menus/PlayModeMenu"));
        engine->step();
    }
    static std::string labelOf(const char* name) {
        return GameObject::find(std::string("PlayModeMenu/") + name)->getComponent<platform::Label>()->text();
    }
    void press(const char* button, int times) {
        for (int i = 0; i < times; ++i) tap(std::string("PlayModeMenu/") + button);
    }
};

TEST_F(MatchLength, TheButtonsKeepRoundsAndSecondsInTheirBounds) {
    EXPECT_EQ(labelOf("RoundLabel"), "3");
    EXPECT_EQ(labelOf("TimeLabel"), "1000000000");
    press("TimeInc", 1);
    EXPECT_EQ(GameConstants::totTime, 1000000000) << "the long default only comes down";
    // Each press takes off 10 seconds, and 1000000000 less 20 is 999999980.
    press("TimeDec", 2);
    EXPECT_EQ(GameConstants::totTime, 999999980);

    struct Case {
        const char* button;
        int presses;
        int startRounds, startTime;
        int rounds, time;
    };
    // Rounds stay within 1 and 3. For the time, the value before the step decides: 178 still goes
    // up to 188 while 179 stays, and 19 still goes down to 9 while 18 stays. From 60, twelve
    // presses up reach 180 and five down reach 10; the remaining presses change nothing.
    const Case cases[] = {
        {"RoundInc", 5, 1, 60, 3, 60},  {"RoundDec", 5, 3, 60, 1, 60}, {"RoundDec", 1, 2, 60, 1, 60},
        {"TimeInc", 20, 3, 60, 3, 180}, {"TimeInc", 1, 3, 178, 3, 188}, {"TimeInc", 1, 3, 179, 3, 179},
        {"TimeDec", 20, 3, 60, 3, 10},  {"TimeDec", 1, 3, 19, 3, 9},    {"TimeDec", 1, 3, 18, 3, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.presses) + " from " + std::to_string(c.startTime));
        // The static settings are written behind the open screen's back, so a press has to work
        // from them and not from a copy. The labels must follow even when the press is refused:
        // from 179 the label has to change from the earlier 188 to 179.
        GameConstants::totRounds = c.startRounds;
        GameConstants::totTime = c.startTime;
        press(c.button, c.presses);
        EXPECT_EQ(GameConstants::totRounds, c.rounds);
        EXPECT_EQ(GameConstants::totTime, c.time);
        EXPECT_EQ(labelOf("RoundLabel"), std::to_string(c.rounds));
        EXPECT_EQ(labelOf("TimeLabel"), std::to_string(c.time));
    }
}

TEST_F(MatchLength, PlayLoadsTheMatchAndBackReturnsToTheVersusScreen) {
    tap("PlayModeMenu/BackButton");
    EXPECT_FALSE(exists("PlayModeMenu"));
    EXPECT_TRUE(wasOpened("VersusMenuPrefab"));

    // Back has closed the first screen, so a second one is created for the Play button.
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayModeMenu"));
    engine->step();
    press("RoundDec", 1);
    press("TimeDec", 1);
    tap("PlayModeMenu/PlayButton");
    EXPECT_FALSE(exists("PlayModeMenu"));
    EXPECT_TRUE(platform::SceneManager::loadPending());
    // The rounds went from the default 3 to 2. They live in GameConstants, so they outlast the
    // screen that set them.
    EXPECT_EQ(GameConstants::totRounds, 2) << "the next match runs with the length set";
}

} // namespace
} // namespace frontend_testing
