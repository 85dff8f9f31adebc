// Every screen the game has, opened as a player opens it (from a fresh data folder, by taps
// from the main menu, through the real scenes) and drawn off-screen as the window draws it,
// at 1280 x 720 and at 1024 x 768 (letterboxed, smaller). A screen holds, at both sizes, when, among the widgets it shows (what a backdrop dims
// or hides is not looked at, nor what a button drawn over it wholly hides, such as a lock
// over what it locks):
//  - no two interactive widgets (those that take taps) overlap (a button standing wholly on
//    a tappable card below which it lies is the card's own);
//  - no interactive widget or text lies under the header bar (drawn before it, where it is);
//  - no interactive widget or text is covered by another widget drawn over it (a caption or
//    an icon standing wholly on a button is the button's own);
//  - every text fits its widget at the size the renderer draws it (it is not cut);
//  - every interactive widget carries a text (its caption, or a label of its own);
//  - no interactive widget or text runs off the screen.
// The screens that fail today are listed, with each of their findings, in
// data/screen-layout-faults.txt: the test fails on a finding the list does not have and on
// a listed finding that no longer shows, so the list only shrinks.
//
// WRESTLING_GALLERY=FOLDER also writes each screen's pictures there (scripts/gallery.sh),
// and beside each a list of the widgets drawn (path, rectangle in canvas points, whether
// it takes taps, text).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/CashScript.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/OffscreenPicture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextureWidget.hpp"
#include "platform/ui/Widget.hpp"
#include "state/GameConstants.hpp"
#include "state/tournamentTeam.hpp"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::SceneRenderer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The windows each screen is drawn in: the default, and a squarer, smaller one.
constexpr std::pair<int, int> kWindows[] = {{kWidth, kHeight}, {1024, 768}};
constexpr float kSlack = 1.0f; // canvas pixels: edges that merely touch do not count

