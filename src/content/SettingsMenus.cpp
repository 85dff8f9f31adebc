// The settings pop-up (PrefabsContainer.SettingsMenu): the language arrows and their label,
// the music button and volume slider, the tutorial question, the more-games placement, the
// link buttons (each answering OnClick by its name) and the way to the language screen.
// The language screen ("Menus/LanguageMenu") and the match-length screen
// ("Menus/PlayModeMenu", reached from the quick-match versus screen).
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/LanguageMenuListeners.hpp"
#include "frontend/OpenScreenOnButtonClick.hpp"
#include "frontend/PlayModeSetting.hpp"
#include "frontend/SettingsMenuListener.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Slider.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kIcon{100.0f, 100.0f};
const platform::Vector2 kWide{360.0f, 100.0f};
// With centres 150 apart and a width of 140, neighbouring links keep a gap of 10; a wider size
// needs wider steps in the row as well.
const platform::Vector2 kLink{140.0f, 100.0f}; // five in a row, 150 apart

// A link button with its caption: its own copy of the settings component answers the
// widget's OnClick.
void linkButton(const std::string& name, platform::Transform* parent, platform::Vector2 at, const std::string& sprite,
                const std::string& caption) {
    GameObject* g = picture(name, parent, at, kLink, sprite)->gameObject();
    g->addComponent<platform::TapCollider>();
    // This instance is separate from the one on the pop-up's root. Its label, slider, sound button
    // and body fields are not filled in here, so code reached through a link's click cannot count
    // on them.
    g->addComponent<SettingsMenuListener>();
    // The factor leaves a margin inside the button: 140 by 100 becomes 128.8 by 92.
    label("Label", g->transform(), {}, kLink * 0.92f, caption);
}

// Puts one settings component on the root, binds the buttons to it by method name, and hands it
// the widgets it works on. The widgets hang under the body, so moving or hiding that node carries
// them along.
void buildSettingsMenu(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    auto* settings = root.addComponent<SettingsMenuListener>();
    GameObject* body = node("Body", root.transform());
    body->addComponent<platform::Sprite>()->setSize({1000.0f, 700.0f});
    settings->settingBody = body;
    platform::Transform* b = body->transform();
    label("Title", b, {0.0f, 300.0f}, {600.0f, 70.0f}, "Settings");

    GameObject* language = node("Language", b, {0.0f, 180.0f});
    settings->languageLabel = label("LanguageLabel", language->transform(), {}, {400.0f, 70.0f}, "Language");
    captioned(button("LangDown", language->transform(), {-300.0f, 0.0f}, kIcon, settings, "langDown"), "◀");
    captioned(button("LangUp", language->transform(), {300.0f, 0.0f}, kIcon, settings, "langUp"), "▶");
    // In this row the right arrow ends at 350 and this button spans 355 to 495, just inside the
    // body's half width of 500. There is no room to enlarge either.
    GameObject* languages = picture("LanguageButton", language->transform(), {425.0f, 0.0f}, kLink, "btn_language")->gameObject();
    label("Label", languages->transform(), {}, kLink * 0.92f, "Language");
    languages->addComponent<platform::TapCollider>();
    auto* opener = languages->addComponent<OpenScreenOnButtonClick>();
    // Must equal the key under which registerSettingsMenus adds the language screen.
    opener->screen = "Menus/LanguageMenu";
    opener->closeOwnScreen = true;

    GameObject* sound = button("SoundButton", b, {-300.0f, 40.0f}, kIcon, settings, "gameSoundOnOff");
    sound->getComponent<platform::Sprite>()->setSpriteName("Btn_ON");
    settings->soundButton = sound;
    captioned(sound, "On / Off");
    // The tag sits on the title's object, not on the sound button beside it.
    label("MusicTitle", b, {-300.0f, 110.0f}, {300.0f, 50.0f}, "Music")->gameObject()->setTag("music");

    GameObject* volume = node("VolumeSlider", b, {150.0f, 40.0f});
    auto* fill = picture("Foreground", volume->transform(), {}, {400.0f, 40.0f}, "bar_fill");
    auto* slider = volume->addComponent<platform::Slider>();
    slider->foreground = fill;
    // The touch area repeats the size of the fill, 400 by 40; resize both together, or the bar
    // drawn and the bar touched no longer agree.
    volume->addComponent<platform::TapCollider>()->size = {400.0f, 40.0f};
    settings->volumeSlider = slider;

    GameObject* tutorial = button("TutorialButton", b, {0.0f, -90.0f}, kWide, settings, "showTutorialButton");
    label("Label", tutorial->transform(), {}, kWide, "Tutorial");
    captioned(button("MoreGamesButton", b, {300.0f, -90.0f}, kIcon, settings, "moreGamesButtonClicked"), "More Games");

    GameObject* links = node("Links", b, {0.0f, -230.0f});
    linkButton("FacebookButton", links->transform(), {-300.0f, 0.0f}, "btn_facebook", "Facebook");
    linkButton("RateUsButton", links->transform(), {-150.0f, 0.0f}, "btn_rate", "Rate Us");
    linkButton("MusicButton", links->transform(), {0.0f, 0.0f}, "Btn_ON", "Music");
    linkButton("FacebookShareButton", links->transform(), {150.0f, 0.0f}, "Btn_ON", "Facebook Share");
    linkButton("LeaderboardButton", links->transform(), {300.0f, 0.0f}, "btn_leaderboard", "Leaders");

    // At 80 by 80 its outer edges reach 500 and 350, flush with the body's top right corner.
    captioned(button("CloseButton", b, {460.0f, 310.0f}, {80.0f, 80.0f}, settings, "closeButtonClicked"), "✕");
}

