#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The combo shop's tutorial on the first visit ever: pick a combo, watch its preview, add
// it, look at it in the inventory. It lifts the part of the shop to touch above its dimmed
// panel and puts it back afterwards. The shop's own handlers drive the steps, only while
// ComboSelectionMenuManager::state is Tutorial; giving a use back ends it.
class ComboTutorialManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> tutorialPanel;
    platform::Ref<platform::GameObject> originToMoveTo; // the shop's holder of the lifted parts
    platform::Ref<platform::GameObject> combosContainer;
    platform::Ref<platform::GameObject> addButton; // carries a pulsing scale tween
    platform::Ref<platform::GameObject> priceDisplayer;
    platform::Ref<platform::GameObject> itemsContainer;
    platform::Ref<platform::GameObject> removeButton; // not used
    platform::Ref<platform::GameObject> combosPointer;
    platform::Ref<platform::GameObject> addPointer;
    platform::Ref<platform::GameObject> inventoryPointer;
    platform::Ref<platform::Label> descriptionText;
    platform::RoutineHandle comboWaitCoroutine;

    static constexpr const char* kSelectText = "Select any combo from the list";
    static constexpr const char* kAddText = "Click button to add combo for its price";
    static constexpr const char* kInventoryText = "Combo is added to your inventory";

    void Start() override;

    // The preview of length ofSeconds has begun: the player watches it alone.
    void PlayingCombo(float ofSeconds);
    // A buy attempt: point at the inventory.
    void PointInventoryItems();
    // A use was given back: the tutorial ends.
    void ExitTutorial();

    const platform::MethodTable& methods() const override;

private:
    void selectStep();
    void addStep();
    void showText(const char* text);
    void showPointers(bool combos, bool add, bool inventory);
    void switchAddTween(bool on);
    platform::Routine waitForPreview(float seconds);
};
