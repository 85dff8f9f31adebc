#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The key-value store behind PlayerPrefs: typed int, float and string values.
//
// A store is either in memory only (never written) or bound to a data folder, where it
// lives in one human-readable file, "prefs.json": a JSON object, one key per line, each
// value tagged with its type ({"int":100}, {"float":0.45}, {"string":"You"}). A save
// replaces the file atomically and keeps the previous good file as "prefs.json.bak".
// Loading a damaged main file sets it aside as "prefs.json.damaged" and falls back to the
// previous copy; both damaged (or absent) gives an empty store. Every such step is logged.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr const char* fileName = "prefs.json";

    // An in-memory store.
    PreferenceStore() = default;
    // A store bound to folder: loads "prefs.json" from it (or the previous copy).
    explicit PreferenceStore(std::filesystem::path folder);

    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the store to its file (nothing for an in-memory store or when nothing changed
    // since the last load or save). False, with a log line, when the file cannot be written;
    // the values stay in memory and the next save tries again.
    bool save();
    // Forgets every write since the last save: what a killed process would find on restart.
    void dropUnsaved();

    bool bound() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::size_t size() const { return values_.size(); }

    // The file text for the current values (what save writes).
    std::string text() const;

private:
    void load();
    // Parses a file's text into values; false with the reason when it is not a valid store.
    static bool parse(const std::string& text, std::map<std::string, Value, std::less<>>& values, std::string& error);

    std::filesystem::path folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // False while a damaged main file could not be set aside: the next save then overwrites
    // it instead of turning it into the previous copy.
    bool keepPrevious_ = true;
};

} // namespace platform
