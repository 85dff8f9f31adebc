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
const platform::Vector2 kLockPlate{280.0f, 60.0f};
const platform::Vector2 kButtonSize{260.0f, 90.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

// A member's face, skill fill and labels (the starter rows, the substitute rows, the card).
void memberParts(GameObject* holder, platform::Vector2 size, bool starter) {
    platform::Transform* t = holder->transform();
    picture("Face", t, {0.0f, size.y * 0.2f}, {120.0f, 120.0f}, "w_1");
    label("Number", t, {-size.x * 0.3f, size.y * 0.4f}, {80.0f, 40.0f});
    label("Name", t, {0.0f, -size.y * 0.1f}, {size.x, 40.0f});
    if (starter) {
        bar("SkillBar", t, {0.0f, -size.y * 0.3f}, {size.x * 0.8f, 24.0f}, 0.0f);
        picture("Status", t, {size.x * 0.35f, size.y * 0.4f}, {48.0f, 48.0f}, "battery");
        GameObject* marker = picture("Marker", t, {0.0f, 0.0f}, size, "row_marker")->gameObject();
        auto* blink = marker->addComponent<platform::TweenColor>();
        blink->from = platform::Color::white();
        blink->to = platform::Color::red();
        blink->duration = 0.5f;
        blink->style = platform::TweenStyle::PingPong;
        blink->setEnabled(false);
        marker->setActive(false);
    } else {
        picture("Fill", t, {0.0f, -size.y * 0.3f}, {size.x * 0.8f, 24.0f}, "skill_fill");
        label("Skill", t, {0.0f, -size.y * 0.42f}, {size.x, 40.0f});
    }
}

void buildLineUp(GameObject& root) {
    rootPanel(root, kScreenDepth);
    // The list and the skills panel first: the line-up's creation refreshes them by name.
    auto* list = root.addComponent<SubstitutePlayersList>();
    auto* skills = root.addComponent<PlayerSkillsManager>();
    auto* lineUp = root.addComponent<PlayerLineUpManager>();

    GameObject* panel = node("LineUp", root.transform());
    lineUp->lineUpManager = panel;
    for (int r = 0; r < 2; ++r) {
        GameObject* row = selfButton(std::to_string(r), panel->transform(), {r == 0 ? -300.0f : 300.0f, 100.0f},
                                         kStarterRow, lineUp, "selectedSubPlayer", 0);
        memberParts(row, kStarterRow, true);
        lineUp->players.emplace_back(row);
    }
    lineUp->AverageTeamSkills = bar("AverageBar", panel->transform(), {0.0f, -160.0f}, {700.0f, 30.0f}, 0.0f);

    GameObject* subs = node("Substitutes", root.transform());
    lineUp->PlayerSwapManager = subs;
    GameObject* pages[2] = {node("Page1", subs->transform()), node("Page2", subs->transform())};
    GameObject* locks[2] = {node("Page1Locks", subs->transform()), node("Page2Locks", subs->transform())};
    for (int i = 0; i < 10; ++i) {
        const int page = i / 5;
        const platform::Vector2 at{-640.0f + 320.0f * static_cast<float>(i % 5), 40.0f};
        GameObject* row = selfButton(std::to_string(i + 2), pages[page]->transform(), at, kSubRow, list,
                                         "selectedSubPlayer", 0);
        memberParts(row, kSubRow, false);
        list->subPlayers.emplace_back(row);
        // A locked member's plate stands under its row, which stays readable.
        captioned(selfButton(std::to_string(i), locks[page]->transform(), {at.x, at.y - kSubRow.y * 0.5f - 40.0f}, kLockPlate,
                             list, "LockClicked", kLockDepth),
                  "Unlock");
    }
    list->step1 = pages[0];
    list->step2 = pages[1];
    list->step1Locks = locks[0];
    list->step2Locks = locks[1];
    captioned(button("NextPage", subs->transform(), {860.0f, 40.0f}, kIcon, list, "stepUp"), "▶");
    captioned(button("PreviousPage", subs->transform(), {-860.0f, 40.0f}, kIcon, list, "stepDown"), "◀");
    GameObject* question = node("BuyDialogue", subs->transform(), {0.0f, -330.0f});
    list->BuyDialogue = question;
    label("Question", question->transform(), {0.0f, 60.0f}, {800.0f, 60.0f})->setText("Unlock this wrestler for 200 coins?");
    for (const auto& [name, method] : {std::pair{"Yes", "BuyButtonClicked"}, std::pair{"No", "HideBuyDialogue"}}) {
        GameObject* answer = button(name, question->transform(), {std::string(name) == "Yes" ? -160.0f : 160.0f, -40.0f},
                                    kButtonSize, list, method);
        answer->getComponent<platform::Sprite>()->setDepth(kQuestionDepth);
        captioned(answer, name);
    }
    subs->setActive(false);

    GameObject* skillPanel = node("Skills", root.transform());
    lineUp->PlayerSkillManager = skillPanel;
    GameObject* card = node("Card", skillPanel->transform(), {-500.0f, 60.0f});
    memberParts(card, {360.0f, 480.0f}, false);
    label("Extra", card->transform(), {0.0f, -230.0f}, {360.0f, 40.0f});
    skills->subPlayers = card;
    skills->defense = bar("Defense", skillPanel->transform(), {200.0f, 200.0f}, {500.0f, 30.0f}, 0.0f);
    skills->Quickness = bar("Quickness", skillPanel->transform(), {200.0f, 120.0f}, {500.0f, 30.0f}, 0.0f);
    skills->Stamina = bar("Stamina", skillPanel->transform(), {200.0f, 40.0f}, {500.0f, 30.0f}, 0.0f);
    skills->strength = bar("Strength", skillPanel->transform(), {200.0f, -40.0f}, {500.0f, 30.0f}, 0.0f);
    skills->buyButton = captioned(button("SwapButton", skillPanel->transform(), {0.0f, -220.0f}, kButtonSize, skills, "substitutePlayer"),
                                  "Swap");
    skills->upgradeButton =
        captioned(button("UpgradeButton", skillPanel->transform(), {300.0f, -220.0f}, kButtonSize, skills, "upgradePack"),
                  "Upgrade");
    GameObject* unlock = captioned(button("UnlockButton", skillPanel->transform(), {600.0f, -220.0f}, kButtonSize, skills, "unlockPlayerNow"),
                                   "Unlock");
    unlock->setActive(false);
    skills->lockButton = unlock;
    GameObject* hint = picture("Pointer", skillPanel->transform(), {300.0f, -320.0f}, {80.0f, 80.0f}, "pointer")->gameObject();
    hint->setActive(false);
    skills->pointer = hint;
    skillPanel->setActive(false);

    GameObject* manager = button("TeamManager", root.transform(), {0.0f, -340.0f}, {1000.0f, 260.0f}, lineUp,
                                 "ResponseToTeamManager");
    manager->getComponent<platform::Sprite>()->setDepth(kManagerDepth);
    picture("Manager", manager->transform(), {-400.0f, 0.0f}, {160.0f, 220.0f}, "team_manager")->setDepth(kManagerDepth);
    lineUp->managerAdvice = label("Advice", manager->transform(), {80.0f, 0.0f}, {760.0f, 200.0f});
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
