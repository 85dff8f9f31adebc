// The squad line-up "Menus/PlayerLineUpMenu" (also PrefabsContainer.PlayerLineUpMenu) with
// its substitutes list and skills panel on the same root, and the team-manager intro
// PrefabsContainer.BuildTeamMenu.
//
// Line-up: the panels "LineUp" (starter rows "0" and "1", the average bar), "Substitutes"
// (pages "Page1" with rows "2" to "6" and "Page2" with rows "7" to "11", each page's locks
// "Page1Locks" ("0" to "4") and "Page2Locks" ("5" to "9") lying over the rows, the page
// buttons and the unlock question "BuyDialogue"), "Skills" (the member card, four skill
// bars, swap, upgrade and unlock buttons), the manager panel "TeamManager" and "BackButton".
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/BuildTeamScript.hpp"
#include "frontend/PlayerLineUpManager.hpp"
#include "frontend/PlayerSkillsManager.hpp"
#include "frontend/SubstitutePlayersList.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/TweenColor.hpp"

namespace content {

using platform::GameObject;
using namespace menu;

namespace {

constexpr int kLockDepth = 3;
constexpr int kQuestionDepth = 4;
constexpr int kManagerDepth = 6;
const platform::Vector2 kStarterRow{400.0f, 300.0f};
const platform::Vector2 kSubRow{280.0f, 360.0f};
const platform::Vector2 kButtonSize{260.0f, 90.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};
const platform::Vector2 kTitle{600.0f, 70.0f};
const platform::Vector2 kWord{120.0f, 36.0f};
constexpr float kTitleY = 360.0f; // each panel's title, below the header bar beside the back button

// A fixed text of its own (a title, or the word that says what a figure beside it is).
platform::Label* words(const std::string& name, platform::Transform* parent, platform::Vector2 at, platform::Vector2 size,
                       const std::string& text) {
    platform::Label* l = label(name, parent, at, size);
    l->setText(text);
    return l;
}

// A starter row: its title, the marker (the row's ground, blinking red while he is tired),
// the face, the shirt number and name beside it, and the skill bar with its status.
void starterParts(GameObject* row, int r) {
    platform::Transform* t = row->transform();
    GameObject* marker = picture("Marker", t, {}, kStarterRow, "row_marker")->gameObject();
    auto* blink = marker->addComponent<platform::TweenColor>();
    blink->from = platform::Color::white();
    blink->to = platform::Color::red();
    blink->duration = 0.5f;
    blink->style = platform::TweenStyle::PingPong;
    blink->setEnabled(false);
    marker->setActive(false);
    words("Title", t, {0.0f, 120.0f}, {380.0f, 44.0f}, "Starter " + std::to_string(r + 1));
    picture("Face", t, {-110.0f, 25.0f}, {120.0f, 120.0f}, "w_1");
    words("NumberTitle", t, {50.0f, 60.0f}, kWord, "Shirt");
    label("Number", t, {145.0f, 60.0f}, {80.0f, 40.0f});
    label("Name", t, {85.0f, 0.0f}, {220.0f, 44.0f});
    words("SkillTitle", t, {-130.0f, -90.0f}, kWord, "Skill");
    bar("SkillBar", t, {30.0f, -90.0f}, {200.0f, 24.0f}, 0.0f);
    picture("Status", t, {165.0f, -90.0f}, {44.0f, 44.0f}, "battery");
}

// A substitute's row or the skills panel's card: the shirt number, the face, the name, the
// skill fill and the mean skill, top to bottom, at the given height.
void memberParts(GameObject* holder, platform::Vector2 size) {
    platform::Transform* t = holder->transform();
    const float top = size.y * 0.5f;
    words("NumberTitle", t, {-50.0f, top - 30.0f}, kWord, "Shirt");
    label("Number", t, {50.0f, top - 30.0f}, {80.0f, 40.0f});
    picture("Face", t, {0.0f, top - 130.0f}, {120.0f, 120.0f}, "w_1");
    label("Name", t, {0.0f, top - 220.0f}, {size.x - 20.0f, 44.0f});
    picture("FillTrack", t, {0.0f, top - 270.0f}, {size.x * 0.8f, 24.0f}, "skill_track")->setColor(kBarTrack);
    picture("Fill", t, {0.0f, top - 270.0f}, {size.x * 0.8f, 24.0f}, "skill_fill");
    words("SkillTitle", t, {-60.0f, top - 315.0f}, kWord, "Skill");
    label("Skill", t, {60.0f, top - 315.0f}, kWord);
}

void buildLineUp(GameObject& root) {
    rootPanel(root, kScreenDepth);
    // The list and the skills panel first: the line-up's creation refreshes them by name.
    auto* list = root.addComponent<SubstitutePlayersList>();
    auto* skills = root.addComponent<PlayerSkillsManager>();
    auto* lineUp = root.addComponent<PlayerLineUpManager>();

    // The line-up: the two starters and the team's average.
    GameObject* panel = node("LineUp", root.transform());
    lineUp->lineUpManager = panel;
    words("Title", panel->transform(), {0.0f, kTitleY}, kTitle, "Line-up");
    for (int r = 0; r < 2; ++r) {
        GameObject* row = selfButton(std::to_string(r), panel->transform(), {r == 0 ? -300.0f : 300.0f, 100.0f},
                                     kStarterRow, lineUp, "selectedSubPlayer", 0);
        starterParts(row, r);
        lineUp->players.emplace_back(row);
    }
    words("Hint", panel->transform(), {0.0f, -95.0f}, {900.0f, 44.0f}, "Tap a starter to put a substitute in his place");
    words("AverageTitle", panel->transform(), {-510.0f, -160.0f}, {280.0f, 44.0f}, "Team average");
    lineUp->AverageTeamSkills = bar("AverageBar", panel->transform(), {0.0f, -160.0f}, {700.0f, 30.0f}, 0.0f);

    // The substitutes: two pages of five, each locked one under its lock, and the question
    // that sells the unlock.
    GameObject* subs = node("Substitutes", root.transform());
    lineUp->PlayerSwapManager = subs;
    words("Title", subs->transform(), {0.0f, kTitleY}, kTitle, "Substitutes");
    GameObject* pages[2] = {node("Page1", subs->transform()), node("Page2", subs->transform())};
    GameObject* locks[2] = {node("Page1Locks", subs->transform()), node("Page2Locks", subs->transform())};
    for (int page = 0; page < 2; ++page) {
        words("PageTitle", pages[page]->transform(), {0.0f, 280.0f}, {300.0f, 44.0f},
              "Page " + std::to_string(page + 1) + " of 2");
    }
    for (int i = 0; i < 10; ++i) {
        const int page = i / 5;
        const platform::Vector2 at{-640.0f + 320.0f * static_cast<float>(i % 5), 40.0f};
        GameObject* row = selfButton(std::to_string(i + 2), pages[page]->transform(), at, kSubRow, list,
                                     "selectedSubPlayer", 0);
        memberParts(row, kSubRow);
        list->subPlayers.emplace_back(row);
        GameObject* lock = selfButton(std::to_string(i), locks[page]->transform(), at, kSubRow, list, "LockClicked", kLockDepth);
        lock->getComponent<platform::Sprite>()->setColor(kLockColour);
        captioned(lock, "Locked");
        const std::string price = std::to_string(SubstitutePlayersList::kUnlockPrice) + " coins";
        words("Price", lock->transform(), {0.0f, -70.0f}, {260.0f, 44.0f}, price)->setDepth(kLockDepth);
    }
    list->step1 = pages[0];
    list->step2 = pages[1];
    list->step1Locks = locks[0];
    list->step2Locks = locks[1];
    captioned(button("NextPage", subs->transform(), {860.0f, 40.0f}, kIcon, list, "stepUp"), "▶");
    captioned(button("PreviousPage", subs->transform(), {-860.0f, 40.0f}, kIcon, list, "stepDown"), "◀");
    GameObject* question = node("BuyDialogue", subs->transform(), {0.0f, -300.0f});
    list->BuyDialogue = question;
    words("Question", question->transform(), {0.0f, 60.0f}, {800.0f, 60.0f},
          "Unlock this wrestler for " + std::to_string(SubstitutePlayersList::kUnlockPrice) + " coins?");
    for (const auto& [name, method] : {std::pair{"Yes", "BuyButtonClicked"}, std::pair{"No", "HideBuyDialogue"}}) {
        GameObject* answer = button(name, question->transform(), {std::string(name) == "Yes" ? -160.0f : 160.0f, -40.0f},
                                    kButtonSize, list, method);
        answer->getComponent<platform::Sprite>()->setDepth(kQuestionDepth);
        captioned(answer, name);
    }
    subs->setActive(false);

    // The skills panel: the member's card, his four skills, and what can be done with him.
    GameObject* skillPanel = node("Skills", root.transform());
    lineUp->PlayerSkillManager = skillPanel;
    words("Title", skillPanel->transform(), {0.0f, kTitleY}, kTitle, "Skills");
    GameObject* card = node("Card", skillPanel->transform(), {-500.0f, 40.0f});
    memberParts(card, {360.0f, 400.0f});
    label("Extra", card->transform(), {0.0f, -225.0f}, {360.0f, 40.0f});
    skills->subPlayers = card;
    const char* const kSkills[] = {"Defense", "Quickness", "Stamina", "Strength"};
    const char* const kSkillWords[] = {"Defence", "Quickness", "Stamina", "Strength"};
    platform::ProgressBar* skillBars[4] = {};
    for (int k = 0; k < 4; ++k) {
        const float y = 200.0f - 80.0f * static_cast<float>(k);
        words(std::string(kSkills[k]) + "Title", skillPanel->transform(), {-160.0f, y}, {220.0f, 44.0f}, kSkillWords[k]);
        skillBars[k] = bar(kSkills[k], skillPanel->transform(), {200.0f, y}, {500.0f, 30.0f}, 0.0f);
    }
    skills->defense = skillBars[0];
    skills->Quickness = skillBars[1];
    skills->Stamina = skillBars[2];
    skills->strength = skillBars[3];
    skills->buyButton = captioned(button("SwapButton", skillPanel->transform(), {0.0f, -220.0f}, kButtonSize, skills,
                                         "substitutePlayer"),
                                  "Swap in");
    GameObject* upgrade = button("UpgradeButton", skillPanel->transform(), {300.0f, -220.0f}, kButtonSize, skills, "upgradePack");
    captioned(upgrade, "Upgrade");
    skills->upgradeButton = upgrade;
    // What an upgrade gives and costs, under its button (it goes with it).
    words("Price", upgrade->transform(), {0.0f, -70.0f}, {360.0f, 40.0f},
          "+2 a skill: " + std::to_string(PlayerSkillsManager::kUpgradePrice) + " coins");
    GameObject* unlock = captioned(button("UnlockButton", skillPanel->transform(), {600.0f, -220.0f}, kButtonSize, skills,
                                          "unlockPlayerNow"),
                                   "Unlock");
    unlock->setActive(false);
    skills->lockButton = unlock;
    GameObject* hint = picture("Pointer", skillPanel->transform(), {300.0f, -355.0f}, {70.0f, 70.0f}, "pointer")->gameObject();
    hint->setActive(false);
    skills->pointer = hint;
    skillPanel->setActive(false);

    // The manager's panel over the screen, with his advice; a tap closes it.
    GameObject* manager = button("TeamManager", root.transform(), {0.0f, -340.0f}, {1000.0f, 260.0f}, lineUp,
                                 "ResponseToTeamManager");
    manager->getComponent<platform::Sprite>()->setDepth(kManagerDepth);
    picture("Manager", manager->transform(), {-400.0f, 0.0f}, {160.0f, 220.0f}, "team_manager")->setDepth(kManagerDepth);
    words("Title", manager->transform(), {80.0f, 90.0f}, {760.0f, 50.0f}, "Team manager")->setDepth(kManagerDepth);
    lineUp->managerAdvice = label("Advice", manager->transform(), {80.0f, -20.0f}, {760.0f, 150.0f});
    lineUp->managerAdvice->setDepth(kManagerDepth);
    lineUp->TeamManager = manager;

    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, lineUp, "BackButtonClicked"), "Back");
}

