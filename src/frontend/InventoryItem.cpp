/*
 * Passes a tap on an inventory item on to the open combo shop, which does the giving back.
 */
#include "frontend/InventoryItem.hpp"

#include "frontend/ComboSelectionMenuManager.hpp"
#include "platform/core/Log.hpp"

void InventoryItem::RemoveCombo() {
    ComboSelectionMenuManager* shop = ComboSelectionMenuManager::instance.get();
    if (!shop) {
        platform::Log::warning("Inventory item " + gameObject()->name() + " has no open combo shop: nothing given back");
        return;
    }
    // The item hands over its own object along with the number, so the shop knows which entry was
    // tapped.
    shop->removeCombo(comboNumber, *gameObject());
}

const platform::MethodTable& InventoryItem::methods() const {
    static const auto table =
        platform::MethodTable::of<InventoryItem>({{"RemoveCombo", &InventoryItem::RemoveCombo}});
    return table;
}
