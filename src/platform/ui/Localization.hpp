#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Texts by key in the current language. Each language is one table, the JSON object
// assets/localization/NAME.json (under Resources::assetsFolder()) mapping keys to texts:
//
//     { "need more training?": "need more training?", "Great!!!": "Great!!!" }
//
// The languages by name: "ENGLISH", "FRENCH", "CHINESE", "SPANISH", "GERMAN", "JAPANESE",
// "RUSSIAN", "ITALIAN". The game's fixed texts double as their keys.
//
// Lookup, get(key): the current language's text, else the English text, else the key
// itself, so a missing translation shows the English text and a missing key shows the key.
// A table that is missing, malformed, larger than maxTableBytes or not a plain file (a folder,
// a device) logs one warning and counts as empty (an entry whose value is not text is logged
// and skipped); the lookup then falls back as above.
//
// Changing the language (setLanguage) and reload() refresh every label that has a key
// (Label::localize), active or not. reload() reads the tables from disk again. The language
// starts as "ENGLISH" with every start of the engine; tables are read on first use.
class Localization {
public:
    static constexpr std::size_t maxTableBytes = 4u << 20; // a table of texts, not a dump

    static const std::vector<std::string>& knownLanguages();

    static const std::string& language();
    // Makes a language current and refreshes the labels. A name that is not a plain word of
    // letters, digits and '_' (it names a file) is refused with a log line and changes nothing.
    static bool setLanguage(std::string_view name);

    static std::string get(std::string_view key);
    // True when the current language or English has a text for the key.
    static bool exists(std::string_view key);

    // Reads the current and the English tables again and refreshes every localized label.
    static void reload();

    static void resetStatics();

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    static Table loadTable(const std::string& language);
    static void ensureLoaded();
    static void refreshLabels();
};

} // namespace platform