std::string describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// Where two rectangles share more than a sliver.
bool meet(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const platform::Transform* t = g.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

bool isBelow(const GameObject& g, const GameObject& ancestor) {
    for (const platform::Transform* t = g.transform(); t; t = t->parent()) {
        if (t->gameObject() == &ancestor) return true;
    }
    return false;
}

struct Finding {
    std::string key;    // the rule and the widgets' paths
    std::string detail; // with their rectangles
};

// The findings of one drawn frame.
std::vector<Finding> findingsOf(const std::vector<SceneRenderer::Shown>& drawn) {
    struct Part {
        const GameObject* object;
        std::string path;
        std::size_t order; // in drawing order
        bool interactive;
        Rect area;          // what a finger taps, or where a text's letters stand
        Rect rect;          // the widget as drawn
        std::string text;
        bool caption = false;    // a text standing on its own button (the button answers for it)
        bool textWidget = false; // a label or text: only its letters hide what lies under it
        bool art = false;        // a texture drawn as a picture (it shows what it is)
    };
    std::vector<Part> parts; // the interactive widgets (once per object) and the texts
    std::vector<Part> all;   // every widget shown
    std::set<const GameObject*> seenInteractive;
    const GameObject* header = nullptr;
    // A widget over the whole screen, without a text, dims (or hides) all drawn before it.
    const Rect screen(0.0f, 0.0f, SceneRenderer::kCanvasWidth, SceneRenderer::kCanvasHeight);
    std::size_t coverFrom = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].dimmed && drawn[i].text.empty() && within(screen, drawn[i].rect)) coverFrom = i;
    }
    // A button wholly under an opaque button drawn over it (a lock over what it locks) is
    // hidden by it, with all it holds: the one on top takes its taps.
    std::vector<const GameObject*> hidden;
    for (std::size_t i = coverFrom; i < drawn.size(); ++i) {
        const SceneRenderer::Shown& under = drawn[i];
        if (under.dimmed || !under.interactive) continue;
        const GameObject* g = under.widget->gameObject();
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const SceneRenderer::Shown& over = drawn[j];
            const GameObject* o = over.widget->gameObject();
            if (over.dimmed || !over.interactive || !over.text.empty() || over.widget->finalAlpha() < 1.0f ||
                over.widget->color().a < 1.0f || isBelow(*o, *g) || isBelow(*g, *o) || !within(under.rect, over.rect))
                continue;
            hidden.push_back(g);
            break;
        }
    }
    for (std::size_t i = coverFrom; i < drawn.size(); ++i) {
        const SceneRenderer::Shown& s = drawn[i];
        if (s.dimmed) continue;
        const GameObject* g = s.widget->gameObject();
        if (std::any_of(hidden.begin(), hidden.end(), [g](const GameObject* h) { return isBelow(*g, *h); })) continue;
        const GameObject* root = g->transform()->root()->gameObject();
        if (root->tag() == "Header") header = root;
        Part part{g, pathOf(*g), i, false, s.rect, s.rect, ""};
        part.textWidget = dynamic_cast<const platform::Label*>(s.widget) || dynamic_cast<const platform::Text*>(s.widget);
        if (part.textWidget) part.rect = s.text.empty() ? Rect() : s.textArea.intersection(s.rect);
        if (auto* raw = dynamic_cast<const platform::RawImage*>(s.widget)) part.art = raw->texture() != nullptr;
        if (auto* textured = dynamic_cast<const platform::TextureWidget*>(s.widget)) part.art = textured->mainTexture() != nullptr;
        all.push_back(part);
        if (s.interactive && !s.tapArea.empty() && seenInteractive.insert(g).second) {
            Part tap = part;
            tap.interactive = true;
            tap.area = s.tapArea;
            parts.push_back(tap);
        }
        if (!s.text.empty()) {
            Part text = part;
            text.area = s.textArea.intersection(s.rect);
            text.text = s.text;
            parts.push_back(text);
        }
    }
    for (Part& text : parts) {
        if (text.text.empty()) continue;
        for (const Part& button : parts) {
            // (drawn over its button: one drawn first lies hidden under it)
            if (button.interactive && isBelow(*text.object, *button.object) && within(text.area, button.area) &&
                text.order > button.order)
                text.caption = true;
        }
    }
    std::vector<Finding> out;
    auto add = [&](std::string key, std::string detail) {
        for (const Finding& f : out) {
            if (f.key == key) return;
        }
        out.push_back({std::move(key), std::move(detail)});
    };
    auto what = [](const Part& p) {
        return p.path + (p.text.empty() ? "" : " \"" + p.text + "\"") + " at " + describe(p.area);
    };

    // Two interactive widgets over each other.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Part& a = parts[i];
            const Part& b = parts[j];
            if (!a.interactive || !b.interactive || !meet(a.area, b.area)) continue;
            // A button on a tappable card takes the taps on it, the card the rest.
            if ((isBelow(*a.object, *b.object) && within(a.area, b.area)) || (isBelow(*b.object, *a.object) && within(b.area, a.area)))
                continue;
            const auto& [first, second] = a.path < b.path ? std::tie(a, b) : std::tie(b, a);
            add("overlap: " + first.path + " / " + second.path, "overlap: " + what(first) + " and " + what(second));
        }
    }
    // Under the header bar: drawn before the bar, where the bar stands.
    if (header) {
        Rect bar;
        std::size_t barFrom = drawn.size();
        bool any = false;
        for (const Part& p : all) {
            if (!isBelow(*p.object, *header)) continue;
            barFrom = std::min(barFrom, p.order);
            if (!any) bar = p.rect;
            const float x0 = std::min(bar.x, p.rect.x), y0 = std::min(bar.y, p.rect.y);
            bar = Rect(x0, y0, std::max(bar.xMax(), p.rect.xMax()) - x0, std::max(bar.yMax(), p.rect.yMax()) - y0);
            any = true;
        }
        for (const Part& p : parts) {
            if (p.caption || isBelow(*p.object, *header) || p.order > barFrom || !meet(p.area, bar)) continue;
            add("under the header: " + p.path + (p.interactive ? "" : " (text)"),
                "under the header bar " + describe(bar) + ": " + what(p));
        }
    }
    // The button a text stands on as its caption, if it is one.
    auto captionOwner = [&](const Part& text) -> const Part* {
        if (!text.textWidget) return nullptr;
        for (const Part& button : parts) {
            if (button.interactive && isBelow(*text.object, *button.object) && within(text.rect, button.area) &&
                text.order > button.order)
                return &button;
        }
        return nullptr;
    };
    // Covered by a widget drawn over it (not its own parts, not a caption or icon on a button).
    for (const Part& p : parts) {
        if (p.caption) continue;
        const bool inHeader = header && isBelow(*p.object, *header);
        for (const Part& drawnOver : all) {
            if (drawnOver.order <= p.order || isBelow(*drawnOver.object, *p.object) || drawnOver.object == p.object) continue;
            if (header && !inHeader && isBelow(*drawnOver.object, *header)) continue; // under the header: found above
            // A button's caption covers what its button covers.
            const Part* button = captionOwner(drawnOver);
            const Part& over = button ? *button : drawnOver;
            if (isBelow(*over.object, *p.object) || over.object == p.object) continue;
            const bool interactiveOver = seenInteractive.count(over.object) != 0;
            if (p.interactive && interactiveOver) continue; // an overlap, found above
            const Rect cover = drawnOver.rect;
            if (!meet(p.area, cover)) continue;
            if (p.interactive && !interactiveOver && within(cover, p.area)) continue; // its caption or icon
            add("covered: " + p.path + (p.interactive ? "" : " (text)") + " by " + over.path,
                "covered: " + what(p) + " by " + drawnOver.path + " at " + describe(cover));
        }
    }
    // A picture hidden under a button drawn over it (not the button's own background).
    for (const Part& picture : all) {
        if (picture.textWidget || seenInteractive.count(picture.object) || within(screen, picture.rect)) continue;
        for (const Part& button : parts) {
            if (!button.interactive || button.order <= picture.order || !meet(picture.rect, button.area)) continue;
            if (within(button.area, picture.rect) || isBelow(*picture.object, *button.object) ||
                isBelow(*button.object, *picture.object))
                continue;
            if (header && isBelow(*button.object, *header) && !isBelow(*picture.object, *header)) {
                add("under the header: " + picture.path + " (picture)",
                    "under the header bar: " + picture.path + " at " + describe(picture.rect));
                continue;
            }
            add("covered: " + picture.path + " (picture) by " + button.path,
                "covered: the picture " + picture.path + " at " + describe(picture.rect) + " by " + what(button));
        }
    }
    // A button with no text on it: nothing says what it does (the renderer draws no art).
    for (const Part& button : parts) {
        if (!button.interactive || button.art) continue;
        const bool said = std::any_of(parts.begin(), parts.end(), [&](const Part& text) {
            return !text.text.empty() && (isBelow(*text.object, *button.object) || within(text.area, button.area));
        });
        if (!said) add("blank: " + button.path, "blank: " + what(button) + " shows no text");
    }
    // Cut texts, and what runs off the screen.
    for (std::size_t i = coverFrom; i < drawn.size(); ++i) {
        const SceneRenderer::Shown& s = drawn[i];
        if (s.dimmed || !s.textCut) continue;
        const std::string path = pathOf(*s.widget->gameObject());
        add("cut: " + path + " \"" + s.text + "\"", "cut: " + path + " \"" + s.text + "\" does not fit " + describe(s.rect) +
                                                        " at " + std::to_string(static_cast<int>(s.textSize)) + " pixels");
    }
    for (const Part& p : parts) {
        if (p.caption || within(p.area, screen)) continue;
        add("off the screen: " + p.path + (p.interactive ? "" : " (text)"), "off the screen: " + what(p));
    }
    return out;
}

