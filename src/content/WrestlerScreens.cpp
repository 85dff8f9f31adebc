// The wrestler carousel PrefabsContainer.PlayerSelectionMenuPrefab, the primary and
// secondary choice "Menus/PlayerCustomizationMenu", the wrestler stats panel and win-rate
// stars the menu screens carry, the menu wrestler models (PrefabsContainer.mainPlayerPrefab,
// Player_MenuPrefab, Sec_Player_MenuPrefab) and the faces of the wrestlers
// (PrefabsContainer.playerAvatars).
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/PlayerLockManager.hpp"
#include "frontend/PlayerProgressSubmenuManager.hpp"
#include "frontend/PlayerSelectionManager.hpp"
#include "frontend/SetupMyPlayerScript.hpp"
#include "frontend/SetupMyPlayerValues.hpp"
#include "frontend/playerCustomizationSelectionmenu.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Carousel.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"

namespace content {

using platform::GameObject;
using namespace menu;

namespace {

constexpr int kCarouselWrestlers = 20; // wrestlers 1 to 20: the primaries and the secondaries
constexpr int kModelWrestlers = 20;
constexpr int kAvatars = kWrestlerTemplates;
constexpr const char* kMenuController = "MenuAnimationController";
const platform::Vector2 kButtonSize{260.0f, 90.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

void buildCarousel(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* selection = root.addComponent<PlayerSelectionManager>();

    // The strip shows the wrestlers between its arrows: what glides beyond them is cut away.
    const platform::Vector2 kWindow{1260.0f, 380.0f};
    GameObject* strip = node("Carousel", root.transform(), {0.0f, 20.0f});
    auto* window = strip->addComponent<platform::Panel>();
    window->setDepth(kScreenDepth);
    window->setClipRegion({}, kWindow);
    auto* carousel = strip->addComponent<platform::Carousel>();
    GameObject* lockHolder = node("Locks", root.transform());
    auto* lockWindow = lockHolder->addComponent<platform::Panel>();
    lockWindow->setDepth(kScreenDepth);
    lockWindow->setClipRegion({0.0f, 20.0f}, kWindow);
    auto* locks = lockHolder->addComponent<PlayerLockManager>();
    locks->offset = {0.0f, 0.0f, 0.0f};
    for (int n = 1; n <= kCarouselWrestlers; ++n) {
        GameObject* item = picture(std::to_string(n), strip->transform(), {}, {260.0f, 360.0f}, "w_" + std::to_string(n))
                               ->gameObject();
        carousel->items.emplace_back(item);
        locks->Players.emplace_back(item->transform());
        GameObject* lock = picture("Lock" + std::to_string(n), lockHolder->transform(), {}, {260.0f, 360.0f}, "lock")
                               ->gameObject();
        locks->Locks.emplace_back(lock);
    }
    carousel->onSelected.add([selection](int) { selection->SelectedPlayer(); }, selection);
    carousel->onFocusChanged.add([selection](int) { selection->UpdateGymValues(); }, selection);
    selection->controller = carousel;
    captioned(button("NextButton", root.transform(), {700.0f, 20.0f}, kIcon, carousel, "next"), "▶");
    captioned(button("PreviousButton", root.transform(), {-700.0f, 20.0f}, kIcon, carousel, "previous"), "◀");
    captioned(button("SelectButton", root.transform(), {0.0f, -215.0f}, kButtonSize, carousel, "select"), "Select");
    GameObject* buy = button("BuyButton", root.transform(), {320.0f, -215.0f}, kButtonSize, selection, "PurchaseItem");
    selection->buyButton = buy;
    selection->playerPrice = text("Price", buy->transform(), {}, {200.0f, 60.0f});

    for (int s = 0; s < 2; ++s) {
        GameObject* slot = button("Slot" + std::to_string(s), root.transform(), {-120.0f + 240.0f * static_cast<float>(s), 320.0f},
                                  {200.0f, 200.0f}, selection, "ChangePlayer");
        slot->getComponent<platform::Button>()->onClick.clear();
        slot->getComponent<platform::Button>()->onClick.add(selection, "ChangePlayer", platform::Value{s});
        GameObject* frame = node("Frame", slot->transform());
        picture("Avatar", frame->transform(), {}, {160.0f, 160.0f}, "w_1");
        label("Label", slot->transform(), {0.0f, -80.0f}, {190.0f, 36.0f})->setText(s == 0 ? "Wrestler" : "Partner");
        selection->PlayersButton.emplace_back(slot);
    }
    // The chosen slot's frame, round it and under it.
    platform::Sprite* marker = picture("Marker", root.transform(), {-120.0f, 320.0f}, {216.0f, 216.0f}, "slot_marker");
    marker->setDepth(-1);
    selection->SelectionSprite = marker->gameObject();
    selection->strengthSlider = bar("Strength", root.transform(), {-300.0f, -340.0f}, {400.0f, 30.0f}, 0.0f);
    selection->staminaSlider = bar("Stamina", root.transform(), {300.0f, -340.0f}, {400.0f, 30.0f}, 0.0f);
    captioned(button("GymButton", root.transform(), {700.0f, -340.0f}, kButtonSize, selection, "GymButtonClicked"), "Gym");
    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, selection, "BackButtonClicked"), "Back");
}

void buildChoice(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* choice = root.addComponent<playerCustomizationSelectionmenu>();
    choice->playerName = label("PlayerName", root.transform(), {0.0f, 380.0f}, {500.0f, 60.0f});
    choice->playerNationality = picture("Flag", root.transform(), {-320.0f, 380.0f}, {90.0f, 60.0f}, "USA");
    captioned(button("PreviousPlayerButton", root.transform(), {-760.0f, 100.0f}, kIcon, choice, "PreviousPlayerButton"), "◀");
    captioned(button("NextPlayerButton", root.transform(), {-360.0f, 100.0f}, kIcon, choice, "NextPlayerButton"), "▶");
    captioned(button("PreviousSecondaryButton", root.transform(), {360.0f, 100.0f}, kIcon, choice, "PreviousSecondaryPlayerButton"),
              "◀");
    captioned(button("NextSecondaryButton", root.transform(), {760.0f, 100.0f}, kIcon, choice, "NextSecondaryPlayerButton"), "▶");
    GameObject* buyPrimary = button("BuyPrimary", root.transform(), {-560.0f, -120.0f}, kButtonSize, choice, "BuyButtonClicked");
    choice->buyPriceLabel = label("Price", buyPrimary->transform(), {}, {200.0f, 60.0f});
    GameObject* buySecondary =
        button("BuySecondary", root.transform(), {560.0f, -120.0f}, kButtonSize, choice, "BuySecondaryButtonClicked");
    choice->buySecpriceLabel = label("Price", buySecondary->transform(), {}, {200.0f, 60.0f});
    choice->buyButton = {platform::Ref<GameObject>(buyPrimary), platform::Ref<GameObject>(buySecondary)};
    // Along the bottom edge, under the stats panel.
    captioned(button("DoneButton", root.transform(), {700.0f, -470.0f}, kButtonSize, choice, "doneButtonClicked"), "Done");
    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, choice, "BackButtonClicked"), "Back");
    captioned(button("LooksButton", root.transform(), {-400.0f, -470.0f}, kButtonSize, choice, "OpenPlayerEditMenu"), "Looks");
    captioned(button("NameButton", root.transform(), {-100.0f, -470.0f}, kButtonSize, choice, "PlayerNameEditMenu"), "Name");
    GameObject* stats = node("StatsPanel", root.transform(), {0.0f, -160.0f});
    statsPanelParts(*stats);
}

