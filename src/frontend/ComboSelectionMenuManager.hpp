#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"
#include "state/ComboData.hpp"

namespace platform {
class Animator;
class GameObject;
class Label;
class Scrollbar;
class Text;
} // namespace platform
class PlayerInstantiationScript;

// The combo shop (PrefabsContainer.ComboSelectionMenu): buy combos for coins, keep them in
// a small inventory stored in the slots "SelectedCombo_0" to "_9", preview each one on two
// wrestlers, and, opened from a career level, hand the chosen combos to the match and open
// the versus screen. MenuManager.subState says where it was opened from: VERSUS (a map
// level, or the versus screen's back button), MAIN_MENU, or GAME (the match's combo button,
// with the match frozen). Combos open with the levels won in episode 1; the inventory has
// 3 slots, 4 once level 4 is won. The first visit ever runs the combo tutorial on top.
class ComboSelectionMenuManager : public platform::Behaviour {
public:
    enum class ComboMenuStates : int { Default = 0, Tutorial = 1 };
    enum class ComboTutorialStates : int { Combos = 0, AddCombos = 1, Inventory = 2 }; // never set

    // The open shop, the tutorial's state (set when a shop is created).
    static platform::Ref<ComboSelectionMenuManager> instance;
    static ComboMenuStates state;
    static ComboTutorialStates tutorialStates;

    // ---- Template parts ----------------------------------------------------------------
    platform::Ref<platform::GameObject> combosContainer; // one list button per combo, in order
    std::vector<platform::Ref<platform::GameObject>> combosList;
    std::vector<platform::Ref<platform::GameObject>> Locks; // one lock per combo, in order
    platform::Ref<platform::Scrollbar> mainCombosScrollBar;
    platform::Ref<platform::GameObject> selectionSprite;
    platform::Color32 colorforSelected{255, 200, 40, 255};
    platform::Color defaultColor = platform::Color::white();
    platform::Ref<platform::Label> comboNameDisplayer;
    platform::Ref<platform::Text> inventoryRemainingCombos;
    platform::Ref<platform::GameObject> myInventory;
    platform::Ref<platform::GameObject> inventoryContainer;
    std::vector<platform::Ref<platform::GameObject>> inventoryItems;
    platform::Ref<platform::GameObject> startMatchButton;
    platform::Ref<platform::GameObject> player1; // the attacker of the preview
    platform::Ref<platform::GameObject> player2; // the receiver
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<platform::Animator> enemyAnim;
    platform::Vector3 playerPosition{}, enemyPosition{}, playerRotation{}, enemyRotation{};
    platform::Ref<platform::GameObject> combosTutorialManager;

    // ---- Per-screen state ----------------------------------------------------------------
    float Distance = 0.0f;
    float distanceToMaintain = 0.0f;
    int comboNumber = 0;
    int lastComboSelected = 0;
    int resetComboNumber = 0;
    bool attacking = false;
    platform::RoutineHandle playerCR_GetLength;
    bool animateStart = true;
    int levelsUnlocked = 1;
    int totalCombosAllowed = 3;
    platform::Ref<platform::GameObject> insufficientAmountDialog;
    platform::Ref<platform::GameObject> menuPlayer;
    platform::Ref<PlayerInstantiationScript> menuPlayerInstantiation;
    std::array<std::string, 10> savedToJson_String;
    ComboData emptyElement;

    // The inventory in order, and one combo number per owned use.
    std::vector<ComboData> comboData;
    std::vector<int> myCombos;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The list buttons: select combo c and preview it.
    void Attack(int cNumber);
    // The add button: buy the current combo.
    void BuyCombo();
    void BackButton();
    void StartMatch();
    void ResetAttack();
    // Puts the preview wrestlers back in their start poses.
    void Reset();
    // Gives one use of combo c back (the inventory item's tap).
    void removeCombo(int c, platform::GameObject& item);

    // Whether combo c's list button takes taps.
    bool isComboOpen(int c) const;
    // The slot counter's text: uses, " / " and the slot count.
    std::string counterText() const;

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void countUnlockedLevels();
    void placeLocks();
    void restoreInventory();
    void addInventoryItem(int c);
    void layOutInventory();
    void selectCombo(int c);
    void refreshCounter();
    void setComboInteractable(int c, bool on);
    void tintCombo(int c, const platform::Color& color);
    void placeAttacker(int c);
    void saveInventory();
    // The slots as the inventory stands, written without saving the store.
    void writeSlots();
    void handOverCombos();
    void hideMenuPlayerModels(std::size_t count);
    platform::GameObject* comboButton(int c) const;
    platform::GameObject* inventoryItemFor(int c) const;
    platform::Routine preview();
};