// The listed findings: "screen | finding" a line, "#" starts a comment.
std::map<std::string, std::set<std::string>> knownFaults() {
    std::map<std::string, std::set<std::string>> known;
    std::ifstream in(std::string(WRESTLING_TESTS_DIR) + "/e2e/data/screen-layout-faults.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t bar = line.find(" | ");
        if (bar == std::string::npos) continue;
        known[line.substr(0, bar)].insert(line.substr(bar + 3));
    }
    return known;
}

class ScreenLayout;

struct Screen {
    const char* name;
    std::vector<std::string> templates; // the templates it shows (each must have been created)
    std::function<void(ScreenLayout&)> open;
};

class ScreenLayout : public frontend_testing::MenuFixture, public ::testing::WithParamInterface<Screen> {
public:
    using MenuFixture::exists;
    using MenuFixture::run;
    using MenuFixture::tap;
    void SetUp() override {
        MenuFixture::SetUp();
        platform::DateTime::setNow(platform::DateTime(2026, 3, 10, 10, 0, 0));
        boot();
        finishLoad();
        engine->step();
    }
    void TearDown() override {
        platform::DateTime::useSystemClock();
        MenuFixture::TearDown();
    }

    // Taps the widget once it shows, and lets what it opens start.
    void press(const std::string& path, float within = 5.0f) {
        for (int frame = 0; frame < static_cast<int>(within * 60.0f) && !exists(path); ++frame) engine->step();
        ASSERT_TRUE(exists(path)) << "nothing to tap at " << path;
        tap(path);
        finishLoad();
        run(0.7f);
    }
    // Lets a scene load that a tap asked for finish.
    void settle() {
        finishLoad();
        run(0.5f);
    }
    void setCoins(int coins) {
        platform::PlayerPrefs::setInt("COINS_KEY", coins);
        platform::PlayerPrefs::save();
    }
    // Steps frames until the object at the path shows (or the time is up).
    void waitFor(const std::string& path, float seconds = 30.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !exists(path); ++frame) engine->step();
        ASSERT_TRUE(exists(path)) << "no " << path << " after " << seconds << " s";
    }
    // The pilot plays the human side until the match has its result.
    void fightToTheResult(std::uint64_t seed = 3) {
        FightPilot pilot(seed);
        for (int frame = 0; frame < 60 * 600; ++frame) {
            pilot.beforeFrame();
            engine->step();
            LevelManager* driver = LevelManager::lInstance.get();
            if (driver && !driver->matchResults.empty()) {
                pilot.letGoOfTheControls();
                return;
            }
        }
        FAIL() << "the fight had no result";
    }
    // A screen made as the game makes it (where no tap of the player's reaches the moment).
    void open(const std::string& path) {
        platform::instantiate(platform::Resources::loadTemplate(path));
        run(1.0f);
    }
    // A match whose result is set where the fight would end: its end screen, made as the
    // match makes it.
    void forceResult(GameConstants::Winner winner, const std::string& endScreen) {
        GameConstants::winner = winner;
        GameConstants::winStatus = GameConstants::WinStatus::POINTS;
        open(endScreen);
    }
    // The career road to the versus screen of level 1.
    void toCareerVersus() {
        press("MainMenu/MainPanel/CareerButton");
        press("EpisodeMenu/Episodes/Episode1/Open/1");
        press("mapMenu/Scroll/Content/Level_1");
        press("ComboSelectionMenu/Holder/StartMatchButton");
    }
    // From the versus screen into the match, to the bell.
    void toTheFight() {
        press("VersusMenuPrefab/StartButton");
        settle();
        waitFor("HUD", 40.0f);
        run(2.0f);
    }
};

