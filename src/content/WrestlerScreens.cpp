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

    // The strip shows the wrestlers between its arrows, each with his name under him: what
    // glides beyond them is cut away. A locked wrestler's lock lies over him.
    const platform::Vector2 kItem{260.0f, 340.0f};
    const platform::Vector2 kWindow{1260.0f, 420.0f};
    const platform::Vector2 kWindowAt{0.0f, -20.0f}; // the items and the names under them
    GameObject* strip = node("Carousel", root.transform());
    auto* window = strip->addComponent<platform::Panel>();
    window->setDepth(kScreenDepth);
    window->setClipRegion(kWindowAt, kWindow);
    auto* carousel = strip->addComponent<platform::Carousel>();
    GameObject* lockHolder = node("Locks", root.transform());
    auto* lockWindow = lockHolder->addComponent<platform::Panel>();
    lockWindow->setDepth(kScreenDepth);
    lockWindow->setClipRegion(kWindowAt, kWindow);
    auto* locks = lockHolder->addComponent<PlayerLockManager>();
    locks->offset = {0.0f, 0.0f, 0.0f};
    for (int n = 1; n <= kCarouselWrestlers; ++n) {
        GameObject* item = picture(std::to_string(n), strip->transform(), {}, kItem, "w_" + std::to_string(n))->gameObject();
        label("Name", item->transform(), {0.0f, -kItem.y * 0.5f - 25.0f}, {kItem.x, 40.0f})->setText("Wrestler " + std::to_string(n));
        carousel->items.emplace_back(item);
        locks->Players.emplace_back(item->transform());
        GameObject* lock = picture("Lock" + std::to_string(n), lockHolder->transform(), {}, kItem, "lock")->gameObject();
        lock->getComponent<platform::Sprite>()->setColor(kLockColour);
        label("Label", lock->transform(), {}, {kItem.x - 20.0f, 60.0f})->setText("Locked");
        locks->Locks.emplace_back(lock);
    }
    carousel->onSelected.add([selection](int) { selection->SelectedPlayer(); }, selection);
    carousel->onFocusChanged.add([selection](int) { selection->UpdateGymValues(); }, selection);
    selection->controller = carousel;
    captioned(button("NextButton", root.transform(), {700.0f, 0.0f}, kIcon, carousel, "next"), "▶");
    captioned(button("PreviousButton", root.transform(), {-700.0f, 0.0f}, kIcon, carousel, "previous"), "◀");
    captioned(button("SelectButton", root.transform(), {0.0f, -270.0f}, kButtonSize, carousel, "select"), "Select");
    // Buying the wrestler in front, for his price in coins (shown for a locked one only).
    GameObject* buy = button("BuyButton", root.transform(), {330.0f, -270.0f}, {320.0f, 90.0f}, selection, "PurchaseItem");
    label("Label", buy->transform(), {-95.0f, 0.0f}, {110.0f, 56.0f})->setText("Buy for");
    selection->playerPrice = text("Price", buy->transform(), {20.0f, 0.0f}, {100.0f, 56.0f});
    label("Coins", buy->transform(), {110.0f, 0.0f}, {90.0f, 44.0f})->setText("coins");
    selection->buyButton = buy;

    // The team's slots: the wrestler and his partner, the one being filled in its frame.
    for (int s = 0; s < 2; ++s) {
        GameObject* slot = button("Slot" + std::to_string(s), root.transform(), {-120.0f + 240.0f * static_cast<float>(s), 300.0f},
                                  {200.0f, 200.0f}, selection, "ChangePlayer");
        slot->getComponent<platform::Button>()->onClick.clear();
        slot->getComponent<platform::Button>()->onClick.add(selection, "ChangePlayer", platform::Value{s});
        GameObject* frame = node("Frame", slot->transform(), {0.0f, 20.0f});
        picture("Avatar", frame->transform(), {}, {140.0f, 140.0f}, "w_1");
        label("Label", slot->transform(), {0.0f, -75.0f}, {190.0f, 36.0f})->setText(s == 0 ? "Wrestler" : "Partner");
        selection->PlayersButton.emplace_back(slot);
    }
    // The chosen slot's frame, round it and under it.
    platform::Sprite* marker = picture("Marker", root.transform(), {-120.0f, 300.0f}, {216.0f, 216.0f}, "slot_marker");
    marker->setDepth(-1);
    selection->SelectionSprite = marker->gameObject();
    // The wrestler in front's strength and stamina.
    label("StrengthTitle", root.transform(), {-560.0f, -350.0f}, {220.0f, 44.0f})->setText("Strength");
    selection->strengthSlider = bar("Strength", root.transform(), {-200.0f, -350.0f}, {400.0f, 30.0f}, 0.0f);
    label("StaminaTitle", root.transform(), {-560.0f, -410.0f}, {220.0f, 44.0f})->setText("Stamina");
    selection->staminaSlider = bar("Stamina", root.transform(), {-200.0f, -410.0f}, {400.0f, 30.0f}, 0.0f);
    captioned(button("GymButton", root.transform(), {700.0f, -380.0f}, kButtonSize, selection, "GymButtonClicked"), "Gym");
    captioned(button("BackButton", root.transform(), {-840.0f, 350.0f}, kIcon, selection, "BackButtonClicked"), "Back");
}

