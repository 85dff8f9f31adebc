/*
 * Looks up texts by key in JSON tables, one per language, and keeps the labels up to date. The
 * tables are read at first use and held in one shared state; a lookup tries the current language,
 * then English, then gives back the key itself. Changing the language or reloading replaces the
 * tables first and then has every label fetch its text again. A table that is missing or faulty is
 * logged and counts as empty, so lookups go on working.
 */
#include "platform/ui/Localization.hpp"

#include <filesystem>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Files.hpp"
#include "platform/ui/Label.hpp"

namespace platform {
namespace {

const std::string kEnglish = "ENGLISH";

struct State {
    std::string language = kEnglish;
    bool loaded = false;
    // Left empty while the language is English, so that table is held only once. std::less<> lets
    // a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> current;
    std::map<std::string, std::string, std::less<>> english;
    std::set<std::string> reported; // tables whose fault has been logged in this run
};

State& state() {
    static State s;
    return s;
}

// The name becomes part of a file name in loadTable(), so slashes and dots are refused along with
// everything but ASCII letters, digits and underscores. Case is kept: "french" passes, but asks
// for french.json.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The registration happens as this constant is initialised, during static initialisation.
const bool registered = Statics::add(&Localization::resetStatics);

} // namespace

const std::vector<std::string>& Localization::knownLanguages() {
    static const std::vector<std::string> names{"ENGLISH", "FRENCH",   "CHINESE", "SPANISH",
                                                "GERMAN",  "JAPANESE", "RUSSIAN", "ITALIAN"};
    return names;
}

void Localization::resetStatics() {
    (void)registered;
    state() = State{};
}

Localization::Table Localization::loadTable(const std::string& language) {
    Table table;
    const auto path = Resources::assetsFolder() / "localization" / (language + ".json");
    // A fault is logged once per table and run: screens reload often.
    const auto report = [&](const std::string& text) {
        // insert().second is true only for the first fault of a language, so of several bad
        // entries in one table just the first is logged, until resetStatics() empties the set.
        if (state().reported.insert(language).second) Log::warning(text);
    };
    std::error_code ec;
    // With ec given, a failed check does not throw; it counts as a missing table.
    if (!std::filesystem::exists(path, ec)) {
        report("Localization: no table for " + language + " (" + path.string() + "); texts fall back");
        return table;
    }
    std::string text;
    std::string error;
    if (!Files::readAll(path, text, error, maxTableBytes)) {
        report("Localization: the table for " + language + " is not read (" + error + "); texts fall back");
        return table;
    }
    // The false turns parse exceptions off: bad JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        report("Localization: the table " + path.string() + " is not a JSON object of texts; texts fall back");
        return table;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            report("Localization: " + language + " entry \"" + key + "\" is not a text; skipped");
            continue;
        }
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

void Localization::ensureLoaded() {
    State& s = state();
    if (s.loaded) return;
    // Holds even when a table could not be read, so get() does not go back to the disk for each
    // text; reload() tries again.
    s.loaded = true;
    s.english = loadTable(kEnglish);
    s.current = s.language == kEnglish ? Table{} : loadTable(s.language);
}

const std::string& Localization::language() { return state().language; }

bool Localization::setLanguage(std::string_view name) {
    if (!plainName(name)) {
        Log::warning("Localization: \"" + std::string(name) + "\" is not a language name; the language stays " +
                     state().language);
        return false;
    }
    State& s = state();
    // Comes before the switch because only this loads the English table, which lookups fall back
    // on; the lines below replace just the current one.
    ensureLoaded();
    if (name != s.language) {
        s.language = std::string(name);
        s.current = s.language == kEnglish ? Table{} : loadTable(s.language);
    }
    refreshLabels();
    // True also when the new language has no table; its texts then come from English.
    return true;
}

// If the current table lacks "ok" and English has "OK", the result is "OK"; if neither has it,
// "ok" itself shows. An entry with an empty text counts as found.
std::string Localization::get(std::string_view key) {
    ensureLoaded();
    const State& s = state();
    if (auto it = s.current.find(key); it != s.current.end()) return it->second;
    if (auto it = s.english.find(key); it != s.english.end()) return it->second;
    return std::string(key);
}

bool Localization::exists(std::string_view key) {
    ensureLoaded();
    const State& s = state();
    return s.current.count(key) != 0 || s.english.count(key) != 0;
}

void Localization::reload() {
    State& s = state();
    // Makes ensureLoaded() read both tables again; the language is kept.
    s.loaded = false;
    ensureLoaded();
    refreshLabels();
}

void Localization::refreshLabels() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    // The labels are gathered before any is changed, and held as Refs so that each is checked
    // again before use.
    std::vector<Ref<Label>> labels;
    for (const auto& g : engine->objects()) {
        if (!g->life()->alive) continue;
        for (Label* l : g->getComponents<Label>()) labels.emplace_back(l);
    }
    for (const Ref<Label>& l : labels) {
        if (Label* label = l.get()) label->localize();
    }
}

} // namespace platform