TEST_P(ScreenLayout, HoldsItsLayout) {
    const Screen& screen = GetParam();
    screen.open(*this);
    if (HasFatalFailure()) return;
    run(1.0f);
    for (const std::string& name : screen.templates) EXPECT_TRUE(wasOpened(name)) << name << " was not created";

    // Drawn in the default window and in one of another shape (the canvas letterboxed and
    // smaller), the same findings hold in both.
    const std::set<std::string> listed = knownFaults()[screen.name];
    std::set<std::string> found;
    for (const auto& [width, height] : kWindows) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        SCOPED_TRACE(size);
        platform::OffscreenPicture picture(width, height);
        ASSERT_NE(picture.renderer(), nullptr) << picture.error();
        SceneRenderer renderer(picture.renderer());
        renderer.draw();
        if (const char* gallery = std::getenv("WRESTLING_GALLERY"); gallery && *gallery) {
            std::string file = screen.name;
            std::replace(file.begin(), file.end(), ' ', '-');
            if (width != kWidth || height != kHeight) file += "-" + std::to_string(width) + "x" + std::to_string(height);
            std::string why;
            EXPECT_TRUE(picture.savePng(std::filesystem::path(gallery) / (file + ".png"), why)) << why;
            // Beside it, what each drawn widget is: its path, where it stands, its text.
            std::ofstream list(std::filesystem::path(gallery) / (file + ".txt"));
            for (const SceneRenderer::Shown& s : renderer.shown()) {
                list << pathOf(*s.widget->gameObject()) << " " << describe(s.rect) << (s.interactive ? " tap" : "")
                     << (s.dimmed ? " dimmed" : "") << (s.text.empty() ? "" : " \"" + s.text + "\"") << "\n";
            }
        }
        for (const Finding& f : findingsOf(renderer.shown())) {
            found.insert(f.key);
            EXPECT_TRUE(listed.count(f.key)) << screen.name << " at " << size << ": " << f.detail
                                             << "\n  (as listed: " << screen.name << " | " << f.key << ")";
        }
    }
    for (const std::string& key : listed) {
        EXPECT_TRUE(found.count(key)) << screen.name << ": the listed \"" << key
                                      << "\" no longer shows: take it off data/screen-layout-faults.txt";
    }
}

