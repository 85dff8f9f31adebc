/*
 * Exercises the static PlayerPrefs store on a real temporary folder: typed reads, deletes,
 * durability, recovery from damage and failed saves. The fixture opens the store before a test and
 * closes it afterwards, so tests share one store but not its data. Writes stay in memory until a
 * save or an orderly close puts them in prefs.json, with the earlier content kept as a backup. The
 * recovery tests alter those files between close and open, then check which copy was read and what
 * was logged.
 */
#include "platform/core/Log.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/services/PreferenceStore.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"

using namespace platform;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        PlayerPrefs::open(folder.path());
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the folder still exists
        // while the close writes to it.
        PlayerPrefs::close();
        Log::setEcho(true);
    }
    // Closes the store in order and opens it again on the same folder: a relaunch.
    void restart() {
        // Closing saves pending writes, so a test that wants them lost must call dropUnsaved
        // before restarting.
        PlayerPrefs::close();
        PlayerPrefs::open(folder.path());
    }
    std::filesystem::path mainFile() const { return folder / "prefs.json"; }
    std::filesystem::path backupFile() const { return folder / "prefs.json.bak"; }

    TempFolder folder;
};

TEST_F(PlayerPrefsTest, TypedReadsWithDefaultsAndTypeMismatch) {
    PlayerPrefs::setInt("COINS_KEY", 100);
    PlayerPrefs::setFloat("Volume", 0.45f);
    PlayerPrefs::setString("playerName", "Rey");

    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 7), 100);
    // Exact comparison is right here: the float goes in and comes out without any arithmetic.
    EXPECT_EQ(PlayerPrefs::getFloat("Volume", 1.0f), 0.45f);
    EXPECT_EQ(PlayerPrefs::getString("playerName", "You"), "Rey");

    // Absent keys and keys holding another type give the default.
    struct Case { const char* key; } cases[] = {{"COINS_KEY"}, {"Volume"}, {"playerName"}, {"absent"}};
    // Each key skips the getter of its own type: "Volume" must give -3 as an int and "dflt" as a
    // string, while "absent" goes through all three getters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = c.key;
        if (key != "COINS_KEY") {
            EXPECT_EQ(PlayerPrefs::getInt(key, -3), -3);
        }
        if (key != "Volume") {
            EXPECT_EQ(PlayerPrefs::getFloat(key, -3.5f), -3.5f);
        }
        if (key != "playerName") {
            EXPECT_EQ(PlayerPrefs::getString(key, "dflt"), "dflt");
        }
    }
    EXPECT_EQ(PlayerPrefs::getInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::getString("absent"), "");

    // A write of another type replaces the value and its type.
    PlayerPrefs::setFloat("COINS_KEY", 2.0f);
    // The result is 9, neither the old 100 nor the new 2.0 converted: a type mismatch never
    // converts.
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 9), 9);
    EXPECT_EQ(PlayerPrefs::getFloat("COINS_KEY"), 2.0f);
}

TEST_F(PlayerPrefsTest, HasDeleteAndDeleteAllAreDurableAfterSave) {
    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::setInt("b", 2);
    // An empty string is a stored value and not the same as an absent key; it must also survive
    // the restart below.
    PlayerPrefs::setString("c", "");
    EXPECT_TRUE(PlayerPrefs::hasKey("c"));
    // Saved first: the delete alone must mark the store for the next save.
    PlayerPrefs::save();
    PlayerPrefs::deleteKey("a");
    PlayerPrefs::deleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    PlayerPrefs::save();
    restart();
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    EXPECT_EQ(PlayerPrefs::getInt("b"), 2);
    EXPECT_TRUE(PlayerPrefs::hasKey("c"));

    PlayerPrefs::deleteAll();
    // The save before this one still held b and c, so a stored file without keys has to count as
    // good content and not send the next open to the previous copy.
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
    PlayerPrefs::save();
    restart();
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
    EXPECT_FALSE(PlayerPrefs::hasKey("c"));
}

