/*
 * Keeps the chosen countries in memory and the unlock and star progress in PlayerPrefs, behind one
 * manager that survives scene loads. Callers reach it through ensure, which creates it on demand;
 * Awake then claims the static instance or removes a duplicate. The table in teamsForContinent
 * drives the flag screen, the star keys, the reset and the full unlock, so they share its codes
 * and order.
 */
#include "modes/LevelSelectionManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"

using platform::PlayerPrefs;

platform::Ref<LevelSelectionManager> LevelSelectionManager::instance;

void LevelSelectionManager::resetStatics() { instance.reset(); }

namespace {
// The initialiser runs for its side effect: it registers resetStatics during static
// initialisation, so Statics::add must already work before main starts.
const bool registered = platform::Statics::add(&LevelSelectionManager::resetStatics);

// The texts are keys of saved progress, for example HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_2 for
// continent 2. Changing the pattern would leave existing progress unread.
std::string countryKey(int mapNumber) { return "HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_" + std::to_string(mapNumber); }
std::string starsKey(const std::string& country) { return "STARS_" + country; }
} // namespace

LevelSelectionManager* LevelSelectionManager::ensure() {
    if (LevelSelectionManager* live = instance.get()) return live;
    platform::Log::info("No level-selection manager lives: one is made");
    // The static instance is not set here; the new component's Awake does that.
    return platform::GameObject::create("LevelSelectionManager")->addComponent<LevelSelectionManager>();
}

void LevelSelectionManager::Awake() {
    if (instance && instance.get() != this) {
        // The duplicate's whole object goes, not just this component, and the first manager keeps
        // the instance.
        platform::destroy(gameObject());
        return;
    }
    instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

void LevelSelectionManager::Start() {
    selectedOwnCountry = PlayerPrefs::getString("SELECTED_OWN_TEAM", "");
    platform::Time::setTimeScale(1.0f);
}

void LevelSelectionManager::OnDestroy() {
    // The check matters for a duplicate: its destruction must not clear the reference to the
    // manager still in use.
    if (instance.get() == this) instance.reset();
}

std::string LevelSelectionManager::selectedOwnTeam() const { return PlayerPrefs::getString("SELECTED_OWN_TEAM", ""); }
void LevelSelectionManager::setSelectedOwnTeam(const std::string& teamName) {
    PlayerPrefs::setString("SELECTED_OWN_TEAM", teamName);
    PlayerPrefs::save();
}
int LevelSelectionManager::highestUnlockedMap() const { return PlayerPrefs::getInt("HIGHEST_UNLOCKED_MAP", 0); }
void LevelSelectionManager::setHighestUnlockedMap(int mapNumber) {
    PlayerPrefs::setInt("HIGHEST_UNLOCKED_MAP", mapNumber);
    PlayerPrefs::save();
}
int LevelSelectionManager::highestUnlockedCountryForMap(int mapNumber) const {
    return PlayerPrefs::getInt(countryKey(mapNumber), 0);
}
void LevelSelectionManager::setHighestUnlockedCountryForMap(int mapNumber, int countryNumber) {
    PlayerPrefs::setInt(countryKey(mapNumber), countryNumber);
    PlayerPrefs::save();
}
int LevelSelectionManager::getStarsForCountry(const std::string& countryName) const {
    return PlayerPrefs::getInt(starsKey(countryName), 0);
}
void LevelSelectionManager::setStarsForCountry(const std::string& countryName, int stars) {
    if (stars > getStarsForCountry(countryName)) PlayerPrefs::setInt(starsKey(countryName), stars);
}

// The position of a code is its flag's index, and the code itself serves as sprite name, object
// name and part of the star key. Reordering or renaming entries therefore also affects stored
// progress. A further continent needs both a case here and a higher kContinents.
std::vector<std::string> LevelSelectionManager::teamsForContinent(int continent) {
    switch (continent) {
    case 0: return {"USA", "MEX"};
    case 1: return {"HON", "CRC", "COL", "ECU", "BRA", "CHI", "URU", "ARG"};
    case 2: return {"ALG", "GHA", "NGA", "CIV", "CMR"};
    case 3: return {"AUS"};
    case 4: return {"IRN", "JPN", "KOR"};
    case 5: return {"RUS", "ENG", "NED", "GER", "BEL", "FRA", "SUI", "CRO", "BIH", "ESP", "POR", "ITA", "GRE"};
    default: return {"", ""};
    }
}

void LevelSelectionManager::resetLevelData() {
    selectedOwnCountry.clear();
    selectedOponentCountry.clear();
    PlayerPrefs::deleteKey("HIGHEST_UNLOCKED_MAP");
    PlayerPrefs::deleteKey("SELECTED_OWN_TEAM");
    // The keys are rebuilt from the current table, so the stars of a code taken out of the table
    // would survive a reset. Once the keys are deleted, the getters return their defaults of 0 or
    // an empty name.
    for (int continent = 0; continent < kContinents; ++continent) {
        PlayerPrefs::deleteKey(countryKey(continent));
        for (const std::string& code : teamsForContinent(continent)) PlayerPrefs::deleteKey(starsKey(code));
    }
}

void LevelSelectionManager::unlockAllItems() {
    // Stored unlock numbers are zero-based indices, not counts: the highest map becomes 5, and
    // continent 1 with its eight codes gets 7.
    setHighestUnlockedMap(kContinents - 1);
    for (int continent = 0; continent < kContinents; ++continent) {
        const std::vector<std::string> codes = teamsForContinent(continent);
        setHighestUnlockedCountryForMap(continent, static_cast<int>(codes.size()) - 1);
        for (const std::string& code : codes) setStarsForCountry(code, 3);
    }
}