// The roads to the screens.
void toLadder(ScreenLayout& s) {
    s.press("MainMenu/MainPanel/TournamentsButton");
    s.press("CareerMenu/KnockOutButton");
    s.press("EntryFeeDialog/Body/OkButton");
}
void toLadderVersus(ScreenLayout& s) {
    toLadder(s);
    s.press("SuddenDeathTournament/NextButton");
}
void toBracket(ScreenLayout& s) {
    toLadderVersus(s);
    s.press("VersusMenuPrefab/ModePanel/TournamentMode/TournamentButton");
}
void toWorldCup(ScreenLayout& s) {
    s.setCoins(400);
    s.press("MainMenu/MainPanel/TournamentsButton");
    s.press("CareerMenu/ChampionShipButton");
    s.press("EntryFeeDialog/Body/OkButton");
}
// The world cup's three group matches, their results set where the fights end.
void throughTheGroupStage(ScreenLayout& s, GameConstants::Winner winner) {
    toWorldCup(s);
    for (int match = 0; match < 3; ++match) {
        if (!s.exists("wcGroupStage")) s.press("CareerMenu/ChampionShipButton");
        s.press("wcGroupStage/NextButton");
        s.press("VersusMenuPrefab/StartButton");
        s.settle();
        s.forceResult(winner, "SubMenus/WCMatchEndMenuManager");
        s.press(winner == GameConstants::Winner::PLAYER ? "WCMatchEndMenuManager/NextButton"
                                                        : "WCMatchEndMenuManager/MainMenuButton");
        s.settle();
    }
    if (!s.exists("wcGroupStage")) s.press("CareerMenu/ChampionShipButton");
}
void toWorldCupKnockOuts(ScreenLayout& s) {
    throughTheGroupStage(s, GameConstants::Winner::PLAYER);
    GameConstants::wcPlayingTeams[0]->pointss += 10; // first in the group, whatever the others drew
    s.press("wcGroupStage/NextButton");
    s.press("AlertDialog/Body/OkButton");
}
void toCareerLevel(ScreenLayout& s) {
    s.press("MainMenu/MainPanel/CareerButton");
    s.press("EpisodeMenu/Episodes/Episode1/Open/1");
    s.press("mapMenu/Scroll/Content/Level_1");
}
void toCareerMatch(ScreenLayout& s) {
    s.toCareerVersus();
    s.press("VersusMenuPrefab/StartButton");
    s.settle();
}
void toCareerFight(ScreenLayout& s) {
    s.toCareerVersus();
    s.toTheFight();
}
void toWrestlerChoice(ScreenLayout& s) {
    s.press("Header/ProfileButton");
    s.press("PlayerProfileMenu/OkButton");
}
void toTexturePicker(ScreenLayout& s) {
    toWrestlerChoice(s);
    s.press("PlayerCustomizationMenu/LooksButton");
    s.press("PostCustomizationMenu/TextureButton");
}
// The looks shop with one category's pack open.
std::function<void(ScreenLayout&)> lookAt(const std::string& category) {
    return [category](ScreenLayout& s) {
        toWrestlerChoice(s);
        s.press("PlayerCustomizationMenu/LooksButton");
        s.press("PostCustomizationMenu/Categories/" + category);
    };
}
void toLineUp(ScreenLayout& s) { s.press("MainMenu/MainPanel/LineUpButton"); }
void toSubstitutes(ScreenLayout& s) {
    toLineUp(s);
    s.press("PlayerLineUpMenu/TeamManager");
    s.press("PlayerLineUpMenu/LineUp/0");
}
void toCarousel(ScreenLayout& s) { s.press("MainMenu/MainPanel/StatsPanel/WrestlerButton"); }
void toGym(ScreenLayout& s) {
    toCarousel(s);
    s.press("PlayerSelectionMenu/GymButton");
}

