#include "state/InitialiseValues.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;

namespace {
// Every reader of the balance sees the same starting coins (the readers' own defaults differ).
constexpr int kStartingCoins = 100;
} // namespace

void InitialiseValues::Awake() {
    if (PlayerPrefs::getInt("ValuesInitialised", 0) != 1) {
        platform::Log::info("First launch: storing the starting values");
        if (!PlayerPrefs::hasKey("COINS_KEY")) {
            PlayerPrefs::setInt("COINS_KEY", kStartingCoins);
        }
        GameConstants::UnlockPlayer(0);
        GameConstants::UnlockPlayer(1);
        GameConstants::Initialise_PlayersValues();
        GameConstants::SetSelectedPlayer(1);
        // The team slots are stored before the flag: a kill between the two would otherwise
        // leave the flag saved and the slots never stored (the second slot reading 1, not 2).
        // Each slot is saved as it is stored; a launch killed before the flag starts over.
        for (int slot = 0; slot < GameConstants::TotalPlayers; ++slot) {
            GameConstants::SetSelectedPlayer(slot, slot + 1);
        }
        PlayerPrefs::setInt("ValuesInitialised", 1);
        PlayerPrefs::save();
    }
    GameConstants::entranceMode = GameConstants::EntranceModes::Car;
}
