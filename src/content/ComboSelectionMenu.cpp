// The combo shop (PrefabsContainer.ComboSelectionMenu) and its inventory item
// (PrefabsContainer.InventoryComboItem). The shop's holder carries everything the tutorial
// may lift above its dimmed panel: the list of 18 combo buttons in two rows with their
// locks, the scroll bar, the name display, the add button with its price and pulse, the
// inventory with its counter, and the back and start-match buttons. Two preview wrestlers
// stand in the scene in front of the menu camera, and the tutorial comes last, so that the
// shop's start runs before the tutorial's (the first visit opens on the tutorial's select
// step).
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/ComboSelectionMenuManager.hpp"
#include "frontend/ComboTutorialManager.hpp"
#include "frontend/InventoryItem.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/TweenScale.hpp"
#include "state/GameConstants.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector3;
using namespace menu;

// Also opened over a match: above the touch panel (10) and the match's overlays (15), under
// the dialogs (20), such as its own not-enough-coins dialog.
constexpr int kShopDepth = 16;
constexpr int kTutorialDepth = 17;
constexpr int kCombos = 18;
constexpr int kPerRow = 9;
// A combo's button: its short name in the upper part, its lock's plate (which the shop
// anchors 45 below the button's centre) in the lower part.
const platform::Vector2 kComboSize{140.0f, 140.0f};
const platform::Vector2 kComboName{130.0f, 70.0f};
const platform::Vector2 kComboNameAt{0.0f, 27.0f};
const platform::Vector2 kLockPlate{140.0f, 56.0f};
const platform::Vector2 kWide{300.0f, 100.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};
constexpr const char* kPreviewController = "ComboPreview_AnimatorController";
// The preview wrestlers' places in the scene (scene units).
const Vector3 kAttackerAt{-0.9f, 0.0f, 4.0f};
const Vector3 kReceiverAt{0.9f, 0.0f, 4.0f};

GameObject* previewWrestler(const std::string& name, platform::Transform* parent, const Vector3& at, const Vector3& angles) {
    GameObject* w = GameObject::create(name, parent);
    w->transform()->setPosition(at);
    w->transform()->setEulerAngles(angles);
    w->addComponent<platform::Animator>()->loadController(kPreviewController);
    return w;
}