const std::vector<Screen>& screens() {
    using W = GameConstants::Winner;
    static const std::vector<Screen> all = {
        // The main menu and what opens over it.
        {"main menu", {"MainMenu", "Header"}, [](ScreenLayout&) {}},
        {"more-games panel", {"MainMenu"},
         [](ScreenLayout& s) { s.press("MainMenu/MainPanel/Promotion/MoreGamesPanel/SlidingBackground/Knob"); }},
        {"settings", {"SettingsMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/SettingsButton"); }},
        {"language", {"LanguageMenu"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/SettingsButton");
             s.press("SettingsMenu/Body/Language/LanguageButton");
         }},
        {"profile", {"PlayerProfileMenu"}, [](ScreenLayout& s) { s.press("Header/ProfileButton"); }},
        {"like us", {"LikeUsMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/Promotion/LikeUsButton"); }},
        {"rating", {"RateUsDialog"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/Promotion/LikeUsButton");
             s.press("LikeUsMenu/Body/YesButton");
         }},
        // The answer to a rewarded video when there is none to show.
        {"no video", {"NoAdsAvailable"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/FreeCoinsButton"); }},
        {"achievements", {"PlayerAchievementsMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/ProgressButton"); }},
        {"entrance choice", {"EntranceSelectionMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/EntranceButton"); }},
        {"daily challenge", {"VersusMenuPrefab"},
         [](ScreenLayout& s) { s.press("MainMenu/MainPanel/DailyPanel/DailyChallengeButton"); }},
        {"daily challenge fight", {}, // the cash counter slid in, as a landed punch slides it
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/DailyPanel/DailyChallengeButton");
             s.toTheFight();
             ASSERT_NE(CashScript::instance.get(), nullptr);
             CashScript::instance->enableNow();
             s.run(0.6f);
         }},
        // The squad.
        {"team manager", {"PlayerLineUpMenu"}, toLineUp}, // he introduces the line-up on its first showing
        {"line-up", {"PlayerLineUpMenu"},
         [](ScreenLayout& s) {
             toLineUp(s);
             s.press("PlayerLineUpMenu/TeamManager");
         }},
        {"substitutes", {"PlayerLineUpMenu"},
         [](ScreenLayout& s) {
             toSubstitutes(s);
         }},
        {"substitute to buy", {"PlayerLineUpMenu"},
         [](ScreenLayout& s) {
             toSubstitutes(s);
             s.press("PlayerLineUpMenu/Substitutes/Page1Locks/0");
         }},
        {"skills", {"PlayerLineUpMenu"},
         [](ScreenLayout& s) {
             s.setCoins(420);
             toSubstitutes(s);
             s.press("PlayerLineUpMenu/Substitutes/Page1Locks/0");
             s.press("PlayerLineUpMenu/Substitutes/BuyDialogue/Yes");
             s.press("PlayerLineUpMenu/Substitutes/Page1/2");
         }},
        {"wrestler carousel", {"PlayerSelectionMenu"}, toCarousel},
        {"gym", {"PlayerGymMenu"}, toGym},
        {"wrestler choice", {"PlayerCustomizationMenu"}, toWrestlerChoice},
        {"looks shop", {"PostCustomizationMenu"},
         [](ScreenLayout& s) {
             toWrestlerChoice(s);
             s.press("PlayerCustomizationMenu/LooksButton");
         }},
        {"looks shop gloves", {"GlovePack"}, lookAt("Gloves")},
        {"looks shop shirts", {"ShirtPack"}, lookAt("Shirt")},
        {"looks shop beards", {"BeardPack"}, lookAt("Beard")},
        {"looks shop skin", {"SkinColorPack"}, lookAt("Skin")},
        {"looks shop hair", {"HairsPack"}, lookAt("Hair")},
        {"looks shop shorts", {"ShortsPack"}, lookAt("Shorts")},
        {"looks shop tattoos", {"TattooPack"}, lookAt("Tattoo")},
        {"looks shop shoes", {"ShoesPack"}, lookAt("Shoes")},
        {"texture picker", {"CustomizePlayerMenu"}, toTexturePicker},
        {"quick versus", {"VersusMenu"},
         [](ScreenLayout& s) {
             toTexturePicker(s);
             s.press("CustomizePlayerMenu/NextButton");
         }},
        {"match length", {"PlayModeMenu"},
         [](ScreenLayout& s) {
             toTexturePicker(s);
             s.press("CustomizePlayerMenu/NextButton");
             s.press("VersusMenu/MatchLengthButton");
         }},
        // The career road.
        {"episodes", {"EpisodeMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/CareerButton"); }},
        {"career map", {"mapMenu"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/CareerButton");
             s.press("EpisodeMenu/Episodes/Episode1/Open/1");
         }},
        {"combo shop", {"ComboSelectionMenu", "InventoryComboItem"}, toCareerLevel},
        {"versus", {"VersusMenuPrefab"}, [](ScreenLayout& s) { s.toCareerVersus(); }},
        {"loading", {"LoadingMenu"},
         [](ScreenLayout& s) {
             s.toCareerVersus();
             s.tap("VersusMenuPrefab/StartButton");
         }},
        // The match.
        {"ring entrances", {"WarmUpPlayersMenuPrefab"}, toCareerMatch},
        {"fight", {}, toCareerFight},
        {"refill panel", {},
         [](ScreenLayout& s) {
             toCareerFight(s);
             GameConstants::playerLife = 20.0f; // the refill is sold to a wrestler low on life
             s.press("HUD/EnergyGainButton");
         }},
        {"pause", {"PauseMenu"},
         [](ScreenLayout& s) {
             toCareerFight(s);
             s.press("HUD/PauseButton");
         }},
        {"round break", {"RoundUpScoringMenu"},
         [](ScreenLayout& s) {
             toCareerFight(s);
             s.open("PrefabsContainer/RoundUpScoringMenu");
         }},
        {"knock-out summary", {"KoMatchSummary", "VictoryEffect"},
         [](ScreenLayout& s) {
             toCareerMatch(s);
             s.fightToTheResult();
             s.waitFor("KoMatchSummary/Body/ContinueButton");
         }},
        {"reward", {"QuickMatchEndMenuManager"},
         [](ScreenLayout& s) {
             toCareerMatch(s);
             s.fightToTheResult();
             s.press("KoMatchSummary/Body/ContinueButton", 20.0f);
         }},
        {"points summary", {"MatchSummary"},
         [](ScreenLayout& s) {
             toCareerFight(s);
             s.open("SubMenus/MatchSummary");
         }},
        {"match lost", {"youLoseMenu"},
         [](ScreenLayout& s) {
             toCareerFight(s);
             GameConstants::winner = W::AI;
             s.open("PrefabsContainer/youLoseMenu");
         }},
        {"tutorial question", {"AlertDialog"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/SettingsButton");
             s.press("SettingsMenu/Body/TutorialButton");
         }},
        {"tutorial", {"TutorialMenuPrefab"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/SettingsButton");
             s.press("SettingsMenu/Body/TutorialButton");
             s.press("AlertDialog/Body/OkButton");
             s.settle();
             s.waitFor("TutorialMenuPrefab", 60.0f);
         }},
        // The career hub's tournaments.
        {"career hub", {"CareerMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/TournamentsButton"); }},
        {"entry fee", {"EntryFeeDialog"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/TournamentsButton");
             s.press("CareerMenu/KnockOutButton");
         }},
        {"not enough coins", {"InsufficientAmoutDialog"},
         [](ScreenLayout& s) {
             s.setCoins(0);
             s.press("MainMenu/MainPanel/TournamentsButton");
             s.press("CareerMenu/KnockOutButton");
             s.press("EntryFeeDialog/Body/OkButton");
         }},
        {"sudden-death ladder", {"SuddenDeathTournament"}, toLadder},
        {"sudden-death versus", {"VersusMenuPrefab"}, toLadderVersus},
        {"sudden-death result", {"KOMatchEndMenuManager"},
         [](ScreenLayout& s) {
             toLadderVersus(s);
             s.toTheFight();
             s.forceResult(W::PLAYER, "SubMenus/KOMatchEndMenuManager");
         }},
        {"sudden-death won", {"koFinalDialog"},
         [](ScreenLayout& s) {
             toLadder(s);
             for (int match = 1; match <= 8; ++match) {
                 s.press("SuddenDeathTournament/NextButton");
                 s.press("VersusMenuPrefab/StartButton");
                 s.settle();
                 s.forceResult(W::PLAYER, "SubMenus/KOMatchEndMenuManager");
                 s.press("KOMatchEndMenuManager/Body/NextButton");
                 s.settle();
             }
             s.waitFor("koFinalDialog", 10.0f);
         }},
        {"bracket", {"TorunamentLevelsMenu"}, toBracket},
        {"bracket quit", {"AlertDialog"},
         [](ScreenLayout& s) {
             toBracket(s);
             s.press("TorunamentLevelsMenu/BackButton");
         }},
        {"bracket result", {"MatchEndMenu_Tournament"},
         [](ScreenLayout& s) {
             toBracket(s);
             s.press("TorunamentLevelsMenu/NextButton");
             s.toTheFight();
             s.forceResult(W::PLAYER, "SubMenus/MatchEndMenu_Tournament");
         }},
        {"world cup groups", {"wcGroupStage"}, toWorldCup},
        {"world cup versus", {"VersusMenuPrefab"},
         [](ScreenLayout& s) {
             toWorldCup(s);
             s.press("wcGroupStage/NextButton");
         }},
        {"world cup result", {"WCMatchEndMenuManager"},
         [](ScreenLayout& s) {
             toWorldCup(s);
             s.press("wcGroupStage/NextButton");
             s.toTheFight();
             s.forceResult(W::PLAYER, "SubMenus/WCMatchEndMenuManager");
         }},
        {"world cup rematch", {"wcLooseAlert"},
         [](ScreenLayout& s) {
             toWorldCupKnockOuts(s);
             s.press("wcKnockOuts/NextButton");
             s.toTheFight();
             s.forceResult(W::AI, "SubMenus/WCMatchEndMenuManager");
         }},
        {"world cup out", {"wcLossMenu"},
         [](ScreenLayout& s) {
             throughTheGroupStage(s, W::AI);
             s.press("wcGroupStage/NextButton");
         }},
        {"world cup knock-outs", {"wcKnockOuts"}, toWorldCupKnockOuts},
        {"world cup won", {"wcFinalDialog"},
         [](ScreenLayout& s) {
             toWorldCupKnockOuts(s);
             for (int knockout = 0; knockout < 2; ++knockout) {
                 if (!s.exists("wcKnockOuts")) {
                     s.press("CareerMenu/ChampionShipButton");
                     s.press("wcGroupStage/NextButton");
                 }
                 s.press("wcKnockOuts/NextButton");
                 s.press("VersusMenuPrefab/StartButton");
                 s.settle();
                 s.forceResult(W::PLAYER, "SubMenus/WCMatchEndMenuManager");
                 s.press("WCMatchEndMenuManager/NextButton");
                 s.settle();
             }
             s.waitFor("wcFinalDialog", 10.0f);
         }},
        {"briefcase bracket", {"clashModeMenu"}, [](ScreenLayout& s) { s.press("MainMenu/MainPanel/ClashButton"); }},
        {"briefcase fight", {}, // two a side: the tag button shows
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/ClashButton");
             s.press("clashModeMenu/NextButton");
             s.toTheFight();
         }},
        {"briefcase versus", {"VersusMenuPrefab"},
         [](ScreenLayout& s) {
             s.press("MainMenu/MainPanel/ClashButton");
             s.press("clashModeMenu/NextButton");
         }},
        // Scenes of their own.
        {"level map scene", {},
         [](ScreenLayout& s) {
             platform::SceneManager::loadScene("MapScene");
             s.settle();
         }},
    };
    return all;
}

