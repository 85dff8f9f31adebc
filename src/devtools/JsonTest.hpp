#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/MethodTable.hpp"

// In-memory JSON round trip of combo-like records: fills ten records before the first
// frame, turns each into a JSON text and parses the texts back. Nothing is stored.
class JsonTest : public platform::Behaviour {
public:
    // The same members, in the same order, as the game's ComboData.
    struct ComboData {
        int counts = 0;
        std::string name;
        int comboNumber = 0;

        template <class Fields> void fields(Fields& f) {
            f("counts", counts);
            f("name", name);
            f("comboNumber", comboNumber);
        }
        friend bool operator==(const ComboData&, const ComboData&) = default;
    };

    static constexpr std::size_t kRecords = 10;

    std::vector<ComboData> comboData;
    std::vector<ComboData> retrievedData;
    std::vector<std::string> savedToJson_String;

    void Start() override;

    void SaveDataToJson();
    void RetrieveDataFromJson();

    const platform::MethodTable& methods() const override;
};
