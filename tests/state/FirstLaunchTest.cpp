/*
 * Checks what booting the game stores on a first launch and what later boots leave alone. One
 * table of keys and typed values serves as the expected result; the tests boot, usually call
 * killAndRelaunch so that just the values on disk remain, then read the keys back. The kill test
 * repeats the boot with a growing limit on file renames. GameConstants members are statics, so a
 * test that needs another setting assigns it before boot().
 */
#include <filesystem>
#include <string>
#include <vector>

#include "BootFixture.hpp"
#include "platform/RenameKill.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"

using platform::PlayerPrefs;
using state_testing::BootFixture;
using state_testing::describe;
using state_testing::Pref;
using state_testing::stored;

namespace {

using GC = GameConstants;

// Every value the first launch stores, with its type.
std::vector<std::pair<std::string, Pref>> firstLaunchValues() {
    std::vector<std::pair<std::string, Pref>> values = {
        {"COINS_KEY", 100},       {"Player_0", 1},         {"Player_1", 1},       {"SelectedPlayer", 1},
        {"ValuesInitialised", 1}, {"SelectedPlayer_0", 1}, {"SelectedPlayer_1", 2},
    };
    // Keys count from 1 and the tables from 0: n = 10 checks Stamina_10 against index 9, so the
    // three tables need at least ten entries.
    for (int n = 1; n <= 10; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        values.push_back({"Stamina_" + std::to_string(n), GC::Initial_StaminaValue[i]});
        values.push_back({"Defence_" + std::to_string(n), GC::Initial_DefenceValue[i]});
        values.push_back({"Strength_" + std::to_string(n), GC::Initial_StrengthValue[i]});
    }
    return values;
}

using FirstLaunch = BootFixture;

TEST_F(FirstLaunch, StoresEveryStartingValueDurably) {
    platform::LogCapture log;
    boot();
    EXPECT_EQ(log.count("First launch: storing the starting values"), 1);
    killAndRelaunch(); // nothing of it waits for a later save
    for (const auto& [key, value] : firstLaunchValues()) {
        const auto got = stored(key, value);
        ASSERT_TRUE(got) << key << " is not stored";
        EXPECT_EQ(*got, value) << key << ": " << describe(*got) << " instead of " << describe(value);
    }
    EXPECT_EQ(GC::entranceMode, GC::EntranceModes::Dance) << "a relaunch without the boot scene";
}

// A first launch killed at any step of its saves (each rename, where the files on the disk
// change): the next launch still ends with every starting value stored, the team slots
// included (a flag saved before the slots used to leave them out for good).
TEST_F(FirstLaunch, AKillAtAnyStepOfTheFirstLaunchLosesNoStartingValue) {
    // A first boot with no limit counts the renames, which gives the loop below its range.
    int steps = 0;
    {
        RenameKill count;
        boot();
        steps = count.renames();
    }
    ASSERT_GT(steps, 2);
    for (int allowed = 0; allowed < steps; ++allowed) {
        SCOPED_TRACE("killed after " + std::to_string(allowed) + " of " + std::to_string(steps) + " renames");
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // The relaunch follows the wipe, so the values of the previous pass are gone from memory
        // as well as from disk.
        killAndRelaunch();
        {
            RenameKill kill(allowed);
            boot();
            EXPECT_TRUE(kill.killed());
        }
        // The scope above has ended the limit, so this boot can finish its saves. The second
        // relaunch then makes the checks read what reached the disk.
        killAndRelaunch();
        boot();
        killAndRelaunch();
        for (const auto& [key, value] : firstLaunchValues()) {
            const auto got = stored(key, value);
            ASSERT_TRUE(got) << key << " is not stored";
            EXPECT_EQ(*got, value) << key << ": " << describe(*got) << " instead of " << describe(value);
        }
    }
}

TEST_F(FirstLaunch, EveryReaderOfTheBalanceSeesTheSameStartingCoins) {
    boot();
    EXPECT_EQ(GC::getCoins(), 100);
    EXPECT_EQ(ManagerConstants::getCoins(), 100) << "the skills screen no longer starts from its own default";
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 0), 100) << "nor the main menu's direct read";
}

// The balance is stored without ValuesInitialised, so the boot still runs as a first launch: it
// sets the flag to 1 but must not put 350 back to 100.
TEST_F(FirstLaunch, ABalanceAlreadyStoredIsKept) {
    PlayerPrefs::setInt("COINS_KEY", 350);
    PlayerPrefs::save();
    boot();
    EXPECT_EQ(GC::getCoins(), 350);
    EXPECT_EQ(PlayerPrefs::getInt("ValuesInitialised", 0), 1);
}

TEST_F(FirstLaunch, ALaterStartWritesNothingButStillSetsTheCarEntrance) {
    boot();
    // The player has played since: every first-launch key holds another value.
    for (const auto& [key, value] : firstLaunchValues()) {
        if (key == "ValuesInitialised") continue;
        if (std::holds_alternative<int>(value)) {
            PlayerPrefs::setInt(key, std::get<int>(value) + 7);
        } else {
            PlayerPrefs::setFloat(key, std::get<float>(value) + 7.0f);
        }
    }
    PlayerPrefs::save();

    killAndRelaunch();
    // Bike is neither the relaunch value Dance nor the expected Car, so ending at Car proves that
    // this boot assigned it.
    GC::entranceMode = GC::EntranceModes::Bike;
    platform::LogCapture log;
    boot();
    EXPECT_FALSE(log.containsPart("First launch"));
    EXPECT_FALSE(log.containsPart("Initialising"));
    for (const auto& [key, value] : firstLaunchValues()) {
        if (key == "ValuesInitialised") continue;
        // The expected value keeps the type of the table entry: COINS_KEY, stored as 100 and
        // raised by 7, must read back as the int 107.
        const Pref changed = std::holds_alternative<int>(value) ? Pref{std::get<int>(value) + 7}
                                                                 : Pref{std::get<float>(value) + 7.0f};
        EXPECT_EQ(stored(key, value), changed) << key << " was written again";
    }
    EXPECT_EQ(GC::entranceMode, GC::EntranceModes::Car);
}

TEST_F(FirstLaunch, TheTeamSlotsFollowTheWrestlersASide) {
    GC::TotalPlayers = 1;
    boot();
    // The fallback -1 is no slot value, so a missing key cannot pass as a stored one.
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer_0", -1), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("SelectedPlayer_1"));
}

} // namespace
