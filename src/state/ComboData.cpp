#include "state/ComboData.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <utility>

namespace {
// Combo numbers run over the catalogue: 0 to 18.
constexpr int kLastComboNumber = 18;

std::optional<int> readInt(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
} // namespace

ComboData::ComboData(int counts_, std::string name_, int comboNumber_)
    : counts(counts_), name(std::move(name_)), comboNumber(comboNumber_) {}

std::string ComboData::toJson() const {
    nlohmann::ordered_json json;
    json["counts"] = counts;
    json["name"] = name;
    json["comboNumber"] = comboNumber;
    return json.dump();
}

std::optional<ComboData> ComboData::fromJson(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto counts = readInt(json, "counts");
    auto number = readInt(json, "comboNumber");
    auto name = json.find("name");
    if (!counts || !number || name == json.end() || !name->is_string()) {
        return std::nullopt;
    }
    if (*number < 0 || *number > kLastComboNumber) {
        return std::nullopt;
    }
    return ComboData(*counts, name->get<std::string>(), *number);
}