TEST_F(PlayerPrefsTest, KillBeforeSaveLosesOnlyUnsavedWrites) {
    PlayerPrefs::setInt("COINS_KEY", 140);
    PlayerPrefs::setInt("Player_3", 1);
    PlayerPrefs::save();
    PlayerPrefs::setInt("COINS_KEY", 60); // paid, but never saved
    PlayerPrefs::setString("Beard", "Beard_2");
    PlayerPrefs::deleteKey("Player_3");

    // Stands for a killed process. The three unsaved changes are an overwrite, a new key and a
    // delete, and each must be undone: 60 goes back to 140, Beard disappears and Player_3 returns.
    PlayerPrefs::dropUnsaved();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 140);
    EXPECT_EQ(PlayerPrefs::getInt("Player_3"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("Beard"));

    // The same holds for a fresh process on the folder.
    PlayerPrefs::setInt("COINS_KEY", 10);
    // Needed before the restart, whose orderly close would otherwise save the 10.
    PlayerPrefs::dropUnsaved();
    restart();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 140);
}

TEST_F(PlayerPrefsTest, OrderlyCloseSavesAndRestartReadsEverything) {
    PlayerPrefs::setInt("ValuesInitialised", 1);
    PlayerPrefs::setFloat("Strength_4", 38.5f);
    // There is no save call before this, so the close inside restart has to do the writing.
    restart();
    EXPECT_EQ(PlayerPrefs::getInt("ValuesInitialised"), 1);
    EXPECT_EQ(PlayerPrefs::getFloat("Strength_4"), 38.5f);
}

TEST_F(PlayerPrefsTest, OddKeysAndValuesSurviveTheFile) {
    // Covers blanks at either end, the empty key, control characters, JSON syntax, text outside
    // ASCII and two keys that differ only in case. They must stay distinct and come back byte for
    // byte.
    const std::string keys[] = {
        "initialMaximumLevelPlayed ", " leading", "", "tab\tkey", "new\nline", "quote\"and\\slash",
        "{\"int\":1}", "Ünïcødé ключ 鍵", "Level.007.StarsCount1", "Player_3", "player_3"};
    int n = 0;
    for (const std::string& key : keys) {
        PlayerPrefs::setInt(key, n);
        // The key text is stored as a value too, so the same characters pass through both places
        // of the file; the suffix keeps this from replacing the int just written.
        PlayerPrefs::setString(key + "#s", key);
        ++n;
    }
    PlayerPrefs::save();
    restart();
    n = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The expected numbers start at 0, so the default of -1 cannot be mistaken for a stored
        // value.
        EXPECT_EQ(PlayerPrefs::getInt(key, -1), n);
        EXPECT_EQ(PlayerPrefs::getString(key + "#s"), key);
        ++n;
    }
    // The trailing blank is part of the key.
    EXPECT_FALSE(PlayerPrefs::hasKey("initialMaximumLevelPlayed"));
}

TEST_F(PlayerPrefsTest, NumbersKeepEveryBit) {
    const int ints[] = {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The extremes and the rounded sum show whether enough digits are written. JSON has no number
    // for infinity, so it needs a form of its own in the file.
    const float floats[] = {0.45f, -0.0f, 1e-30f, 3.4028235e38f, 0.1f + 0.2f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (int i = 0; i < 4; ++i) {
        PlayerPrefs::setInt("i" + std::to_string(i), ints[i]);
    }
    for (int i = 0; i < 7; ++i) {
        PlayerPrefs::setFloat("f" + std::to_string(i), floats[i]);
    }
    // Kept out of the table because NaN does not equal itself and would fail the equality check
    // below.
    PlayerPrefs::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    restart();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PlayerPrefs::getInt("i" + std::to_string(i), 5), ints[i]);
    }
    for (int i = 0; i < 7; ++i) {
        const float f = PlayerPrefs::getFloat("f" + std::to_string(i), 5.0f);
        EXPECT_EQ(f, floats[i]);
        // -0.0f equals 0.0f, so equality alone would miss a lost sign.
        EXPECT_EQ(std::signbit(f), std::signbit(floats[i]));
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::getFloat("nan")));
}