// The templates with widgets that no road of the game opens, each with the reason.
const std::map<std::string, std::string>& notReached() {
    static const std::map<std::string, std::string> all = {
        {"SummaryMenu", "no screen opens the older team summary"},
        {"PlayerEfficiencyMenu", "no screen opens the efficiency screen"},
        {"CountrySelectionMenu", "only the league mode opens it, and no road sets that mode"},
        {"DualClashMenu", "no screen opens the dual-clash overlay"},
        {"BuildTeamMenu", "no screen opens the team builder's intro"},
    };
    return all;
}

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Every template that makes widgets is one of the screens above, or one no road reaches.
TEST_F(ScreenLayout, EveryTemplateWithWidgetsIsAScreenChecked) {
    std::set<std::string> checked;
    for (const Screen& screen : screens()) checked.insert(screen.templates.begin(), screen.templates.end());
    for (const auto& [name, why] : notReached()) EXPECT_FALSE(checked.count(name)) << name << " is checked: " << why;
    std::set<std::string> seen;
    for (const std::string& path : platform::Resources::paths<platform::Template>()) {
        const platform::TemplateRef made = platform::Resources::loadTemplate(path);
        if (!made || !seen.insert(made->name).second) continue;
        GameObject* root = platform::instantiate(made);
        if (!root) continue;
        std::vector<GameObject*> tree;
        root->collectHierarchy(tree, true);
        const bool widgets = std::any_of(tree.begin(), tree.end(), [](GameObject* g) { return g->getComponent<platform::Widget>(); });
        platform::destroy(root);
        engine->step();
        if (!widgets) continue;
        EXPECT_TRUE(checked.count(made->name) || notReached().count(made->name))
            << "the template " << made->name << " (\"" << path << "\") makes widgets but no screen of this test shows it";
    }
}

std::string testName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string(info.param.name)) {
        if (c == ' ' || c == '-' || c == '\'') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(screens()), testName);

} // namespace
