/*
 * Forwards the static preference calls to one store shared by the whole process, and lets nested
 * SaveTogether objects gather saves into one. While any of them lives, save and saveThen only note
 * the request in the shared Held state. The outermost destructor then saves once and passes the
 * result to the waiting steps. open and close replace the store object itself.
 */
#include "platform/services/PlayerPrefs.hpp"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/services/PreferenceStore.hpp"

namespace platform {
namespace {
// The current store: in memory until the first open.
std::unique_ptr<PreferenceStore>& slot() {
    // Built on first use, so calls made before open find a store. The pointer is returned by
    // reference so that open and close can replace it.
    static std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>();
    return store;
}
PreferenceStore& current() { return *slot(); }

// The saves held back by the live SaveTogethers.
struct Held {
    // Number of live SaveTogethers; saves go straight through only at 0.
    int depth = 0;
    bool wanted = false;
    std::vector<std::function<void(bool)>> steps;
};
Held& held() {
    static Held h;
    return h;
}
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
bool PlayerPrefs::save() {
    if (held().depth > 0) {
        held().wanted = true;
        return true;
    }
    return current().save();
}

bool PlayerPrefs::saveThen(std::function<void(bool saved)> step) {
    if (held().depth > 0) {
        held().wanted = true;
        held().steps.push_back(std::move(step));
        return true;
    }
    // Unlike the held case, the step runs before this returns, and it runs after a failed save
    // too, with false.
    const bool saved = current().save();
    if (step) step(saved);
    return saved;
}

// Remembers how many exceptions are already in flight, so the destructor reacts only to a new one.
// A SaveTogether made during unwinding can still save normally.
PlayerPrefs::SaveTogether::SaveTogether() : exceptions_(std::uncaught_exceptions()) { ++held().depth; }

PlayerPrefs::SaveTogether::~SaveTogether() noexcept(false) {
    Held& h = held();
    if (--h.depth > 0) return;
    // The shared state is emptied before saving, so a step may itself save or start a new
    // SaveTogether, and a throw leaves no old steps behind.
    std::vector<std::function<void(bool)>> steps = std::move(h.steps);
    h.steps.clear();
    const bool wanted = h.wanted || !steps.empty();
    h.wanted = false;
    // On this path the waiting steps are discarded without being called, not even with false.
    if (std::uncaught_exceptions() > exceptions_ || !wanted) return;
    const bool saved = current().save();
    for (auto& step : steps) {
        if (step) step(saved);
    }
}

void PlayerPrefs::open(const std::filesystem::path& dataFolder) {
    // Saves through the store directly, so a live SaveTogether does not hold it back. It must come
    // before the replacement, which destroys the old values.
    current().save();
    slot() = std::make_unique<PreferenceStore>(dataFolder);
}

void PlayerPrefs::close() {
    current().save();
    slot() = std::make_unique<PreferenceStore>();
}

void PlayerPrefs::dropUnsaved() { current().dropUnsaved(); }

} // namespace platform
