/*
 * Turns moments of the game into analytics events, nearly all of them one event name with a single
 * key and value put together by send. LevelStatus and currentVersion first look in the player
 * prefs and stay silent about what was already reported; the other event methods send on every
 * call. userTimeSpent also keeps a running total in the prefs and uses the static secondsReported
 * to add only the time since its last call.
 */
#include "frontend/AnalyticsManager.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"

using platform::Analytics;
using platform::JsonValue;
using platform::PlayerPrefs;

// Seconds of this run that are already part of the stored total.
int AnalyticsManager::secondsReported = 0;

void AnalyticsManager::resetStatics() { secondsReported = 0; }

namespace {
const bool registered = platform::Statics::add(&AnalyticsManager::resetStatics);

void send(const std::string& event, const std::string& key, const JsonValue& value) {
    JsonValue data = JsonValue::object();
    data[key] = value;
    Analytics::logEvent(event, data);
}
} // namespace

const char* AnalyticsManager::nameOf(levelState state) {
    switch (state) {
    case levelState::LEVEL_STARTED: return "LEVEL_STARTED";
    case levelState::LEVEL_ENDED: return "LEVEL_ENDED";
    case levelState::HIGH_LEVEL_STARTED: return "HIGH_LEVEL_STARTED";
    case levelState::HIGH_LEVEL_ENDED: return "HIGH_LEVEL_ENDED";
    case levelState::OTHER_MODES: return "OTHER_MODES";
    }
    // Reached only by a value cast from outside the enum.
    return "OTHER_MODES";
}

void AnalyticsManager::LevelStatus(levelState levelstate, int levelNumber) {
    const std::string number = std::to_string(levelNumber);
    const bool started = levelstate == levelState::LEVEL_STARTED || levelstate == levelState::HIGH_LEVEL_STARTED;
    const bool ended = levelstate == levelState::LEVEL_ENDED || levelstate == levelState::HIGH_LEVEL_ENDED;
    if (started || ended) {
        // Normal and high levels share these keys: once LEVEL_STARTED has stored StageStarted_12,
        // a HIGH_LEVEL_STARTED for level 12 is not sent either. Start and end have separate keys,
        // so an end can be reported without its start.
        const std::string key = (started ? "StageStarted_" : "StageEnded_") + number;
        if (PlayerPrefs::getInt(key, 0) != 0) return;
        platform::Log::info((started ? "Stage Started: " : "Stage Ended: ") + number);
        send("Levels", nameOf(levelstate), levelNumber);
        PlayerPrefs::setInt(key, 1);
    } else {
        // Here levelNumber is only a flag, 0 for the start and anything else for the end. No key
        // is stored, so these events repeat.
        send("Levels", "OTHER_MODES", levelNumber != 0 ? "Ended" : "Started");
    }
}

void AnalyticsManager::MoreGamesQuit() { send("AdOnGameEnd", "Status", "Quited"); }
void AnalyticsManager::MoreGamesCancel() { send("AdOnGameEnd", "Status", "Cancel"); }
void AnalyticsManager::MoreGamesMore() { send("AdOnGameEnd", "Status", "MoreGamesList"); }
void AnalyticsManager::PrivacyPolicyConsentYes() { send("PrivacyPolicy", "Consent", "Agree"); }
void AnalyticsManager::PrivacyPolicyConsentNo() { send("PrivacyPolicy", "Consent", "no"); }
void AnalyticsManager::PrivacyPolicyDocumentReading() { send("PrivacyPolicy", "Consent", "Policy"); }
void AnalyticsManager::HouseAdsNameEvent(const std::string& name) { send("HouseAds", "GameName", name); }

void AnalyticsManager::HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input) {
    send("InHouseAd", name, input);
}

void AnalyticsManager::otherads(int adcompany) { send("OtherAds", "Adtype", adcompany); }

void AnalyticsManager::adsServed(const std::string& adcompany) {
    // The app version is part of the key, so the counts of different versions stay apart.
    send("AdServed", "Adtype (v_" + platform::Host::appVersion() + ")", adcompany);
}

void AnalyticsManager::currentVersion() {
    const std::string version = platform::Host::appVersion();
    // Only the last reported version is kept, so going back to an earlier one reports it again.
    if (PlayerPrefs::getString("Version", "") == version) return;
    send("GameVersion", "Version", version);
    PlayerPrefs::setString("Version", version);
}

void AnalyticsManager::GameStartStatus() { send("GameStart", "State", "Started"); }
void AnalyticsManager::InternetConnection(bool check) { send("isInternet", "connected", check); }
void AnalyticsManager::characterUnlock(int characterId) { send("characterUnlock", "Status", characterId); }

void AnalyticsManager::characterDeath(int levelId, int characterId) {
    // The level is the key and the character the value, both as text.
    send("characterDeathRatio", std::to_string(levelId), std::to_string(characterId));
}

const char* AnalyticsManager::timeBucket(int seconds) {
    // Each upper bound is exclusive: 100 seconds fall into "100-200", and 1600 into the last
    // bucket.
    if (seconds < 100) return "0-100";
    if (seconds < 200) return "100-200";
    if (seconds < 400) return "200-400";
    if (seconds < 800) return "400-800";
    if (seconds < 1600) return "800-1600";
    return "1600>";
}

void AnalyticsManager::userTimeSpent() {
    // This counts from the start of the run, so what earlier calls added has to come off again.
    // With 150 stored, a first call at 60 s gives 210; a second at 100 s gives 210 + 100 - 60 =
    // 250, not 310.
    const int sinceStart = static_cast<int>(platform::Time::realtimeSinceStartup());
    // The time played so far, in seconds: a stored value below 0 reads as 0, and the sum stops
    // at the int limit.
    const long long played = std::max(PlayerPrefs::getInt("TimeSpend", 0), 0) + static_cast<long long>(sinceStart) -
                             secondsReported;
    // The sum is held as long long, so it cannot overflow before it is clamped to the int range.
    const int total = static_cast<int>(std::clamp<long long>(played, 0, std::numeric_limits<int>::max()));
    send("TimeSpent", "TimeSpent", timeBucket(total));
    // Has to move together with the stored total, or the next call would add the same seconds
    // again.
    secondsReported = sinceStart;
    PlayerPrefs::setInt("TimeSpend", total);
    PlayerPrefs::save();
}

void AnalyticsManager::rewarded_watch(rewardedstate gamestate, int /*playerID*/, int /*levelno*/) {
    // The enum's number is what gets reported, so renumbering rewardedstate changes what the
    // values mean.
    send("rewarded_watch", "state", static_cast<int>(gamestate));
}

void AnalyticsManager::rateus() { Analytics::logEvent("rateus"); }
void AnalyticsManager::moregames() { Analytics::logEvent("moregames"); }

void AnalyticsManager::AdsLoadStatus(const std::string& loc) {
    send("AdsLoadStatus", "state_" + platform::Host::appVersion(), loc);
    // Each call sends a GameStart event too, so reporting two load states counts two starts.
    GameStartStatus();
}

void AnalyticsManager::InHouseLoadStatus(const std::string& loc) { send("InHouseLoadStatus", "state", loc); }
void AnalyticsManager::languageSelect(const std::string& lang) { send("Language", "name", lang); }
void AnalyticsManager::MatchesWon() { send("MatchesWon", "WinCount", "win"); }
void AnalyticsManager::MatchesLoss() { send("MatchesLoss", "LossCount", "loss"); }
