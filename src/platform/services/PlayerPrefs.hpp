#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The key-value preference store of the phone: typed int, float and string values under
// any string key (blanks and odd characters included). Reads return the default while the
// key is absent or holds another type. Writes are visible at once and durable after
// save() (or an orderly quit). Backed by one human-readable file in the data folder.
class PlayerPrefs {
public:
    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // False (logged) when the file could not be written; the values stay in memory.
    static bool save();

    // Binds the store to the data folder and loads it (an open store is closed first).
    // Until the first open the store lives in memory only and is never written.
    static void open(const std::filesystem::path& dataFolder);
    // The orderly end: saves, then unbinds (back to an empty in-memory store).
    static void close();
    // What a killed process loses: every write since the last save is dropped and the store
    // holds what its file holds.
    static void dropUnsaved();
};

} // namespace platform