TEST_F(PlayerPrefsTest, FileIsReadableJsonWithTypedValues) {
    PlayerPrefs::setInt("COINS_KEY", 100);
    PlayerPrefs::setFloat("Volume", 0.5f);
    PlayerPrefs::setString("Skin", "1");
    PlayerPrefs::save();
    const std::string text = TempFolder::read(mainFile());
    // Searching backwards from position 0 can match only at the start, so this checks how the file
    // begins: one key per line, its value wrapped in an object that names the type.
    EXPECT_EQ(text.rfind("{\n  \"COINS_KEY\": {\"int\":100},\n", 0), 0u) << text;
    EXPECT_NE(text.find("\"Volume\": {\"float\":0.5}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Skin\": {\"string\":\"1\"}"), std::string::npos) << text;
}

TEST_F(PlayerPrefsTest, EachSaveKeepsThePreviousGoodCopy) {
    PlayerPrefs::setInt("COINS_KEY", 1);
    PlayerPrefs::save();
    // The first save has no earlier file to keep, so there is no backup yet.
    EXPECT_FALSE(std::filesystem::exists(backupFile()));
    PlayerPrefs::setInt("COINS_KEY", 2);
    PlayerPrefs::save();
    // A second store reads what is on disk, not what PlayerPrefs holds in memory. Despite the
    // variable's name it reads the main file: 2 is there, and the 1 of the first save is in the
    // backup.
    PreferenceStore previous(folder.path());
    EXPECT_EQ(previous.getInt("COINS_KEY", 0), 2);
    EXPECT_NE(TempFolder::read(backupFile()).find("{\"int\":1}"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_FALSE(Files::isTemporary(entry.path())) << "left behind: " << entry.path();
    }
}

TEST_F(PlayerPrefsTest, DamagedMainFileFallsBackToThePreviousCopy) {
    PlayerPrefs::setInt("COINS_KEY", 300);
    PlayerPrefs::save();
    PlayerPrefs::setInt("COINS_KEY", 320);
    // This key exists only in the second save, so its absence later shows that the previous copy
    // was taken whole and not merged with the damaged one.
    PlayerPrefs::setInt("Player_5", 1);
    PlayerPrefs::save();
    PlayerPrefs::close();
    const std::string good = TempFolder::read(mainFile());

    // Some cases are not JSON at all, others are valid JSON of the wrong shape. The garbage passes
    // its length because its first byte is zero and would end a plain C string. 4294967296 is 2 to
    // the 32nd and would wrap to 0 in 32 bits.
    struct Case { const char* name; std::string damaged; } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xff\x13 not json", 13)},
        {"wrong shape", "[1,2,3]"},
        {"untyped value", "{\"COINS_KEY\": 5}"},
        {"wrong type", "{\"COINS_KEY\": {\"int\":\"many\"}}"},
        {"int out of range", "{\"COINS_KEY\": {\"int\":4294967296}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::write(mainFile(), c.damaged);
        // Created before the open so that it catches the messages of loading, and anew for each
        // case so that earlier messages cannot satisfy the checks.
        LogCapture log;
        PlayerPrefs::open(folder.path());
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 300); // the previous good copy
        EXPECT_FALSE(PlayerPrefs::hasKey("Player_5"));
        EXPECT_TRUE(log.containsPart("is damaged")) << c.name;
        EXPECT_TRUE(log.containsPart("previous preference file"));
        // The damaged bytes are set aside unchanged, and each round replaces those of the round
        // before.
        EXPECT_EQ(TempFolder::read(folder / "prefs.json.damaged"), c.damaged);
        // The next save writes a good main file and keeps the good copy.
        PlayerPrefs::save();
        PlayerPrefs::close();
        // Rounds build on each other: the backup must still hold 300 after this save, or the next
        // damaged case would have nothing to fall back on.
        EXPECT_EQ(PreferenceStore(folder.path()).getInt("COINS_KEY", 0), 300);
    }
}