// A menu model with one child model per wrestler; the script shows the chosen one. The
// children stand in the menu's own pose ("MenuAnimationController"), not the ring's.
void buildChoiceModel(GameObject& root, const std::string& key, int fallback) {
    auto* model = root.addComponent<SetupMyPlayerScript>();
    model->choiceKey = key;
    model->choiceDefault = fallback;
    for (int i = 0; i < kModelWrestlers; ++i) {
        GameObject* child = platform::instantiate(
            platform::Resources::loadTemplate("PrefabsContainer/Wrestlers/" + std::to_string(i)), root.transform());
        child->setActive(false);
        if (auto* animator = child->getComponent<platform::Animator>()) animator->loadController(kMenuController);
        model->Players.emplace_back(child);
    }
}

// The squad's figures on the versus and line-up screens: one model per team slot, built by
// the spawner from the stored "SelectedPlayer_" keys.
void buildSlotFigures(GameObject& root) {
    root.setTag("MenuPlayer");
    auto* spawner = root.addComponent<PlayerInstantiationScript>();
    spawner->myPlayers_Transfrom = {{{-0.8f, 0.0f, 0.0f}, {0.0f, 160.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                    {{0.8f, 0.0f, 0.0f}, {0.0f, 200.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
}

} // namespace

void statsPanelParts(GameObject& panel) {
    auto* stats = panel.addComponent<SetupMyPlayerValues>();
    platform::Transform* t = panel.transform();
    stats->playerName = label("Name", t, {0.0f, 120.0f}, {400.0f, 50.0f});
    stats->PlayerStamina = bar("Stamina", t, {-60.0f, 60.0f}, {300.0f, 24.0f}, 0.0f);
    auto* staminaFill = node("StaminaFill", t, {-60.0f, 30.0f})->addComponent<platform::Image>();
    staminaFill->setSize({300.0f, 8.0f});
    stats->_PlayerStamina = staminaFill;
    stats->PlayerStaminaVal = label("StaminaValue", t, {160.0f, 60.0f}, {100.0f, 40.0f});
    stats->PlayerDefence = bar("Defence", t, {-60.0f, 0.0f}, {300.0f, 24.0f}, 0.0f);
    stats->PlayerDefenceVal = label("DefenceValue", t, {160.0f, 0.0f}, {100.0f, 40.0f});
    stats->PlayerStrength = bar("Strength", t, {-60.0f, -60.0f}, {300.0f, 24.0f}, 0.0f);
    stats->PlayerStrengthVal = label("StrengthValue", t, {160.0f, -60.0f}, {100.0f, 40.0f});
    stats->percentageSliderLabel = label("WinRate", t, {160.0f, -120.0f}, {120.0f, 40.0f});
    stats->progressSlider = bar("WinBar", t, {-60.0f, -120.0f}, {300.0f, 24.0f}, 0.0f);
    captioned(button("LineUpButton", t, {-120.0f, -200.0f}, {220.0f, 80.0f}, stats, "playerGymButton"), "Line-up");
    captioned(button("WrestlerButton", t, {120.0f, -200.0f}, {220.0f, 80.0f}, stats, "editPlayerButton"), "Wrestlers");
}

void progressPanelParts(GameObject& panel) {
    auto* progress = panel.addComponent<PlayerProgressSubmenuManager>();
    progress->winPercentageLabel = label("WinRate", panel.transform(), {0.0f, 40.0f}, {160.0f, 50.0f});
    progress->starsSprite = picture("Stars", panel.transform(), {0.0f, -20.0f}, {200.0f, 60.0f}, "0_star");
    captioned(button("AchievementsButton", panel.transform(), {0.0f, -90.0f}, {200.0f, 70.0f}, progress,
                     "PlayerchievementsButtonClicked"),
              "Achievements");
}

std::vector<std::string> wrestlerAvatars() {
    std::vector<std::string> faces;
    for (int n = 1; n <= kAvatars; ++n) faces.push_back("w_" + std::to_string(n));
    return faces;
}

void registerWrestlerScreens() {
    addTemplate("PrefabsContainer/PlayerSelectionMenuPrefab", "PlayerSelectionMenu", buildCarousel);
    addTemplate("Menus/PlayerCustomizationMenu", "PlayerCustomizationMenu", buildChoice);
    // The main menu's figure, named "Player_Menu" (it keeps itself at the menu's spot).
    addTemplate("PrefabsContainer/mainPlayerPrefab/0", "Player_Menu", [](GameObject& root) {
        root.setTag("MenuPlayer");
        buildChoiceModel(root, "SelectedPlayer", 1);
    });
    addTemplate("PrefabsContainer/mainPlayerPrefab/1", "VersusMenuPlayers", buildSlotFigures);
    addTemplate("PrefabsContainer/mainPlayerPrefab/2", "LineUpMenuPlayers", buildSlotFigures);
    addTemplate("PrefabsContainer/Player_MenuPrefab", "PrimaryPlayerModel",
                [](GameObject& root) { buildChoiceModel(root, "SelectedPlayer", 1); });
    addTemplate("PrefabsContainer/Sec_Player_MenuPrefab", "SecondaryPlayerModel",
                [](GameObject& root) { buildChoiceModel(root, "SecondaryPlayer", 11); });
}

} // namespace content
