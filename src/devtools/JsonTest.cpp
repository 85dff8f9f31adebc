#include "devtools/JsonTest.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/services/Json.hpp"

using namespace platform;

void JsonTest::Start() {
    // The scene is meant to give ten records; a shorter list grows to ten instead of
    // writing past its end.
    if (comboData.size() < kRecords) comboData.resize(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) {
        comboData[i].counts = 1;
        comboData[i].name = "Combo " + std::to_string(i + 1);
        comboData[i].comboNumber = static_cast<int>(i);
    }
}

void JsonTest::SaveDataToJson() {
    savedToJson_String.clear();
    savedToJson_String.reserve(comboData.size());
    for (const ComboData& record : comboData) savedToJson_String.push_back(Json::toJson(record));
}

void JsonTest::RetrieveDataFromJson() {
    // retrievedData is meant to hold as many entries as comboData; a shorter list grows.
    if (retrievedData.size() < comboData.size()) retrievedData.resize(comboData.size());
    const std::size_t count = std::min(comboData.size(), savedToJson_String.size());
    if (count < comboData.size()) {
        Log::warning("JsonTest: " + std::to_string(comboData.size() - count) +
                     " records have no saved JSON text; save first");
    }
    for (std::size_t i = 0; i < count; ++i) {
        ComboData parsed;
        std::string error;
        if (!Json::fromJson(savedToJson_String[i], parsed, error)) {
            Log::error("JsonTest: record " + std::to_string(i) + " could not be read: " + error);
            continue;
        }
        retrievedData[i] = parsed;
    }
}

const MethodTable& JsonTest::methods() const {
    static const auto table = MethodTable::of<JsonTest>({
        {"SaveDataToJson", &JsonTest::SaveDataToJson},
        {"RetrieveDataFromJson", &JsonTest::RetrieveDataFromJson},
    });
    return table;
}
