// The saved-value accessors of GameConstants: one or two per preference key, each with the
// default its readers return while the key is absent. Yes/no values are ints 1 and 0.
#include "state/GameConstants.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Localization.hpp"
#include "state/ManagerConstants.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <sstream>
#include <tuple>

using platform::PlayerPrefs;

namespace {
// Joins prefix and decimal number with nothing between them, so a separator has to be part of the
// prefix: "Stamina_" and 3 give "Stamina_3". Changing the format would leave values already stored
// under the old keys unread.
std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

// The keys whose stored value was out of its range in this run (each is logged once).
std::set<std::string>& outOfRange() {
    // Built on the first call, so the set exists whenever a reader or the callback registered
    // below asks for it, whatever order the static objects of the program start in.
    static std::set<std::string> keys;
    return keys;
}
// The constant exists for the call in its initialiser, which hands over a callback that empties
// the set. After that callback has run, a key with a bad value can be logged again.
const bool registered = platform::Statics::add([] { outOfRange().clear(); });

// A count that only grows: a stored value below 0 reads as 0, and it stops at the int limit.
int counted(const char* key) { return std::max(PlayerPrefs::getInt(key, 0), 0); }
// Changes the stored value without saving; the record methods call save() afterwards. A stored -5
// counts as 0, so the next value written is 1.
void countOneMore(const char* key) {
    const int n = counted(key);
    // The limit is tested before the addition because overflowing a signed int is undefined
    // behaviour.
    PlayerPrefs::setInt(key, n < std::numeric_limits<int>::max() ? n + 1 : n);
}

// An attribute on its 0 to 100 scale.
float attribute(const std::string& key, float defaultValue) {
    // A value off the scale is replaced by the default, not moved to the nearest end: a stored 130
    // with default 50 reads as 50.
    return GameConstants::storedInRange(key, defaultValue, 0.0f, 100.0f);
}

// Wrestlers by number (1 to the price table's length) and by 0-based entry.
constexpr int kWrestlers = static_cast<int>(std::tuple_size_v<decltype(GameConstants::PlayerPrice)>);

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

// ---- Coins and profile ------------------------------------------------------------------------

int GameConstants::coinsInRange(long long coins) {
    // Takes a long long so that a sum too large for an int arrives here intact and is limited
    // before the cast.
    return static_cast<int>(std::clamp<long long>(coins, 0, MaxCoins));
}

// The 100 applies just to an absent key. A stored balance outside the range is clamped, unlike in
// storedInRange, so -20 reads as 0 and not as 100.
int GameConstants::getCoins() { return coinsInRange(PlayerPrefs::getInt("COINS_KEY", 100)); }

namespace {
// Shared by the int and float readers. A bad value yields the default but stays in the store, so
// each later read rejects it again until something overwrites it.
template <class T> T inRange(const std::string& key, T value, T defaultValue, T lowest, T highest) {
    if (value >= lowest && value <= highest) return value; // false for a float that is not a number
    // insert reports true in second just when the key was new, which makes one call both the test
    // and the record of the warning.
    if (outOfRange().insert(key).second) {
        auto text = [](T v) {
            std::ostringstream out;
            out << v;
            return out.str();
        };
        platform::Log::warning("Stored \"" + key + "\" = " + text(value) + " is outside " + text(lowest) + " to " +
                               text(highest) + ": read as " + text(defaultValue));
    }
    return defaultValue;
}
} // namespace

// The default serves for an absent key as well as for a bad value. It has to lie within lowest to
// highest itself, or an absent key would be logged as out of range.
int GameConstants::storedInRange(const std::string& key, int defaultValue, int lowest, int highest) {
    return inRange(key, PlayerPrefs::getInt(key, defaultValue), defaultValue, lowest, highest);
}

float GameConstants::storedInRange(const std::string& key, float defaultValue, float lowest, float highest) {
    return inRange(key, PlayerPrefs::getFloat(key, defaultValue), defaultValue, lowest, highest);
}

// Computes the new balance without storing it. Widening before the addition keeps a large change
// from overflowing; a balance of 50 and a change of -80 give -30, which becomes 0.
int GameConstants::balanceAfter(int change) { return coinsInRange(static_cast<long long>(getCoins()) + change); }

// Expects the whole new balance, not a change; balanceAfter turns a change into one.
void GameConstants::updateCoins(int coins) {
    PlayerPrefs::setInt("COINS_KEY", coinsInRange(coins));
    // The balance is written before the message goes out, so a handler that reads it back gets the
    // new amount. With no tagged object found, the balance is still stored and saved.
    if (platform::GameObject* header = platform::GameObject::findWithTag("Header")) {
        header->sendMessage("updateCoins");
    }
    PlayerPrefs::save();
}

std::string GameConstants::getPlayerName() { return PlayerPrefs::getString("playerName", "You"); }
int GameConstants::getPlayerAge() { return PlayerPrefs::getInt("playerAge", 1); }

void GameConstants::loadMySelectedTeam() { mySelectedTeam = storedInRange("mySelectedTeam", 1, 1, 30); }
// Writes the field unchecked; the range 1 to 30 is applied at the next load.
void GameConstants::saveMySelectedTeam() { PlayerPrefs::setInt("mySelectedTeam", mySelectedTeam); }

// An absent key means on, while any stored number other than 1 means off.
bool GameConstants::isSoundOn() { return PlayerPrefs::getInt("soundEnabled", 1) == 1; }

// The upper bound follows the length of lang, so an index left over from a longer list reads as 0.
int GameConstants::loadMyLanguage() { return storedInRange("MyLanguage", 0, 0, static_cast<int>(lang.size()) - 1); }
void GameConstants::saveMyLanguage(int index) { PlayerPrefs::setInt("MyLanguage", index); }

// Looks up the device language in lang and, on a match, switches the texts and stores the index.
// Without a match neither the language nor the stored index changes.
void GameConstants::getSystemLanguage() {
    const std::string device = platform::Host::systemLanguage();
    platform::Log::info(device);
    const std::string wanted = lowerCase(device);
    for (std::size_t i = 0; i < lang.size(); ++i) {
        // Both sides are lowered, so the spelling in lang may differ in case from the one the host
        // reports.
        if (wanted == lowerCase(lang[i])) {
            platform::Localization::setLanguage(upperCase(device));
            platform::Localization::reload();
            PlayerPrefs::setInt("MyLanguage", static_cast<int>(i));
            platform::Log::info("matched...: " + device);
        }
    }
}

int GameConstants::isUserPlayingFirstTime() { return PlayerPrefs::getInt("Welcome", 1); }
void GameConstants::UserPlayed() { PlayerPrefs::setInt("Welcome", 1); }

// ---- Match counts ----------------------------------------------------------------------------

int GameConstants::totalNumberOfMatchesPlayed() { return counted("MatchedPlayed"); }
void GameConstants::recordAMatchComplete() {
    countOneMore("MatchedPlayed");
    PlayerPrefs::save();
}
int GameConstants::totalNumberOfMatchesWon() { return counted("MatchedWon"); }
// Raises the won count alone; a won match enters the played count just through
// recordAMatchComplete.
void GameConstants::recordAMatchWon() {
    countOneMore("MatchedWon");
    PlayerPrefs::save();
}

// ---- Wrestlers -------------------------------------------------------------------------------

bool GameConstants::IsPlayerUnlocked(int index) { return PlayerPrefs::getInt(numbered("Player_", index), 0) == 1; }
void GameConstants::UnlockPlayer(int index) {
    PlayerPrefs::setInt(numbered("Player_", index), 1);
    PlayerPrefs::save();
}

// Accepts 0, the value for an absent key, besides the wrestler numbers, which start at 1.
int GameConstants::GetSelectedPlayer() { return storedInRange("SelectedPlayer", 0, 0, kWrestlers); }
void GameConstants::SetSelectedPlayer(int player) {
    PlayerPrefs::setInt("SelectedPlayer", player);
    PlayerPrefs::save();
}
// The default 11 is in range only while the price table has at least 11 entries.
int GameConstants::GetSecondaryPlayer() { return storedInRange("SecondaryPlayer", 11, 1, kWrestlers); }
void GameConstants::SetSecondaryPlayer(int player) {
    PlayerPrefs::setInt("SecondaryPlayer", player);
    PlayerPrefs::save();
}
int GameConstants::GetSelectedPlayer(int slot) { return storedInRange(numbered("SelectedPlayer_", slot), 1, 1, kWrestlers); }
void GameConstants::SetSelectedPlayer(int slot, int player) {
    PlayerPrefs::setInt(numbered("SelectedPlayer_", slot), player);
    PlayerPrefs::save();
}
// Holds a 0-based entry, whereas the player slots hold numbers from 1. With a table of 12, enemies
// run from 0 to 11 and players from 1 to 12.
int GameConstants::GetSelectedEnemy(int slot) {
    return storedInRange(numbered("SelectedEnemy_", slot), 0, 0, kWrestlers - 1);
}
void GameConstants::SetSelectedEnemy(int slot, int player) {
    PlayerPrefs::setInt(numbered("SelectedEnemy_", slot), player);
    PlayerPrefs::save();
}

// The key contains the current selection, so changing the selected player switches to another
// progress record without copying anything.
int GameConstants::GetLevels_ForSelectedPlayer() {
    return PlayerPrefs::getInt(numbered("LevelCompletedByPlayer_", GetSelectedPlayer()), 0);
}
void GameConstants::SetLevels_ForSelectedPlayer(int level) {
    PlayerPrefs::setInt(numbered("LevelCompletedByPlayer_", GetSelectedPlayer()), level);
}
int GameConstants::GetStarsOfLevel_ForSelectedPlayer(int level) {
    // Level 3 and player 2 give "StarsOfLevel_3SelectedPlayer2". The setter builds the same key,
    // so both must change together.
    return PlayerPrefs::getInt(numbered("StarsOfLevel_", level) + numbered("SelectedPlayer", GetSelectedPlayer()), 0);
}
void GameConstants::SetStarsOfLevel_ForSelectedPlayer(int stars, int level) {
    PlayerPrefs::setInt(numbered("StarsOfLevel_", level) + numbered("SelectedPlayer", GetSelectedPlayer()), stars);
    PlayerPrefs::save();
}

// ---- Training --------------------------------------------------------------------------------

void GameConstants::getStamina() { PLAYER_STAMINA_VALUE = attribute("Stamina", 50.0f); }
// The attribute setters take their value from the shared PLAYER_ fields, which the getters fill
// instead of returning a result. Set the field before calling.
void GameConstants::setStamina() { PlayerPrefs::setFloat("Stamina", PLAYER_STAMINA_VALUE); }
void GameConstants::getDefence() { PLAYER_DEFENCE_VALUE = attribute("Defence", 45.0f); }
void GameConstants::setDefence() { PlayerPrefs::setFloat("Defence", PLAYER_DEFENCE_VALUE); }
void GameConstants::getStrength() { PLAYER_STRENGTH_VALUE = attribute("Strength", 30.0f); }
void GameConstants::setStrength() { PlayerPrefs::setFloat("Strength", PLAYER_STRENGTH_VALUE); }

// Loads into the same field as the version without a number, so reading a second wrestler replaces
// the first one's value. Store a changed value before loading another.
void GameConstants::getStamina(int n) { PLAYER_STAMINA_VALUE = attribute(numbered("Stamina_", n), 50.0f); }
void GameConstants::setStamina(int n) {
    PlayerPrefs::setFloat(numbered("Stamina_", n), PLAYER_STAMINA_VALUE);
    PlayerPrefs::save();
}
void GameConstants::getDefence(int n) { PLAYER_DEFENCE_VALUE = attribute(numbered("Defence_", n), 45.0f); }
void GameConstants::setDefence(int n) {
    PlayerPrefs::setFloat(numbered("Defence_", n), PLAYER_DEFENCE_VALUE);
    PlayerPrefs::save();
}
void GameConstants::getStrength(int n) {
    // The default is 40 here but 30 for the key without a number.
    PLAYER_STRENGTH_VALUE = attribute(numbered("Strength_", n), 40.0f);
}
void GameConstants::setStrength(int n) {
    PlayerPrefs::setFloat(numbered("Strength_", n), PLAYER_STRENGTH_VALUE);
    PlayerPrefs::save();
}

// Overwrites the numbered attributes of wrestlers 1 to 10, including trained values, and does not
// call save().
void GameConstants::Initialise_PlayersValues() {
    platform::Log::info("Initialising Stamina, Defence, Strength for all the players");
    for (int n = 1; n <= 10; ++n) {
        // Keys count from 1 and the tables from 0, so "Stamina_1" receives entry 0; each table
        // needs at least ten entries.
        const auto i = static_cast<std::size_t>(n - 1);
        PlayerPrefs::setFloat(numbered("Stamina_", n), Initial_StaminaValue[i]);
        PlayerPrefs::setFloat(numbered("Defence_", n), Initial_DefenceValue[i]);
        PlayerPrefs::setFloat(numbered("Strength_", n), Initial_StrengthValue[i]);
    }
}

// Gives all three attributes one figure: an average skill of 0.45 becomes 45 in each. The saved
// attribute keys are neither read nor changed.
void GameConstants::getPlayerPerformance() {
    const float value = ManagerConstants::getAverageSkill() * 100.0f;
    PLAYER_STRENGTH_VALUE = value;
    PLAYER_STAMINA_VALUE = value;
    PLAYER_DEFENCE_VALUE = value;
}
void GameConstants::LoadAllGymValues() { getPlayerPerformance(); }
// Passes the value on unscaled, while getPlayerPerformance multiplies by 100, so callers use the
// scale of the average skill.
void GameConstants::setPlayerPerformance(float value) { ManagerConstants::setAverageSkill(value); }
// Fills the same three fields as LoadAllGymValues, but from the saved keys without a number;
// whichever runs last determines them.
void GameConstants::loadAllPlayerGymValues() {
    getStamina();
    getDefence();
    getStrength();
}

// ---- Looks -----------------------------------------------------------------------------------

namespace {
// Saves at once, so each look setter is complete by itself. The item name is stored unchecked.
void storeLook(const char* key, const std::string& itemName) {
    PlayerPrefs::setString(key, itemName);
    PlayerPrefs::save();
}
} // namespace

std::string GameConstants::getBeard() { return PlayerPrefs::getString("Beard", ""); }
void GameConstants::setBeard(const std::string& itemName) { storeLook("Beard", itemName); }
std::string GameConstants::getHair() { return PlayerPrefs::getString("Hairs", ""); }
void GameConstants::setHair(const std::string& itemName) { storeLook("Hairs", itemName); }
std::string GameConstants::getMoustache() { return PlayerPrefs::getString("Moustache", ""); }
void GameConstants::setMoustache(const std::string& itemName) { storeLook("Moustache", itemName); }
std::string GameConstants::getSkin() { return PlayerPrefs::getString("Skin", "1"); }
void GameConstants::setSkin(const std::string& itemName) { storeLook("Skin", itemName); }
std::string GameConstants::getTattoo() { return PlayerPrefs::getString("Tattoo", "0"); }
void GameConstants::setTattoo(const std::string& itemName) { storeLook("Tattoo", itemName); }
std::string GameConstants::getShoes() { return PlayerPrefs::getString("Shoes", "1"); }
void GameConstants::setShoes(const std::string& itemName) { storeLook("Shoes", itemName); }
std::string GameConstants::getGloves() { return PlayerPrefs::getString("Gloves", "1"); }
void GameConstants::setGloves(const std::string& itemName) { storeLook("Gloves", itemName); }
std::string GameConstants::getShorts() { return PlayerPrefs::getString("Shorts", "1"); }
void GameConstants::setShorts(const std::string& itemName) { storeLook("Shorts", itemName); }
std::string GameConstants::getShirt() { return PlayerPrefs::getString("Shirt", "1"); }
void GameConstants::setShirt(const std::string& itemName) { storeLook("Shirt", itemName); }

// An int under "gloves_", independent of the string under "Gloves"; setting one leaves the other
// as it was.
int GameConstants::getSelectedGloves() { return PlayerPrefs::getInt("gloves_", 1); }
void GameConstants::setSelectedGloves(int glovesNumber) {
    PlayerPrefs::setInt("gloves_", glovesNumber);
    PlayerPrefs::save();
}
int GameConstants::getSelectedBody() { return PlayerPrefs::getInt("Body_", 1); }
void GameConstants::setSelectedBody(int bodyNumber) {
    PlayerPrefs::setInt("Body_", bodyNumber);
    PlayerPrefs::save();
}

// ---- Unlock flags ----------------------------------------------------------------------------

bool GameConstants::isItemUnlocked(const std::string& key) { return PlayerPrefs::getInt(key, 0) == 1; }
// The key is used as given, with no prefix, in the store all other values share. It must therefore
// differ from the keys of unrelated values, which would be overwritten with 1.
void GameConstants::unlockItem(const std::string& key) {
    PlayerPrefs::setInt(key, 1);
    PlayerPrefs::save();
}

// The two tournament entry flags are not saved here: the screen that charges the entry fee
// sets the flag first and then stores the new balance, whose save makes both durable.
int GameConstants::isWC_Unlocked() { return PlayerPrefs::getInt("WorldCupUnlock", 0); }
// Stores any int and the reader returns it raw, so passing 0 brings back the state of an absent
// key.
void GameConstants::wcUnlock(int unlock) { PlayerPrefs::setInt("WorldCupUnlock", unlock); }
int GameConstants::isKO_Unlocked() { return PlayerPrefs::getInt("KO_Unlock", 0); }
void GameConstants::koUnlock(int unlock) { PlayerPrefs::setInt("KO_Unlock", unlock); }

// Separate from "KO_Unlock"; neither flag affects the other.
bool GameConstants::isKnockoutUnlocked() { return PlayerPrefs::getInt("KNOCKOUT", 0) == 1; }
void GameConstants::unlockKnockout() {
    PlayerPrefs::setInt("KNOCKOUT", 1);
    PlayerPrefs::save();
}
bool GameConstants::isTournamentUnlock() { return PlayerPrefs::getInt("TOURNAMENT", 0) == 1; }
void GameConstants::unLockTournament() {
    PlayerPrefs::setInt("TOURNAMENT", 1);
    PlayerPrefs::save();
}

// ---- Progress bookkeeping --------------------------------------------------------------------

int GameConstants::getMaximumLevelPlayed() { return PlayerPrefs::getInt("MaximumLevelPlayed", 0); }
void GameConstants::saveMaximumLevelPlayed(int num) { PlayerPrefs::setInt("MaximumLevelPlayed", num); }
// The key ends in a blank.
int GameConstants::getinitialMaximumLevelPlayed() { return PlayerPrefs::getInt("initialMaximumLevelPlayed ", 0); }
// Must keep the same trailing blank as the reader, which would otherwise miss the value and return
// 0.
void GameConstants::saveinitialMaximumLevelPlayed(int num) { PlayerPrefs::setInt("initialMaximumLevelPlayed ", num); }
