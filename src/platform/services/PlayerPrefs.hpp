#pragma once
#include <filesystem>
#include <functional>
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
    // False (logged) when the file could not be written; the values stay in memory. Inside a
    // SaveTogether the save is held back (and answers true).
    static bool save();
    // Saves, then runs step with the save's result: for steps that may only follow a save
    // that reached the disk. Inside a SaveTogether both wait for the held save.
    static bool saveThen(std::function<void(bool saved)> step);

    // Holds the store's saves back while it lives: what is written meanwhile reaches the disk
    // in one save when the outermost SaveTogether ends (if any save was asked for), so that a
    // kill keeps all of it or none of it. When it ends by an exception (the work was cut
    // short), nothing is saved: the writes stay in memory, unsaved.
    class SaveTogether {
    public:
        SaveTogether();
        ~SaveTogether() noexcept(false); // the held save may throw, as any save may
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;

    private:
        int exceptions_;
    };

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