void buildLanguageMenu(GameObject& root) {
    // Opened over the main menu, which stays live under it: it hides it, the header too.
    rootPanel(root, kOverMainMenuDepth, kScreenBackdrop);
    auto* screen = root.addComponent<LanguageMenuListeners>();
    label("Title", root.transform(), {0.0f, 380.0f}, {600.0f, 80.0f}, "Language");
    // Each button named after its handler, captioned with its language's name.
    static const char* const kButtons[][2] = {
        {"englishBtn", "English"}, {"frenchBtn", "French"},   {"chineseBtn", "Chinese"},       {"arabicBtn", "Arabic"},
        {"spanishBtn", "Spanish"}, {"germanBtn", "German"},   {"japaneseBtn", "Japanese"},     {"russianBtn", "Russian"},
        {"italianBtn", "Italian"}, {"portugueseBtn", "Portuguese"}, {"koreanBtn", "Korean"}};
    // Counts the buttons, since the range loop gives no index; it is raised once per button, after
    // both coordinates are worked out.
    int i = 0;
    for (const auto& [handler, language] : kButtons) {
        const float x = -600.0f + 400.0f * static_cast<float>(i % 4);
        // The division has to stay in integers to give a row number. Japanese, at index 6, lands
        // in column 2 of row 1, at x 200 and y 40; the eleven buttons fill rows of four, four and
        // three.
        const float y = 200.0f - 160.0f * static_cast<float>(i / 4);
        // The handler string serves as both object name and method name, so a misspelt entry still
        // compiles but names no intended handler.
        captioned(button(handler, root.transform(), {x, y}, kWide, screen, handler), language);
        ++i;
    }
    captioned(button("BackButton", root.transform(), {-800.0f, 350.0f}, {110.0f, 110.0f}, screen, "BackBtn"), "Back");
}

void buildPlayModeMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<PlayModeSetting>();
    platform::Transform* t = root.transform();
    label("RoundsTitle", t, {-300.0f, 200.0f}, {400.0f, 70.0f}, "Rounds");
    // Created without text, unlike the titles; the screen component receives the pointer so that
    // it can write the figure.
    screen->roundLabel = label("RoundLabel", t, {-300.0f, 80.0f}, {200.0f, 70.0f});
    captioned(button("RoundDec", t, {-480.0f, 80.0f}, kIcon, screen, "RoundDecButtonClicked"), "−");
    captioned(button("RoundInc", t, {-120.0f, 80.0f}, kIcon, screen, "RoundIncButtonClicked"), "+");
    label("TimeTitle", t, {300.0f, 200.0f}, {400.0f, 70.0f}, "Time per round");
    screen->timeLabel = label("TimeLabel", t, {300.0f, 80.0f}, {260.0f, 70.0f});
    // These buttons stand 200 from their label's centre, against 180 for the rounds, because the
    // time label is wider: 260 against 200. The gaps come to 20 and 30.
    captioned(button("TimeDec", t, {100.0f, 80.0f}, kIcon, screen, "TimeDecButtonClicked"), "−");
    captioned(button("TimeInc", t, {500.0f, 80.0f}, kIcon, screen, "TimeIncButtonClicked"), "+");
    GameObject* play = button("PlayButton", t, {0.0f, -300.0f}, kWide, screen, "PlayButtonClicked");
    label("Label", play->transform(), {}, kWide, "Play");
    captioned(button("BackButton", t, {-800.0f, 350.0f}, {110.0f, 110.0f}, screen, "backButtonClicked"), "Back");
}

} // namespace

// The keys are what other screens use to open these: the quick-match versus screen names
// "Menus/PlayModeMenu" in its match-length button. Change a key only together with the strings
// that refer to it.
void registerSettingsMenus() {
    addTemplate("PrefabsContainer/SettingsMenu", "SettingsMenu", buildSettingsMenu);
    addTemplate("Menus/LanguageMenu", "LanguageMenu", buildLanguageMenu);
    addTemplate("Menus/PlayModeMenu", "PlayModeMenu", buildPlayModeMenu);
}

} // namespace content
