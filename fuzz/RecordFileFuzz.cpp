// Feeds arbitrary bytes to the record-file reader. Whatever it accepts must survive our own
// writer: written again and read back, the records encode to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/NrbfReader.hpp"
#include "platform/services/NrbfWriter.hpp"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Record> records;
    std::string error;
    if (!NrbfReader::decode(bytes, records, error)) {
        if (error.empty()) {
            std::abort(); // a refusal must say why
        }
        return 0;
    }
    std::string first;
    if (!NrbfWriter::encode(records, first, error)) {
        // Only two different classes under one name cannot be written back.
        if (error.find("two different classes") == std::string::npos) {
            std::abort();
        }
        return 0;
    }
    std::vector<Record> again;
    std::string second;
    if (!NrbfReader::decode(first, again, error) || !NrbfWriter::encode(again, second, error) || first != second) {
        std::abort();
    }
    return 0;
}