void buildTeamIntro(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* intro = root.addComponent<BuildTeamScript>();
    intro->bg = picture("Backdrop", root.transform(), {}, {1920.0f, 1080.0f}, "intro_backdrop")->gameObject();
    GameObject* manager = button("TeamManager", root.transform(), {0.0f, -200.0f}, {1000.0f, 300.0f}, intro, "hidemanager");
    manager->getComponent<platform::Sprite>()->setDepth(2);
    intro->advice = label("Advice", manager->transform(), {80.0f, 0.0f}, {760.0f, 240.0f});
    intro->TeamManager = manager;
    intro->status = label("Status", root.transform(), {0.0f, 260.0f}, {800.0f, 60.0f});
    intro->buildProgressBar = bar("ProgressBar", root.transform(), {0.0f, 180.0f}, {900.0f, 40.0f}, 0.0f);
    intro->buildButton = captioned(button("BuildButton", root.transform(), {0.0f, 40.0f}, kButtonSize, intro, "buildTeamButtonCLicked"),
                                   "Build Team");
    intro->player = picture("Face", root.transform(), {0.0f, 380.0f}, {160.0f, 160.0f}, "w_1");
}

} // namespace

void registerSquadScreens() {
    addTemplate("Menus/PlayerLineUpMenu", "PlayerLineUpMenu", buildLineUp);
    addTemplate("PrefabsContainer/BuildTeamMenu", "BuildTeamMenu", buildTeamIntro);
}

} // namespace content