void buildComboSelectionMenu(GameObject& root) {
    rootPanel(root, kShopDepth);
    auto* shop = root.addComponent<ComboSelectionMenuManager>();

    GameObject* holder = node("Holder", root.transform());
    platform::Transform* h = holder->transform();
    GameObject* list = node("CombosList", h, {-240.0f, 280.0f});
    GameObject* locks = node("Locks", h);
    for (int k = 0; k < kCombos; ++k) {
        const float x = -600.0f + 150.0f * static_cast<float>(k % kPerRow);
        const float y = k < kPerRow ? 0.0f : -150.0f;
        GameObject* combo = button("Combo_" + std::to_string(k), list->transform(), {x, y}, kComboSize, shop, "Attack");
        combo->getComponent<platform::Button>()->onClick.clear();
        combo->getComponent<platform::Button>()->onClick.add(shop, "Attack", k);
        label("Label", combo->transform(), kComboNameAt, kComboName);
        GameObject* lock = picture("Lock_" + std::to_string(k), locks->transform(), {}, kLockPlate, "combo_lock")->gameObject();
        label("Label", lock->transform(), {}, kLockPlate);
        shop->Locks.emplace_back(lock);
    }
    shop->combosContainer = list;
    auto* bar = node("ScrollBar", h, {-240.0f, 100.0f})->addComponent<platform::Scrollbar>();
    shop->mainCombosScrollBar = bar;
    shop->selectionSprite = picture("Selection", h, {}, kComboSize, "combo_selected")->gameObject();
    shop->comboNameDisplayer = label("ComboName", h, {-240.0f, 0.0f}, {700.0f, 70.0f});

    GameObject* add = button("AddButton", h, {-360.0f, -130.0f}, kWide, shop, "BuyCombo");
    auto* pulse = add->addComponent<platform::TweenScale>();
    pulse->from = {1.0f, 1.0f, 1.0f};
    pulse->to = {1.1f, 1.1f, 1.0f};
    pulse->duration = 0.5f;
    pulse->style = platform::TweenStyle::PingPong;
    pulse->ignoreTimeScale = true;
    label("Label", add->transform(), {}, kWide, "Add");
    // What a combo costs, in coins (the first one is given).
    GameObject* price = label("Price", h, {-60.0f, -130.0f}, {260.0f, 60.0f})->gameObject();
    price->getComponent<platform::Label>()->setText("Price: " + std::to_string(GameConstants::CombosPrice) + " coins");

    // The inventory: its title, how many of its slots are used, then the owned combos, one
    // under the other (a tap gives one back).
    GameObject* inventory = node("Inventory", h, {640.0f, 0.0f});
    shop->myInventory = inventory;
    label("Title", inventory->transform(), {0.0f, 365.0f}, {320.0f, 56.0f})->setText("Inventory");
    label("SlotsTitle", inventory->transform(), {-70.0f, 300.0f}, {140.0f, 50.0f})->setText("Slots");
    shop->inventoryRemainingCombos = text("Counter", inventory->transform(), {70.0f, 300.0f}, {140.0f, 60.0f});
    shop->inventoryContainer = node("Items", inventory->transform());

    captioned(button("BackButton", h, {-840.0f, -440.0f}, kIcon, shop, "BackButton"), "Back");
    shop->startMatchButton = captioned(button("StartMatchButton", h, {780.0f, -440.0f}, kWide, shop, "StartMatch"),
                                       "Start Match");

    GameObject* preview = GameObject::create("Preview", root.transform());
    shop->player1 = previewWrestler("Player1", preview->transform(), kAttackerAt, {0.0f, 90.0f, 0.0f});
    shop->player2 = previewWrestler("Player2", preview->transform(), kReceiverAt, {0.0f, -90.0f, 0.0f});

    // The tutorial, last.
    GameObject* tutorialObject = GameObject::create("ComboTutorial", root.transform());
    auto* tutorial = tutorialObject->addComponent<ComboTutorialManager>();
    shop->combosTutorialManager = tutorialObject;
    GameObject* panel = node("TutorialPanel", tutorialObject->transform());
    panel->addComponent<platform::Panel>()->setDepth(kTutorialDepth);
    picture("Dim", panel->transform(), {}, {1920.0f, 1080.0f}, "tutorial_dim")->setAlpha(0.6f);
    tutorial->tutorialPanel = panel;
    tutorial->descriptionText = label("Description", panel->transform(), {0.0f, -300.0f}, {900.0f, 80.0f});
    // The pointers: above the list, left of the add button, left of the inventory's first item.
    const platform::Vector2 kPointer{60.0f, 60.0f};
    tutorial->combosPointer = picture("CombosPointer", panel->transform(), {-240.0f, 385.0f}, kPointer, "pointer")->gameObject();
    tutorial->addPointer = picture("AddPointer", panel->transform(), {-560.0f, -130.0f}, kPointer, "pointer")->gameObject();
    tutorial->inventoryPointer = picture("InventoryPointer", panel->transform(), {470.0f, 200.0f}, kPointer, "pointer")->gameObject();
    tutorial->originToMoveTo = holder;
    tutorial->combosContainer = list;
    tutorial->addButton = add;
    tutorial->priceDisplayer = price;
    tutorial->itemsContainer = inventory;
}

void buildInventoryItem(GameObject& root) {
    auto* item = root.addComponent<InventoryItem>();
    auto* sprite = root.addComponent<platform::Sprite>();
    sprite->setSize({220.0f, 80.0f});
    sprite->setSpriteName("inventory_item");
    root.addComponent<platform::TapCollider>();
    root.addComponent<platform::Button>()->onClick.add(item, "RemoveCombo");
    item->name = label("Name", root.transform(), {}, {200.0f, 60.0f});
    item->counts = label("Count", root.transform(), {80.0f, 0.0f}, {40.0f, 40.0f});
}

} // namespace

void registerComboSelectionMenu() {
    addTemplate("PrefabsContainer/ComboSelectionMenu", "ComboSelectionMenu", buildComboSelectionMenu);
    addTemplate("PrefabsContainer/InventoryComboItem", "InventoryComboItem", buildInventoryItem);
}

} // namespace content
