#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

// The continent and country progress (continents are called maps in the keys): the chosen
// countries, the highest continent and country open, the best stars of each country, and
// the three-letter codes of each continent's countries. One manager lives for the whole run;
// a second one removes itself.
class LevelSelectionManager : public platform::Behaviour {
public:
    static platform::Ref<LevelSelectionManager> instance;

    std::string selectedOwnCountry;
    std::string selectedOponentCountry; // the flag tapped last; nothing reads it
    int selectedMapNumber = 0;           // the current continent, 0 to 5

    // The manager in use; one is made (and kept across scene loads) when none lives yet.
    static LevelSelectionManager* ensure();

    void Awake() override;
    // Reads the own country and runs the game at full speed.
    void Start() override;
    void OnDestroy() override;

    std::string selectedOwnTeam() const;
    void setSelectedOwnTeam(const std::string& teamName);
    int highestUnlockedMap() const;
    void setHighestUnlockedMap(int mapNumber);
    int highestUnlockedCountryForMap(int mapNumber) const;
    void setHighestUnlockedCountryForMap(int mapNumber, int countryNumber);
    int getStarsForCountry(const std::string& countryName) const;
    // Keeps the best count: a lower one is not stored. The store is not saved.
    void setStarsForCountry(const std::string& countryName, int stars);
    // The country codes of a continent in flag-button order; two empty codes past the table.
    static std::vector<std::string> teamsForContinent(int continent);
    static constexpr int kContinents = 6;
    void resetLevelData();
    void unlockAllItems();

    static void resetStatics();
};