TEST_F(PlayerPrefsTest, BothFilesDamagedGiveAnEmptyStoreThatStillSaves) {
    PlayerPrefs::setInt("COINS_KEY", 1);
    PlayerPrefs::save();
    PlayerPrefs::setInt("COINS_KEY", 2);
    // The close is the second save, so a main file and a backup both exist before they are
    // overwritten with broken text.
    PlayerPrefs::close();
    TempFolder::write(mainFile(), "{\"COINS_KEY\": {\"int\":");
    TempFolder::write(backupFile(), "{");

    LogCapture log;
    PlayerPrefs::open(folder.path());
    EXPECT_FALSE(PlayerPrefs::hasKey("COINS_KEY"));
    // One error for each damaged file.
    EXPECT_EQ(log.countLevel(LogLevel::Error), 2);
    EXPECT_TRUE(log.containsPart("damaged too"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.damaged"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.bak.damaged"));

    PlayerPrefs::setInt("COINS_KEY", 100);
    restart();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 100);
}

TEST_F(PlayerPrefsTest, MissingMainFileUsesThePreviousCopy) {
    // A process killed between the two renames of a save leaves only the previous copy.
    PlayerPrefs::setInt("COINS_KEY", 1);
    PlayerPrefs::save();
    PlayerPrefs::setInt("COINS_KEY", 2);
    // Closing saves the 2 and moves the 1 to the backup, so removing the main file leaves just the
    // older value.
    PlayerPrefs::close();
    std::filesystem::remove(mainFile());
    PlayerPrefs::open(folder.path());
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 1);
    PlayerPrefs::save(); // nothing changed, but the main file must come back
    EXPECT_TRUE(std::filesystem::exists(mainFile()));
}

TEST_F(PlayerPrefsTest, MissingFilesAreAnEmptyStoreWithoutComplaint) {
    TempFolder other;
    LogCapture log;
    PlayerPrefs::open(other / "not yet made");
    EXPECT_FALSE(PlayerPrefs::hasKey("COINS_KEY"));
    EXPECT_TRUE(log.lines().empty());
    PlayerPrefs::setInt("COINS_KEY", 100);
    PlayerPrefs::save(); // creates the folder
    EXPECT_TRUE(std::filesystem::exists(other / "not yet made" / "prefs.json"));
}

TEST_F(PlayerPrefsTest, FailedSaveIsLoggedAndKeepsTheValues) {
    TempFolder other;
    TempFolder::write(other / "file", "x"); // a data folder that is a plain file cannot hold the store
    PlayerPrefs::open(other / "file");
    PlayerPrefs::setInt("COINS_KEY", 100);
    // Starts after the open, so the message checked below can come only from the save.
    LogCapture log;
    PlayerPrefs::save();
    EXPECT_TRUE(log.containsPart("Preferences not saved"));
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 100);
}

// A plain TEST without the fixture, so no SetUp has opened a folder.
TEST(PlayerPrefsInMemory, WorksBeforeOpenAndIsNeverWritten) {
    PlayerPrefs::close(); // make sure no folder is bound
    PlayerPrefs::setInt("COINS_KEY", 5);
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY"), 5);
    PlayerPrefs::save();
    // The save above had no folder to write to, so it must not count as a durable state to return
    // to.
    PlayerPrefs::dropUnsaved(); // nothing was ever durable
    EXPECT_FALSE(PlayerPrefs::hasKey("COINS_KEY"));

    TempFolder folder;
    PlayerPrefs::setInt("lost", 1);
    PlayerPrefs::open(folder.path()); // opening starts from the folder's content
    EXPECT_FALSE(PlayerPrefs::hasKey("lost"));
    PlayerPrefs::close();
    EXPECT_FALSE(PlayerPrefs::hasKey("lost"));
}

} // namespace
