/*
 * Keeps typed preferences in a sorted map and, when bound to a folder, mirrors them in a JSON
 * file. Setters and deletes touch only the map and mark it dirty_; save turns it into text and
 * replaces the file, while load goes the other way through parse. text and parse must agree on the
 * type tags and on the spellings of non-finite floats, or saved values cannot be read back. An
 * empty folder_ marks an in-memory store, for which neither save nor dropUnsaved touches the disk.
 */
#include "platform/services/PreferenceStore.hpp"

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/Json.hpp"
#include "platform/services/SaveFailures.hpp"

namespace platform {
namespace {


// Appends to the whole name, giving "prefs.json.bak"; replacing the extension would lose ".json".
std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path p = path;
    p += suffix;
    return p;
}

// JSON has no NaN or infinities; they are written as strings.
void appendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        // floatFromJson recognises exactly these three spellings, so both functions must change
        // together.
        out += "\"nan\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        out += Json::dump(Json::fromFloat(value));
    }
}

// Takes any JSON number, so a whole number such as 1 is a valid float. Strings other than the
// three special ones are refused and leave out unchanged.
bool floatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (s == "inf" || s == "-inf") {
            out = (s == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}


} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder) : folder_(std::move(folder)) { load(); }

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Types are not converted: after setInt("a", 1), getFloat("a", 0.5f) returns 0.5f.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    // Assignment replaces the type along with the value. The store is marked dirty_ even when the
    // value is the same as before.
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it does not cause a write.
    if (values_.erase(key) > 0) {
        dirty_ = true;
    }
}

void PreferenceStore::deleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

// Writes keys in the map's sorted order, so equal contents give equal text. A single int gives a
// line like "a": {"int":1} between the braces, and an empty store gives just the two braces on
// separate lines.
std::string PreferenceStore::text() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : values_) {
        // The comma goes before each entry but the first, so the last one has no trailing comma,
        // which JSON forbids.
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += Json::dump(JsonValue(key));
        if (const int* i = std::get_if<int>(&value)) {
            out += ": {\"int\":";
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += ": {\"float\":";
            appendFloat(out, *f);
        } else {
            out += ": {\"string\":";
            out += Json::dump(JsonValue(std::get<std::string>(value)));
        }
        out += '}';
    }
    out += "\n}\n";
    return out;
}

bool PreferenceStore::save() {
    // True here means there is nothing to write, not that a file exists.
    if (!bound() || !dirty_) {
        return true;
    }
    std::string error;
    const std::filesystem::path file = folder_ / fileName;
    const std::filesystem::path previous = keepPrevious_ ? withSuffix(file, ".bak") : std::filesystem::path();
    if (!Files::writeAtomic(file, text(), error, previous)) {
        Log::error("Preferences not saved: " + error);
        SaveFailures::record(file);
        return false;
    }
    // Reached only after a successful write; a failed one leaves dirty_ set, which is what makes
    // the next save try again.
    dirty_ = false;
    // The file just written is good, so the next save may keep it as the previous copy.
    keepPrevious_ = true;
    return true;
}

// Clears first, so an in-memory store ends up empty, while a bound one is filled again from disk.
// If load has to use the previous copy, the store is dirty_ again afterwards.
void PreferenceStore::dropUnsaved() {
    values_.clear();
    dirty_ = false;
    if (bound()) {
        load();
    }
}

// Adds entries as it goes and stops at the first bad one, so values may be partly filled when this
// returns false. Callers pass a temporary map for that reason.
bool PreferenceStore::parse(const std::string& text, std::map<std::string, Value, std::less<>>& values,
                            std::string& error) {
    // Member order does not matter here: the plain (sorted) JSON type parses large stores fastest.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // Exceptions are switched off in the parse call, so broken text shows up as a discarded value
    // instead.
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const nlohmann::json& tagged = it.value();
        // Exactly one tag per value is required; the code below reads only the first member.
        if (!tagged.is_object() || tagged.size() != 1) {
            error = "the value of \"" + it.key() + "\" has no type";
            return false;
        }
        const auto inner = tagged.begin();
        const std::string& type = inner.key();
        const nlohmann::json& v = inner.value();
        // The range is checked in the wider type before narrowing, so 3000000000 is refused rather
        // than wrapped. A number written as 100.0 is not an integer to the parser and is refused
        // too.
        if (type == "int" && v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
            v.get<long long>() <= std::numeric_limits<int>::max()) {
            values[it.key()] = static_cast<int>(v.get<long long>());
        } else if (float f = 0.0f; type == "float" && floatFromJson(v, f)) {
            values[it.key()] = f;
        } else if (type == "string" && v.is_string()) {
            values[it.key()] = v.get<std::string>();
        } else {
            error = "the value of \"" + it.key() + "\" is not a valid " + type;
            return false;
        }
    }
    return true;
}

// Tries the main file, then the previous copy, and otherwise leaves the store empty. Each file is
// parsed into its own map, which reaches values_ only when the whole file is valid.
void PreferenceStore::load() {
    values_.clear();
    dirty_ = false;
    keepPrevious_ = true;
    const std::filesystem::path main = folder_ / fileName;
    const std::filesystem::path backup = withSuffix(main, ".bak");
    std::error_code ec;

    std::string text;
    std::string error;
    const bool mainExists = std::filesystem::exists(main, ec);
    if (mainExists) {
        std::map<std::string, Value, std::less<>> values;
        if (Files::readAll(main, text, error) && parse(text, values, error)) {
            values_ = std::move(values);
            return;
        }
        const std::filesystem::path aside = withSuffix(main, ".damaged");
        // Moving the damaged file away frees its name, so the next save cannot turn it into the
        // previous copy and overwrite the good one.
        std::filesystem::rename(main, aside, ec);
        if (ec) {
            keepPrevious_ = false;
            Log::error("Preference file " + main.string() + " is damaged (" + error + ") and cannot be set aside: " +
                       ec.message());
        } else {
            Log::error("Preference file " + main.string() + " is damaged (" + error + "); set aside as " +
                       aside.filename().string());
        }
    }
    if (!std::filesystem::exists(backup, ec)) {
        // With neither file present this is an ordinary first start, so nothing is logged.
        if (mainExists) {
            Log::error("No previous preference file; starting with empty preferences");
        }
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    if (Files::readAll(backup, text, error) && parse(text, values, error)) {
        values_ = std::move(values);
        // The main file is gone: the next save must write it even if nothing changes.
        dirty_ = true;
        Log::warning("Loaded the previous preference file " + backup.string());
        return;
    }
    // dirty_ stays false here, so no new file is written until a preference changes.
    const std::filesystem::path aside = withSuffix(backup, ".damaged");
    std::filesystem::rename(backup, aside, ec);
    Log::error("Previous preference file " + backup.string() + " is damaged too (" + error + "); set aside as " +
               aside.filename().string() + "; starting with empty preferences");
}

} // namespace platform
