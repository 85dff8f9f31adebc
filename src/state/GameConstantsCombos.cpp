// The combo inventory of GameConstants: the owned combos in MyCombosData and their ten
// text slots "SelectedCombo_0" to "SelectedCombo_9" in the preference store. Writers fill
// the slots from slot 0 in list order and empty every slot after the last combo.
#include "state/GameConstants.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"

#include <algorithm>

using platform::PlayerPrefs;

namespace {
std::string slotKey(int slot) { return "SelectedCombo_" + std::to_string(slot); }

// Every owned combo one use fewer; the spent ones go, the others keep their order.
void useUp(std::vector<ComboData>& combos) {
    for (std::size_t i = combos.size(); i-- > 0;) {
        combos[i].counts -= 1;
        if (combos[i].counts < 1) {
            combos.erase(combos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void writeSlots(const std::vector<ComboData>& combos) {
    const PlayerPrefs::SaveTogether together;
    for (int slot = 0; slot < GameConstants::ComboSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        GameConstants::SelectCombo(slot, i < combos.size() ? combos[i].toJson() : std::string());
    }
}
} // namespace

void GameConstants::SelectCombo(int comboNumber, const std::string& text) {
    PlayerPrefs::setString(slotKey(comboNumber), text);
    PlayerPrefs::save();
}

std::string GameConstants::GetCombo(int slot) { return PlayerPrefs::getString(slotKey(slot), ""); }

std::optional<ComboData> GameConstants::ReadComboSlot(int slot) {
    const std::string text = GetCombo(slot);
    if (text.empty()) {
        return std::nullopt;
    }
    std::string reason;
    auto combo = ComboData::fromJson(text, &reason);
    if (!combo) {
        platform::Log::warning(slotKey(slot) + " does not hold a combo record (" + reason + "); read as an empty slot");
    }
    return combo;
}

void GameConstants::SaveDataToJson() { writeSlots(MyCombosData); }

void GameConstants::RemoveAllCombos() {
    SelectedCombos.clear();
    useUp(MyCombosData);
    SaveDataToJson();
}

void GameConstants::SaveCombosUsedUp() {
    std::vector<ComboData> after = MyCombosData;
    useUp(after);
    writeSlots(after);
}

void GameConstants::DecrementCombo(int comboNumber) {
    for (std::size_t i = 0; i < MyCombosData.size();) {
        if (MyCombosData[i].comboNumber == comboNumber) {
            MyCombosData[i].counts -= 1;
            if (MyCombosData[i].counts < 1) {
                MyCombosData.erase(MyCombosData.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
    auto used = std::find(SelectedCombos.begin(), SelectedCombos.end(), comboNumber);
    if (used != SelectedCombos.end()) {
        SelectedCombos.erase(used);
    }
    SaveDataToJson();
}

void GameConstants::RetrieveDataFromJson() {
    // Each slot is read on its own, so a damaged or empty slot between two combos costs
    // only that slot; the list is rebuilt from scratch rather than appended to.
    MyCombosData.clear();
    for (int slot = 0; slot < ComboSlots; ++slot) {
        if (auto combo = ReadComboSlot(slot)) {
            MyCombosData.push_back(std::move(*combo));
            platform::Log::info("Added an element to MyCombosData");
        }
    }
    for (std::size_t i = 0; i < MyCombosData.size(); ++i) {
        platform::Log::info("Inserted data from Json MyCombosData");
    }
}
