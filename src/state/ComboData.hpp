#pragma once
#include <optional>
#include <string>
#include <string_view>

// One owned combo: how many uses are left, its short name and its combo number.
// Kept in GameConstants::MyCombosData and stored, one per slot, as compact JSON text
// with the members "counts", "name", "comboNumber" in that order.
class ComboData {
public:
    int counts = 0;
    std::string name;
    int comboNumber = 0;

    ComboData() = default;
    ComboData(int counts, std::string name, int comboNumber);

    template <class Fields> void fields(Fields& f) {
        f("counts", counts);
        f("name", name);
        f("comboNumber", comboNumber);
    }

    // {"counts":3,"name":"SPB","comboNumber":0}
    std::string toJson() const;
    // The record held by a slot's text, or nothing when the text is not a combo record
    // (malformed, not an object, a member missing or of the wrong type, a combo number
    // outside the catalogue, uses below 1 or above the ten slots); then reason, when given,
    // says why.
    static std::optional<ComboData> fromJson(std::string_view text, std::string* reason = nullptr);

    bool operator==(const ComboData&) const = default;
};
