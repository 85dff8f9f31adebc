#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
}

// One combo of the combo shop's inventory (PrefabsContainer.InventoryComboItem). The item's
// object is named with the combo number, and a tap gives one use of the combo back.
class InventoryItem : public platform::Behaviour {
public:
    platform::Ref<platform::Label> name;   // the combo's short label
    platform::Ref<platform::Label> counts; // uses as decimal text, kept hidden
    int comboNumber = 0;

    void RemoveCombo();

    const platform::MethodTable& methods() const override;
};
