/*
 * Keeps two first-time flags in PlayerPrefs and reads the device's time zone and language once in
 * Start. The flags are stored inverted: 0 or a missing key means the event has not happened yet, 1
 * means it has. The object survives scene loads, so it is still there to receive the quit call.
 */
#include "frontend/GameAnalyticsManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"

using platform::PlayerPrefs;

std::string GameAnalyticsManager::deviceTimeZone;
std::string GameAnalyticsManager::deviceLanaguage;

void GameAnalyticsManager::resetStatics() {
    deviceTimeZone.clear();
    deviceLanaguage.clear();
}

namespace {
// The initialiser exists for its side effect: it registers resetStatics during static
// initialisation, before any instance is made.
const bool registered = platform::Statics::add(&GameAnalyticsManager::resetStatics);

// Saves straight after the write, so a flag does not depend on a later save.
void setFlag(const char* key, int value) {
    PlayerPrefs::setInt(key, value);
    PlayerPrefs::save();
}
} // namespace

void GameAnalyticsManager::Awake() { platform::dontDestroyOnLoad(gameObject()); }

void GameAnalyticsManager::Start() {
    deviceTimeZone = platform::Host::timeZoneName();
    deviceLanaguage = platform::Host::systemLanguage();
}

void GameAnalyticsManager::OnApplicationQuit() {
    platform::Log::info("///////////////////////applicaton quit called.");
    // Ends the first-time period with the session: the flag becomes 1 here if nothing set it
    // earlier, and the next run reads false.
    if (isUserPlayingFirstTime()) userPlayingFirstTime();
}

void GameAnalyticsManager::SendCustomEvent(const std::string& /*eventname*/) {}
void GameAnalyticsManager::SendCustomEvent(const std::string& /*eventname*/, const std::string& /*eventValue*/) {}

bool GameAnalyticsManager::isUserPlayingFirstTime() { return PlayerPrefs::getInt("isUserPlayingMatchFirstTime", 0) == 0; }
void GameAnalyticsManager::userPlayingFirstTime() { setFlag("isUserPlayingMatchFirstTime", 1); }

bool GameAnalyticsManager::isUserCompleteingMatchFirstTime() {
    return PlayerPrefs::getInt("isUserCompleteingMatchFirstTime", 0) == 0;
}
void GameAnalyticsManager::userCompleteingMatchFirstTime() { setFlag("isUserCompleteingMatchFirstTime", 1); }

void GameAnalyticsManager::resetUserPlayingFirstTime() {
    setFlag("isUserPlayingMatchFirstTime", 0);
    setFlag("isUserCompleteingMatchFirstTime", 0);
}
