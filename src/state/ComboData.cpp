#include "state/ComboData.hpp"

#include "platform/services/Json.hpp"

#include <utility>

namespace {
// Combo numbers run over the catalogue: 0 to 18.
constexpr int kLastComboNumber = 18;
// A bought combo has one use and is owned once at a time, so a record holds at least one use
// and never more than there are slots: anything else is no record the game wrote.
constexpr int kMostUses = 10;
} // namespace

ComboData::ComboData(int counts_, std::string name_, int comboNumber_)
    : counts(counts_), name(std::move(name_)), comboNumber(comboNumber_) {}

std::string ComboData::toJson() const { return platform::Json::toJson(*this); }

std::optional<ComboData> ComboData::fromJson(std::string_view text, std::string* reason) {
    std::string error;
    platform::JsonValue value;
    ComboData combo;
    if (platform::Json::parse(text, value, error)) {
        // Every writer stores all three members; text without one of them is damaged.
        for (const char* member : {"counts", "name", "comboNumber"}) {
            if (value.is_object() && !value.contains(member)) {
                error = std::string("member \"") + member + "\" is missing";
            }
        }
        if (error.empty() && platform::Json::fromValue(value, combo, error)) {
            if (combo.comboNumber < 0 || combo.comboNumber > kLastComboNumber) {
                error = "combo number " + std::to_string(combo.comboNumber) + " is not in the catalogue";
            } else if (combo.counts < 1 || combo.counts > kMostUses) {
                error = "its uses, " + std::to_string(combo.counts) + ", are not 1 to " + std::to_string(kMostUses);
            } else {
                return combo;
            }
        }
    }
    if (reason) {
        *reason = error;
    }
    return std::nullopt;
}
