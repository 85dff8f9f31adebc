#include "platform/services/PlayerPrefs.hpp"

#include <memory>

#include "platform/services/PreferenceStore.hpp"

namespace platform {
namespace {
// The current store: in memory until the first open.
std::unique_ptr<PreferenceStore>& slot() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>();
    return store;
}
PreferenceStore& current() { return *slot(); }
} // namespace

int PlayerPrefs::getInt(const std::string& key, int defaultValue) { return current().getInt(key, defaultValue); }
float PlayerPrefs::getFloat(const std::string& key, float defaultValue) {
    return current().getFloat(key, defaultValue);
}
std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    return current().getString(key, defaultValue);
}
void PlayerPrefs::setInt(const std::string& key, int value) { current().setInt(key, value); }
void PlayerPrefs::setFloat(const std::string& key, float value) { current().setFloat(key, value); }
void PlayerPrefs::setString(const std::string& key, const std::string& value) { current().setString(key, value); }
bool PlayerPrefs::hasKey(const std::string& key) { return current().hasKey(key); }
void PlayerPrefs::deleteKey(const std::string& key) { current().deleteKey(key); }
void PlayerPrefs::deleteAll() { current().deleteAll(); }
bool PlayerPrefs::save() { return current().save(); }

void PlayerPrefs::open(const std::filesystem::path& dataFolder) {
    current().save();
    slot() = std::make_unique<PreferenceStore>(dataFolder);
}

void PlayerPrefs::close() {
    current().save();
    slot() = std::make_unique<PreferenceStore>();
}

void PlayerPrefs::dropUnsaved() { current().dropUnsaved(); }

} // namespace platform