void buildChoice(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* choice = root.addComponent<playerCustomizationSelectionmenu>();
    platform::Transform* t = root.transform();
    // The player: his name, his team's flag and its name.
    label("PlayerTitle", t, {-175.0f, 370.0f}, {130.0f, 44.0f})->setText("Player");
    choice->playerName = label("PlayerName", t, {60.0f, 370.0f}, {300.0f, 56.0f});
    choice->playerNationality = picture("Flag", t, {300.0f, 370.0f}, {90.0f, 60.0f}, "USA");
    choice->teamNameLabel = label("TeamName", t, {480.0f, 370.0f}, {240.0f, 44.0f});
    // The two lists: the primary wrestler on the left, his partner on the right, each with
    // the one shown between its arrows and, for a locked one, his price.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -560.0f : 560.0f;
        label(side == 0 ? "PrimaryTitle" : "SecondaryTitle", t, {x, 210.0f}, {400.0f, 56.0f})
            ->setText(side == 0 ? "Wrestler" : "Partner");
        platform::Label* shown = label(side == 0 ? "PrimaryChoice" : "SecondaryChoice", t, {x, 100.0f}, {260.0f, 50.0f});
        (side == 0 ? choice->primaryChoiceLabel : choice->secondaryChoiceLabel) = shown;
    }
    captioned(button("PreviousPlayerButton", t, {-760.0f, 100.0f}, kIcon, choice, "PreviousPlayerButton"), "◀");
    captioned(button("NextPlayerButton", t, {-360.0f, 100.0f}, kIcon, choice, "NextPlayerButton"), "▶");
    captioned(button("PreviousSecondaryButton", t, {360.0f, 100.0f}, kIcon, choice, "PreviousSecondaryPlayerButton"), "◀");
    captioned(button("NextSecondaryButton", t, {760.0f, 100.0f}, kIcon, choice, "NextSecondaryPlayerButton"), "▶");
    // Buying the shown wrestler, for his price in coins.
    const auto buyButton = [&](const std::string& name, float x, const std::string& method) {
        GameObject* buy = button(name, t, {x, -50.0f}, {320.0f, 90.0f}, choice, method);
        label("Label", buy->transform(), {-95.0f, 0.0f}, {110.0f, 56.0f})->setText("Buy for");
        platform::Label* price = label("Price", buy->transform(), {20.0f, 0.0f}, {100.0f, 56.0f});
        label("Coins", buy->transform(), {110.0f, 0.0f}, {90.0f, 44.0f})->setText("coins");
        return std::pair{buy, price};
    };
    const auto [buyPrimary, primaryPrice] = buyButton("BuyPrimary", -560.0f, "BuyButtonClicked");
    const auto [buySecondary, secondaryPrice] = buyButton("BuySecondary", 560.0f, "BuySecondaryButtonClicked");
    choice->buyPriceLabel = primaryPrice;
    choice->buySecpriceLabel = secondaryPrice;
    choice->buyButton = {platform::Ref<GameObject>(buyPrimary), platform::Ref<GameObject>(buySecondary)};
    // The wrestler's stats (the name stands at the top already), then along the bottom edge
    // the ways on.
    statsPanelParts(*node("StatsPanel", t, {0.0f, -160.0f}), false);
    captioned(button("DoneButton", t, {700.0f, -470.0f}, kButtonSize, choice, "doneButtonClicked"), "Done");
    captioned(button("BackButton", t, {-840.0f, 350.0f}, kIcon, choice, "BackButtonClicked"), "Back");
    captioned(button("LooksButton", t, {-400.0f, -470.0f}, kButtonSize, choice, "OpenPlayerEditMenu"), "Looks");
    captioned(button("NameButton", t, {-100.0f, -470.0f}, kButtonSize, choice, "PlayerNameEditMenu"), "Name");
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

void statsPanelParts(GameObject& panel, bool named) {
    auto* stats = panel.addComponent<SetupMyPlayerValues>();
    platform::Transform* t = panel.transform();
    if (named) stats->playerName = label("Name", t, {0.0f, 120.0f}, {400.0f, 50.0f});
    // One row a value: its word, its bar and its figure.
    const auto row = [t](const std::string& name, const char* words, float y, platform::Label*& value) {
        label(name + "Title", t, {-160.0f, y}, {130.0f, 40.0f})->setText(words);
        platform::ProgressBar* b = bar(name, t, {30.0f, y}, {180.0f, 24.0f}, 0.0f);
        value = label(name + "Value", t, {175.0f, y}, {100.0f, 40.0f});
        return b;
    };
    platform::Label* staminaValue = nullptr;
    platform::Label* defenceValue = nullptr;
    platform::Label* strengthValue = nullptr;
    platform::Label* winRate = nullptr;
    stats->PlayerStamina = row("Stamina", "Stamina", 60.0f, staminaValue);
    stats->PlayerStaminaVal = staminaValue;
    stats->PlayerDefence = row("Defence", "Defence", 0.0f, defenceValue);
    stats->PlayerDefenceVal = defenceValue;
    stats->PlayerStrength = row("Strength", "Strength", -60.0f, strengthValue);
    stats->PlayerStrengthVal = strengthValue;
    stats->progressSlider = row("WinBar", "Wins", -120.0f, winRate);
    winRate->gameObject()->setName("WinRate");
    stats->percentageSliderLabel = winRate;
    // The stamina's fill on the canvas layer, which the panel fills beside its bar.
    auto* staminaFill = node("StaminaFill", t, {30.0f, 60.0f})->addComponent<platform::Image>();
    staminaFill->setSize({180.0f, 8.0f});
    stats->_PlayerStamina = canvasTwin(staminaFill);
    captioned(button("LineUpButton", t, {-120.0f, -200.0f}, {220.0f, 80.0f}, stats, "playerGymButton"), "Line-up");
    captioned(button("WrestlerButton", t, {120.0f, -200.0f}, {220.0f, 80.0f}, stats, "editPlayerButton"), "Wrestlers");
}

void progressPanelParts(GameObject& panel) {
    auto* progress = panel.addComponent<PlayerProgressSubmenuManager>();
    label("WinRateTitle", panel.transform(), {0.0f, 90.0f}, {200.0f, 40.0f})->setText("Win rate");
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
