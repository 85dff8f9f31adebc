/*
 * Checks how the game's static accessors read and write PlayerPrefs: the key, the type, the
 * default, the clamping and the moment of saving. Two tables pair each accessor with its key and
 * expected values, and two loops run the rows against a fresh store. A kill is played in two ways:
 * dropUnsaved discards unsaved values, while killAndRelaunch also starts a new run without the
 * earlier objects. The remaining tests cover effects that reach past one key, such as header
 * refreshes, the music switch, log lines and the line-up screen. Many accessors leave their result
 * in static fields, so the order of load, read and relaunch matters throughout.
 */
#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/ui/Localization.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/PrefabsContainer.hpp"

using platform::PlayerPrefs;
using state_testing::describe;
using state_testing::Pref;
using state_testing::StateFixture;

namespace {

using GC = GameConstants;
using CS = ControllerScript;
using MC = ManagerConstants;

// Turns the bool into an int before it goes into the variant, so that it holds the same
// alternative as the plain 1 or 0 in the tables.
Pref asPref(bool b) { return Pref{b ? 1 : 0}; }

// A reader: the key it asks for, the type it reads, the default it gives while the key is
// absent, and a value stored under the key with what the reader then gives. Yes/no readers
// report true as 1; readers that load a field report the field.
struct ReaderCase {
    // Used as the trace label alone, so it may carry a note such as "(not 1)" when two rows test
    // the same reader.
    const char* accessor;
    std::string key;
    // Expected in two situations: with no value under the key, and with a value of another type
    // there.
    Pref defaultRead;
    Pref storedValue;
    // Differs from storedValue where the reader interprets the number. A soundEnabled of 2 reads
    // as 0, because the yes/no readers tested with 2 take 1 alone as yes.
    Pref readOfStored;
    // Runs three times per row, with the store changed in between, so it has to go back to the
    // store on each call and not reuse an earlier result.
    std::function<Pref()> read;
};

// Two rows may share a key and still expect different defaults: an absent COINS_KEY reads as 100
// through GameConstants and 200 through ManagerConstants. Keys with a trailing number show how the
// argument or slot is appended, so IsPlayerUnlocked(3) asks for "Player_3".
std::vector<ReaderCase> readerCases() {
    return {
        {"GameConstants.getCoins", "COINS_KEY", 100, 250, 250, [] { return Pref{GC::getCoins()}; }},
        {"ManagerConstants.getCoins", "COINS_KEY", 200, 250, 250, [] { return Pref{MC::getCoins()}; }},
        {"GameConstants.getPlayerName", "playerName", std::string("You"), std::string("Rey"), std::string("Rey"),
         [] { return Pref{GC::getPlayerName()}; }},
        {"ControllerScript.getPlayerName", "playerName", std::string("Name"), std::string("Rey"), std::string("Rey"),
         [] { return Pref{CS::getPlayerName()}; }},
        {"GameConstants.getPlayerAge", "playerAge", 1, 33, 33, [] { return Pref{GC::getPlayerAge()}; }},
        {"GameConstants.loadMySelectedTeam", "mySelectedTeam", 1, 27, 27,
         [] {
             // The loader hands its result over in a static field, so it must run before the field
             // is read; the field alone says nothing about the present store.
             GC::loadMySelectedTeam();
             return Pref{GC::mySelectedTeam};
         }},
        {"GameConstants.isSoundOn", "soundEnabled", 1, 2, 0, [] { return asPref(GC::isSoundOn()); }},
        {"ControllerScript.isSoundOn", "soundEnabled", 1, 2, 0, [] { return asPref(CS::isSoundOn()); }},
        {"ControllerScript.getVolume", "Volume", 0.45f, 0.2f, 0.2f, [] { return Pref{CS::getVolume()}; }},
        {"GameConstants.loadMyLanguage", "MyLanguage", 0, 5, 5, [] { return Pref{GC::loadMyLanguage()}; }},
        {"ControllerScript.isFacebookSharingEnabled", "FacebookSharing", 1, 2, 0,
         [] { return asPref(CS::isFacebookSharingEnabled()); }},
        {"ControllerScript.hasUserRatedApp", "isRatesUS", 0, 1, 1, [] { return asPref(CS::hasUserRatedApp()); }},
        {"GameConstants.isUserPlayingFirstTime", "Welcome", 1, 0, 0, [] { return Pref{GC::isUserPlayingFirstTime()}; }},
        {"GameConstants.totalNumberOfMatchesPlayed", "MatchedPlayed", 0, 12, 12,
         [] { return Pref{GC::totalNumberOfMatchesPlayed()}; }},
        {"ControllerScript.totalNumberOfMatchesPlayed", "MatchedPlayed", 0, 12, 12,
         [] { return Pref{CS::totalNumberOfMatchesPlayed()}; }},
        {"GameConstants.totalNumberOfMatchesWon", "MatchedWon", 0, 7, 7, [] { return Pref{GC::totalNumberOfMatchesWon()}; }},
        {"GameConstants.IsPlayerUnlocked", "Player_3", 0, 1, 1, [] { return asPref(GC::IsPlayerUnlocked(3)); }},
        {"GameConstants.IsPlayerUnlocked (not 1)", "Player_3", 0, 2, 0, [] { return asPref(GC::IsPlayerUnlocked(3)); }},
        {"GameConstants.GetSelectedPlayer()", "SelectedPlayer", 0, 4, 4, [] { return Pref{GC::GetSelectedPlayer()}; }},
        {"GameConstants.GetSecondaryPlayer", "SecondaryPlayer", 11, 6, 6, [] { return Pref{GC::GetSecondaryPlayer()}; }},
        {"GameConstants.GetSelectedPlayer(slot)", "SelectedPlayer_1", 1, 8, 8,
         [] { return Pref{GC::GetSelectedPlayer(1)}; }},
        {"GameConstants.GetSelectedEnemy", "SelectedEnemy_0", 0, 9, 9, [] { return Pref{GC::GetSelectedEnemy(0)}; }},
        {"GameConstants.GetLevels_ForSelectedPlayer", "LevelCompletedByPlayer_0", 0, 3, 3,
         [] { return Pref{GC::GetLevels_ForSelectedPlayer()}; }},
        {"GameConstants.GetStarsOfLevel_ForSelectedPlayer", "StarsOfLevel_7SelectedPlayer0", 0, 2, 2,
         [] { return Pref{GC::GetStarsOfLevel_ForSelectedPlayer(7)}; }},
        {"GameConstants.getStamina()", "Stamina", 50.0f, 61.0f, 61.0f,
         [] {
             // Called for its effect on the field. The plain key and the numbered one,
             // "Stamina_4", are separate entries that load into this same field.
             GC::getStamina();
             return Pref{GC::PLAYER_STAMINA_VALUE};
         }},
        {"GameConstants.getDefence()", "Defence", 45.0f, 61.0f, 61.0f,
         [] {
             GC::getDefence();
             return Pref{GC::PLAYER_DEFENCE_VALUE};
         }},
        {"GameConstants.getStrength()", "Strength", 30.0f, 61.0f, 61.0f,
         [] {
             // The plain strength key falls back to 30, unlike the numbered one, which falls back
             // to 40. Stamina and defence use one default for both forms.
             GC::getStrength();
             return Pref{GC::PLAYER_STRENGTH_VALUE};
         }},
        {"GameConstants.getStamina(n)", "Stamina_4", 50.0f, 62.0f, 62.0f,
         [] {
             GC::getStamina(4);
             return Pref{GC::PLAYER_STAMINA_VALUE};
         }},
        {"GameConstants.getDefence(n)", "Defence_4", 45.0f, 62.0f, 62.0f,
         [] {
             GC::getDefence(4);
             return Pref{GC::PLAYER_DEFENCE_VALUE};
         }},
        {"GameConstants.getStrength(n)", "Strength_4", 40.0f, 62.0f, 62.0f,
         [] {
             // An absent "Strength_4" gives 40 here, so this row can't share its default with the
             // row for the plain key.
             GC::getStrength(4);
             return Pref{GC::PLAYER_STRENGTH_VALUE};
         }},
        {"ManagerConstants.getAverageSkill", "AverageSkills", 0.5f, 0.8f, 0.8f, [] { return Pref{MC::getAverageSkill()}; }},
        {"GameConstants.getBeard", "Beard", std::string(""), std::string("3"), std::string("3"),
         [] { return Pref{GC::getBeard()}; }},
        {"GameConstants.getHair", "Hairs", std::string(""), std::string("3"), std::string("3"),
         [] { return Pref{GC::getHair()}; }},
        {"GameConstants.getMoustache", "Moustache", std::string(""), std::string("3"), std::string("3"),
         [] { return Pref{GC::getMoustache()}; }},
        {"GameConstants.getSkin", "Skin", std::string("1"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getSkin()}; }},
        {"GameConstants.getTattoo", "Tattoo", std::string("0"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getTattoo()}; }},
        {"GameConstants.getShoes", "Shoes", std::string("1"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getShoes()}; }},
        {"GameConstants.getGloves", "Gloves", std::string("1"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getGloves()}; }},
        {"GameConstants.getShorts", "Shorts", std::string("1"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getShorts()}; }},
        {"GameConstants.getShirt", "Shirt", std::string("1"), std::string("3"), std::string("3"),
         [] { return Pref{GC::getShirt()}; }},
        {"GameConstants.getSelectedGloves", "gloves_", 1, 4, 4, [] { return Pref{GC::getSelectedGloves()}; }},
        {"GameConstants.getSelectedBody", "Body_", 1, 4, 4, [] { return Pref{GC::getSelectedBody()}; }},
        {"GameConstants.isItemUnlocked", "Opponent_4", 0, 1, 1, [] { return asPref(GC::isItemUnlocked("Opponent_4")); }},
        {"ManagerConstants.isItemUnlocked", "Opponent_4", 0, 1, 1, [] { return asPref(MC::isItemUnlocked("Opponent_4")); }},
        {"GameConstants.isWC_Unlocked", "WorldCupUnlock", 0, 2, 2, [] { return Pref{GC::isWC_Unlocked()}; }},
        {"GameConstants.isKO_Unlocked", "KO_Unlock", 0, 2, 2, [] { return Pref{GC::isKO_Unlocked()}; }},
        {"GameConstants.isKnockoutUnlocked", "KNOCKOUT", 0, 1, 1, [] { return asPref(GC::isKnockoutUnlocked()); }},
        {"GameConstants.isTournamentUnlock", "TOURNAMENT", 0, 1, 1, [] { return asPref(GC::isTournamentUnlock()); }},
        {"GameConstants.getMaximumLevelPlayed", "MaximumLevelPlayed", 0, 6, 6,
         [] { return Pref{GC::getMaximumLevelPlayed()}; }},
        {"GameConstants.getinitialMaximumLevelPlayed", "initialMaximumLevelPlayed ", 0, 6, 6,
         [] { return Pref{GC::getinitialMaximumLevelPlayed()}; }},
        {"GameConstants.GetCombo", "SelectedCombo_3", std::string(""), std::string("x"), std::string("x"),
         [] { return Pref{GC::GetCombo(3)}; }},
        {"GameConstants.LoadSuddenDeathTournament", "SuddenDeathMatchNumber", 1, 5, 5,
         [] {
             // The stored 5 lies inside the accepted range, so it comes back unchanged; values
             // past the range are covered by the test on stored indices.
             GC::LoadSuddenDeathTournament();
             return Pref{GC::suddenDeathMatchNumber};
         }},
        {"GameConstants.wcLoadWinningTeam", "WinningTeam", std::string(""), std::string("Japan"),
         std::string("Japan"),
         [] {
             // The loader belongs to GameConstants, but the name it loads lands in a field of
             // ControllerScript, which is why the row reads it from there.
             GC::wcLoadWinningTeam();
             return Pref{CS::winningTeam};
         }},
    };
}

// The same key written with another type than the reader's.
Pref otherType(const Pref& p) {
    // A string is replaced by the int 5, and an int or a float by the string "5". A stored 250
    // thus becomes "5", and a reader that converted text to numbers would give 5 where its default
    // is expected.
    if (std::holds_alternative<std::string>(p)) return Pref{5};
    return Pref{std::string("5")};
}

// A writer: the value it leaves under its key, and whether it saves the store at once.
struct WriterCase {
    // Names the row in the trace, with the argument where one writer has several rows.
    const char* accessor;
    std::string key;
    // Takes no arguments and returns nothing: the lambda fixes the input, and the outcome is
    // looked up in the store afterwards.
    std::function<void()> write;
    // Serves twice: as the expected value, and as the sample that tells the lookup which type to
    // ask for.
    Pref written;
    // False means that the value stays in memory until something else saves the store, so a kill
    // straight after the write loses it.
    bool saves;
};

// The expected values assume an empty store. The match counters, for example, go from an absent
// key, read as 0, to 1, and the keys ending in player 0 hold because no wrestler has been
// selected.
std::vector<WriterCase> writerCases() {
    return {
        {"GameConstants.updateCoins", "COINS_KEY", [] { GC::updateCoins(250); }, 250, true},
        {"ManagerConstants.updateCoins", "COINS_KEY", [] { MC::updateCoins(250); }, 250, true},
        {"GameConstants.saveMySelectedTeam", "mySelectedTeam",
         [] {
             // The writer has no parameter and takes the team from this field, so the field is set
             // first.
             GC::mySelectedTeam = 7;
             GC::saveMySelectedTeam();
         },
         7, false},
        {"ControllerScript.toggleSoundOnOff(false)", "soundEnabled", [] { CS::toggleSoundOnOff(false); }, 0, true},
        {"ControllerScript.toggleSoundOnOff(true)", "soundEnabled", [] { CS::toggleSoundOnOff(true); }, 1, true},
        {"ControllerScript.setVolume", "Volume", [] { CS::setVolume(0.3f); }, 0.3f, false},
        {"GameConstants.saveMyLanguage", "MyLanguage", [] { GC::saveMyLanguage(3); }, 3, false},
        {"ControllerScript.toggleFacebookSharingOnOff", "FacebookSharing", [] { CS::toggleFacebookSharingOnOff(0); }, 0,
         true},
        {"ControllerScript.userHasRatedApp", "isRatesUS", [] { CS::userHasRatedApp(); }, 1, true},
        {"GameConstants.UserPlayed", "Welcome", [] { GC::UserPlayed(); }, 1, false},
        {"GameConstants.recordAMatchComplete", "MatchedPlayed", [] { GC::recordAMatchComplete(); }, 1, true},
        {"ControllerScript.recordAMatchComplete", "MatchedPlayed", [] { CS::recordAMatchComplete(); }, 1, true},
        {"GameConstants.recordAMatchWon", "MatchedWon", [] { GC::recordAMatchWon(); }, 1, true},
        {"GameConstants.UnlockPlayer", "Player_3", [] { GC::UnlockPlayer(3); }, 1, true},
        {"GameConstants.SetSelectedPlayer(player)", "SelectedPlayer", [] { GC::SetSelectedPlayer(4); }, 4, true},
        {"GameConstants.SetSecondaryPlayer", "SecondaryPlayer", [] { GC::SetSecondaryPlayer(6); }, 6, true},
        {"GameConstants.SetSelectedPlayer(slot, player)", "SelectedPlayer_1", [] { GC::SetSelectedPlayer(1, 5); }, 5,
         true},
        {"GameConstants.SetSelectedEnemy", "SelectedEnemy_1", [] { GC::SetSelectedEnemy(1, 9); }, 9, true},
        {"GameConstants.SetLevels_ForSelectedPlayer", "LevelCompletedByPlayer_0",
         [] { GC::SetLevels_ForSelectedPlayer(6); }, 6, false},
        {"GameConstants.SetStarsOfLevel_ForSelectedPlayer", "StarsOfLevel_7SelectedPlayer0",
         [] { GC::SetStarsOfLevel_ForSelectedPlayer(3, 7); }, 3, true},
        {"GameConstants.setStamina()", "Stamina",
         [] {
             // The values 61, 62 and 63 in the three plain rows differ, so a writer that took its
             // number from a neighbouring attribute's field would not pass by chance.
             GC::PLAYER_STAMINA_VALUE = 61.0f;
             GC::setStamina();
         },
         61.0f, false},
        {"GameConstants.setDefence()", "Defence",
         [] {
             GC::PLAYER_DEFENCE_VALUE = 62.0f;
             GC::setDefence();
         },
         62.0f, false},
        {"GameConstants.setStrength()", "Strength",
         [] {
             GC::PLAYER_STRENGTH_VALUE = 63.0f;
             GC::setStrength();
         },
         63.0f, false},
        {"GameConstants.setStamina(n)", "Stamina_4",
         [] {
             // The numbered writers take their value from the same fields as the plain ones, but
             // they also save the store, which the plain ones leave to the caller.
             GC::PLAYER_STAMINA_VALUE = 71.0f;
             GC::setStamina(4);
         },
         71.0f, true},
        {"GameConstants.setDefence(n)", "Defence_4",
         [] {
             GC::PLAYER_DEFENCE_VALUE = 72.0f;
             GC::setDefence(4);
         },
         72.0f, true},
        {"GameConstants.setStrength(n)", "Strength_4",
         [] {
             GC::PLAYER_STRENGTH_VALUE = 73.0f;
             GC::setStrength(4);
         },
         73.0f, true},
        {"ManagerConstants.setAverageSkill", "AverageSkills", [] { MC::setAverageSkill(0.7f); }, 0.7f, false},
        {"GameConstants.setPlayerPerformance", "AverageSkills", [] { GC::setPlayerPerformance(0.7f); }, 0.7f, false},
        {"GameConstants.setBeard", "Beard", [] { GC::setBeard("2"); }, std::string("2"), true},
        {"GameConstants.setHair", "Hairs", [] { GC::setHair("2"); }, std::string("2"), true},
        {"GameConstants.setMoustache", "Moustache", [] { GC::setMoustache("2"); }, std::string("2"), true},
        {"GameConstants.setSkin", "Skin", [] { GC::setSkin("2"); }, std::string("2"), true},
        {"GameConstants.setTattoo", "Tattoo", [] { GC::setTattoo("2"); }, std::string("2"), true},
        {"GameConstants.setShoes", "Shoes", [] { GC::setShoes("2"); }, std::string("2"), true},
        {"GameConstants.setGloves", "Gloves", [] { GC::setGloves("2"); }, std::string("2"), true},
        {"GameConstants.setShorts", "Shorts", [] { GC::setShorts("2"); }, std::string("2"), true},
        {"GameConstants.setShirt", "Shirt", [] { GC::setShirt("2"); }, std::string("2"), true},
        {"GameConstants.setSelectedGloves", "gloves_", [] { GC::setSelectedGloves(3); }, 3, true},
        {"GameConstants.setSelectedBody", "Body_", [] { GC::setSelectedBody(2); }, 2, true},
        {"GameConstants.unlockItem", "Opponent_4", [] { GC::unlockItem("Opponent_4"); }, 1, true},
        {"ManagerConstants.unlockItem", "Players3", [] { MC::unlockItem("Players3"); }, 1, true},
        {"GameConstants.wcUnlock", "WorldCupUnlock", [] { GC::wcUnlock(1); }, 1, false},
        {"GameConstants.koUnlock", "KO_Unlock", [] { GC::koUnlock(1); }, 1, false},
        {"GameConstants.unlockKnockout", "KNOCKOUT", [] { GC::unlockKnockout(); }, 1, true},
        {"GameConstants.unLockTournament", "TOURNAMENT", [] { GC::unLockTournament(); }, 1, true},
        {"GameConstants.saveMaximumLevelPlayed", "MaximumLevelPlayed", [] { GC::saveMaximumLevelPlayed(5); }, 5, false},
        {"GameConstants.saveinitialMaximumLevelPlayed", "initialMaximumLevelPlayed ",
         [] { GC::saveinitialMaximumLevelPlayed(5); }, 5, false},
        {"GameConstants.SelectCombo", "SelectedCombo_2", [] { GC::SelectCombo(2, "x"); }, std::string("x"), true},
        {"GameConstants.saveSuddenDeathTournament", "SuddenDeathMatchNumber",
         [] {
             // A value other than the default of 1, so what is found under the key can't be
             // confused with what an absent key would read as.
             GC::suddenDeathMatchNumber = 4;
             GC::saveSuddenDeathTournament();
         },
         4, false},
        {"GameConstants.wcSaveWinningTeam", "WinningTeam",
         [] {
             // Mirrors the loader: the name is taken from ControllerScript's field, though the
             // writer is GameConstants'.
             CS::winningTeam = "Japan";
             GC::wcSaveWinningTeam();
         },
         std::string("Japan"), false},
    };
}

using SavedValues = StateFixture;

// Each row goes through three states of its key: absent, holding the right type, and holding a
// wrong type. The last must give the default again, not a converted value.
TEST_F(SavedValues, EveryReaderAsksForItsKeyWithItsTypeAndDefault) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.accessor);
        // Rows share keys, so leftovers of one would spoil the next. It also keeps SelectedPlayer
        // absent, which reads as 0; the keys "LevelCompletedByPlayer_0" and
        // "StarsOfLevel_7SelectedPlayer0" depend on that.
        freshStore();
        EXPECT_EQ(describe(c.read()), describe(c.defaultRead)) << "absent key";
        state_testing::store(c.key, c.storedValue);
        EXPECT_EQ(describe(c.read()), describe(c.readOfStored)) << "key " << c.key << " holding " << describe(c.storedValue);
        // Removes the correctly typed value first, so that it can't remain beside the new one and
        // be found by the reader.
        PlayerPrefs::deleteKey(c.key);
        state_testing::store(c.key, otherType(c.storedValue));
        EXPECT_EQ(describe(c.read()), describe(c.defaultRead)) << "key " << c.key << " holding another type";
    }
}

// Checks the value in memory first and then what is left after unsaved changes are dropped. The
// order can't be turned round, since the drop removes the values of the writers that don't save.
TEST_F(SavedValues, EveryWriterStoresItsKeyAndSavesOnlyWhereItShould) {
    for (const WriterCase& c : writerCases()) {
        SCOPED_TRACE(c.accessor);
        freshStore();
        c.write();
        // Asks for the value by the type of the expected one and gives an empty optional when
        // there is none of that type. A writer that stored 250 as text would fail here.
        auto value = state_testing::stored(c.key, c.written);
        // ASSERT and not EXPECT, because the next line dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(value.has_value()) << "nothing of the right type under " << c.key;
        EXPECT_EQ(describe(*value), describe(c.written));
        // What a killed app would find: the value only if the writer saved it.
        PlayerPrefs::dropUnsaved();
        // The presence of the key is proof enough, as the store began without it: a key that
        // survives the drop can have been saved by this writer alone.
        EXPECT_EQ(PlayerPrefs::hasKey(c.key), c.saves) << "saved after a kill";
    }
}

// The menus' top bar: counts its refreshes and notes what the store held at each.
class HeaderFake : public platform::Behaviour {
public:
    int refreshes = 0;
    // The balance as the store gives it in memory during the last refresh.
    int coinsSeen = 0;
    // The text of the saved file during the last refresh. It still lacks the new balance if the
    // save comes later.
    std::string fileSeen;
    // Has to be set before the first refresh, which reads the file at this path.
    std::filesystem::path prefsFile;

    // Reads the balance from the store and from the disk in the same call, so the two can be
    // compared: new in memory and old on disk means the refresh came between the write and the
    // save.
    void updateCoins() {
        ++refreshes;
        coinsSeen = GameConstants::getCoins();
        fileSeen = TempFolder::read(prefsFile);
    }
    const platform::MethodTable& methods() const override {
        // Ties the name "updateCoins" to the member function. Being static, the table is built on
        // the first call and shared by all instances, so the returned reference stays valid.
        static const auto table = platform::MethodTable::of<HeaderFake>({{"updateCoins", &HeaderFake::updateCoins}});
        return table;
    }
};

class Coins : public StateFixture {
protected:
    // Builds a header object that carries the "Header" tag. The engine keeps the object and the
    // caller gets a plain pointer, to be used only until the next killAndRelaunch, since objects
    // don't carry over into the new run.
    HeaderFake* addHeader() {
        platform::GameObject* go = platform::GameObject::create("HeaderNew");
        go->setTag("Header");
        auto* header = go->addComponent<HeaderFake>();
        // The path lies in the fixture's folder, so the component reads the same file as the test
        // does afterwards.
        header->prefsFile = folder / "prefs.json";
        return header;
    }
};

// Pins the order of three steps: store the balance, refresh the header, save. Refreshing first
// would show the old balance, and saving first would put 345 in the file before the refresh.
TEST_F(Coins, UpdateCoinsRefreshesTheHeaderWithTheNewBalanceBeforeSaving) {
    HeaderFake* header = addHeader();
    GameConstants::updateCoins(345);
    EXPECT_EQ(header->refreshes, 1);
    EXPECT_EQ(header->coinsSeen, 345);
    // The search is for the digits in the raw file text, so the number must not occur in the file
    // for another reason. npos means that it was not there yet.
    EXPECT_EQ(header->fileSeen.find("345"), std::string::npos) << "the store was saved before the refresh";
    EXPECT_NE(TempFolder::read(folder / "prefs.json").find("345"), std::string::npos);
}

TEST_F(Coins, ACoinChangeSurvivesAKillWithOrWithoutAHeader) {
    platform::LogCapture log;
    GameConstants::updateCoins(20);
    // No header exists at this point, and its absence must not be logged as an error.
    EXPECT_EQ(log.countLevel(platform::LogLevel::Error), 0);
    killAndRelaunch();
    EXPECT_EQ(GameConstants::getCoins(), 20);

    // Made after the relaunch, because a header created earlier would not exist in this run.
    HeaderFake* header = addHeader();
    ManagerConstants::updateCoins(510);
    EXPECT_EQ(header->refreshes, 0) << "the skills screen's writer does not redraw the header";
    killAndRelaunch();
    // Both readers are asked, as the two classes share one key and must agree on the balance after
    // either of them writes it.
    EXPECT_EQ(GameConstants::getCoins(), 510);
    EXPECT_EQ(ManagerConstants::getCoins(), 510);
}

// The balance is read and stored within 0 and the top: never below 0, saturating at the top,
// whatever the store holds and whatever is added or taken off.
TEST_F(Coins, TheBalanceStaysWithinZeroAndTheTop) {
    // The rows below use top + 1, so the maximum has to stay under the int limit for that sum to
    // be defined.
    const int top = GameConstants::MaxCoins;
    struct Case {
        int stored;
        int reads;
    } stored[] = {{INT_MIN, 0}, {-20, 0}, {0, 0}, {345, 345}, {top, top}, {top + 1, top}, {INT_MAX, top}};
    for (const Case& c : stored) {
        // Writes the raw number past updateCoins, so that the clamping seen next is the reader's
        // own work. A stored -20 reads as 0 and top + 1 reads as top.
        PlayerPrefs::setInt("COINS_KEY", c.stored);
        EXPECT_EQ(GameConstants::getCoins(), c.reads) << c.stored;
        EXPECT_EQ(ManagerConstants::getCoins(), c.reads) << c.stored;
    }
    // Changes at the int limits are included because a plain sum would overflow: top + INT_MAX
    // must give top. In the ordinary cases 100 + 40 gives 140, and 5 - 10 would be -5 and gives 0.
    struct Change {
        int balance;
        int change;
        int after;
    } changes[] = {{100, 40, 140}, {top - 10, 40, top}, {top, INT_MAX, top}, {5, -10, 0}, {0, INT_MIN, 0}, {top, -top, 0}};
    for (const Change& c : changes) {
        PlayerPrefs::setInt("COINS_KEY", c.balance);
        // balanceAfter works from the stored balance and returns the result; the test checks the
        // returned number, not a change in the store.
        EXPECT_EQ(GameConstants::balanceAfter(c.change), c.after) << c.balance << " + " << c.change;
    }
    // Now the writers are given values out of range, and the store is read directly, so clamping
    // by a reader can't hide a bad stored number.
    for (int written : {INT_MIN, -1, INT_MAX}) {
        GameConstants::updateCoins(written);
        // The relaunch shows that the clamped number also reached the disk.
        killAndRelaunch();
        // The fallback of 7 makes a missing key visible; with 0 as the fallback it would pass for
        // a correctly stored 0.
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 7), written < 0 ? 0 : top) << "stored in range: " << written;
        ManagerConstants::updateCoins(written);
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 7), written < 0 ? 0 : top) << written;
    }
}

// A stored index outside its table reads as the table's default, with one log line per key
// and run; in range it reads as stored. Match counts never go below 0 or past the int limit.
TEST_F(SavedValues, StoredIndicesOutsideTheirTablesReadAsTheDefault) {
    // Several rows sit on both sides of an upper edge: SelectedPlayer_1 accepts 24 and refuses 25,
    // MyLanguage accepts 7 and refuses 8, and SuddenDeathMatchNumber accepts 9 and refuses 10.
    // Zero is not valid everywhere: a SecondaryPlayer of 0 reads as 11.
    struct Case {
        std::string key;
        int stored;
        std::function<int()> read;
        int reads;
    } cases[] = {
        {"SelectedPlayer_1", INT_MIN, [] { return GC::GetSelectedPlayer(1); }, 1},
        {"SelectedPlayer_1", 24, [] { return GC::GetSelectedPlayer(1); }, 24},
        {"SelectedPlayer_1", 25, [] { return GC::GetSelectedPlayer(1); }, 1},
        {"SelectedEnemy_0", -1, [] { return GC::GetSelectedEnemy(0); }, 0},
        {"SelectedEnemy_0", 23, [] { return GC::GetSelectedEnemy(0); }, 23},
        {"SelectedPlayer", INT_MAX, [] { return GC::GetSelectedPlayer(); }, 0},
        {"SecondaryPlayer", 0, [] { return GC::GetSecondaryPlayer(); }, 11},
        {"MyLanguage", 8, [] { return GC::loadMyLanguage(); }, 0},
        {"MyLanguage", 7, [] { return GC::loadMyLanguage(); }, 7},
        {"mySelectedTeam", 31, [] { GC::loadMySelectedTeam(); return GC::mySelectedTeam; }, 1},
        {"SuddenDeathMatchNumber", 10, [] { GC::LoadSuddenDeathTournament(); return GC::suddenDeathMatchNumber; }, 1},
        {"SuddenDeathMatchNumber", 9, [] { GC::LoadSuddenDeathTournament(); return GC::suddenDeathMatchNumber; }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        killAndRelaunch(); // a new run logs each key again
        PlayerPrefs::setInt(c.key, c.stored);
        // Starts after the relaunch and the write, so that the warnings counted below come from
        // the two reads.
        platform::LogCapture log;
        EXPECT_EQ(c.read(), c.reads);
        // The second read must give the same result without a second warning; the count below
        // covers both reads together.
        EXPECT_EQ(c.read(), c.reads);
        // Whether a row is out of range follows from the numbers: 24 read as 24 is inside, 25 read
        // as 1 is outside. A new row whose out-of-range value equals its default would break this.
        const bool outside = c.reads != c.stored;
        EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), outside ? 1 : 0) << "once per key and run";
        if (outside) {
            // The message must name the key and the rejected number, for example: Stored
            // "SelectedPlayer_1" = 25 is outside.
            EXPECT_TRUE(log.containsPart("Stored \"" + c.key + "\" = " + std::to_string(c.stored) + " is outside"));
        }
    }
    // NaN is listed because each ordered comparison with it is false, so a check of the form
    // "below the low or above the high end" would let it through.
    for (float stored : {-1.0f, 101.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::quiet_NaN()}) {
        PlayerPrefs::setFloat("Stamina", stored);
        GC::getStamina();
        EXPECT_EQ(GC::PLAYER_STAMINA_VALUE, 50.0f) << stored;
    }

    // Adding 1 to INT_MAX would be signed overflow, so the played count has to stay put. INT_MIN
    // counts as 0 before the win is added, and so becomes 1.
    PlayerPrefs::setInt("MatchedPlayed", INT_MAX);
    PlayerPrefs::setInt("MatchedWon", INT_MIN);
    GC::recordAMatchComplete();
    GC::recordAMatchWon();
    EXPECT_EQ(GC::totalNumberOfMatchesPlayed(), INT_MAX) << "the count stops at the int limit";
    EXPECT_EQ(GC::totalNumberOfMatchesWon(), 1) << "a count below 0 reads as 0";
}

// The keys written here are "Players0" to "Players14", whereas IsPlayerUnlocked asks for "Player_"
// and the number. The two sets never meet, so unlocking here leaves IsPlayerUnlocked(0) false.
TEST_F(SavedValues, UnlockPlayersWritesFifteenKeysThatTheWrestlerUnlockNeverReads) {
    ManagerConstants::unlockPlayers();
    // Whatever is still found after this was saved by unlockPlayers itself.
    PlayerPrefs::dropUnsaved();
    for (int n = 0; n < 15; ++n) {
        EXPECT_EQ(PlayerPrefs::getInt("Players" + std::to_string(n), 0), 1) << n;
    }
    EXPECT_FALSE(PlayerPrefs::hasKey("Players15"));
    EXPECT_FALSE(GameConstants::IsPlayerUnlocked(0));
}

TEST_F(SavedValues, NumberedKeysFollowTheSelectedWrestler) {
    // The selection comes first, because the accessors below build their keys from it; with
    // wrestler 2 selected the keys end in 2.
    GameConstants::SetSelectedPlayer(2);
    // The stars come first and the level second, so this stores 3 for level 7. The raw key on the
    // next line would show a swap, which a matching getter might hide.
    GameConstants::SetStarsOfLevel_ForSelectedPlayer(3, 7);
    EXPECT_EQ(PlayerPrefs::getInt("StarsOfLevel_7SelectedPlayer2", 0), 3);
    EXPECT_EQ(GameConstants::GetStarsOfLevel_ForSelectedPlayer(7), 3);
    GameConstants::SetLevels_ForSelectedPlayer(9);
    EXPECT_EQ(PlayerPrefs::getInt("LevelCompletedByPlayer_2", 0), 9);
    EXPECT_EQ(GameConstants::GetLevels_ForSelectedPlayer(), 9);
}

// Three attributes for ten players make the thirty entries, each checked against its starting
// table. The two keys just outside the numbering, 0 and 11, must stay absent.
TEST_F(SavedValues, InitialisingThePlayersWritesThirtyAttributesWithoutSaving) {
    platform::LogCapture log;
    GameConstants::Initialise_PlayersValues();
    EXPECT_EQ(log.count("Initialising Stamina, Defence, Strength for all the players"), 1);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // Keys count from 1 and the tables from 0, so "Stamina_1" belongs to index 0 and
        // "Stamina_10" to index 9.
        const auto i = static_cast<std::size_t>(n - 1);
        const std::string number = std::to_string(n);
        EXPECT_EQ(PlayerPrefs::getFloat("Stamina_" + number, -1), GameConstants::Initial_StaminaValue[i]);
        EXPECT_EQ(PlayerPrefs::getFloat("Defence_" + number, -1), GameConstants::Initial_DefenceValue[i]);
        EXPECT_EQ(PlayerPrefs::getFloat("Strength_" + number, -1), GameConstants::Initial_StrengthValue[i]);
    }
    // A fixed number beside the table comparison: the loop alone would still pass if the table and
    // the stored values changed together.
    EXPECT_EQ(PlayerPrefs::getFloat("Strength_3", -1), 30.0f);
    EXPECT_FALSE(PlayerPrefs::hasKey("Stamina_0"));
    EXPECT_FALSE(PlayerPrefs::hasKey("Stamina_11"));
    // None of the values may survive this, since saving is left to the caller.
    PlayerPrefs::dropUnsaved();
    EXPECT_FALSE(PlayerPrefs::hasKey("Stamina_1")) << "the first launch saves after it";
}

TEST_F(SavedValues, GymValuesComeFromTheAverageSkillOrThePlainKeys) {
    // With no skill stored all three values are 50, in line with the 0.5 that getAverageSkill
    // gives for an absent key.
    GameConstants::LoadAllGymValues();
    EXPECT_EQ(GameConstants::PLAYER_STRENGTH_VALUE, 50.0f);
    EXPECT_EQ(GameConstants::PLAYER_STAMINA_VALUE, 50.0f);
    EXPECT_EQ(GameConstants::PLAYER_DEFENCE_VALUE, 50.0f);
    // A skill of 0.25 becomes 25 in all three fields, a factor of 100. The number is exact in
    // binary, so the floats can be compared for equality.
    GameConstants::setPlayerPerformance(0.25f);
    GameConstants::getPlayerPerformance();
    EXPECT_EQ(GameConstants::PLAYER_STRENGTH_VALUE, 25.0f);
    EXPECT_EQ(GameConstants::PLAYER_STAMINA_VALUE, 25.0f);
    EXPECT_EQ(GameConstants::PLAYER_DEFENCE_VALUE, 25.0f);

    // Replaces the 25s with the defaults of the plain keys, which were never written here: 50, 45
    // and 30. The stored skill has no part in this route.
    GameConstants::loadAllPlayerGymValues();
    EXPECT_EQ(GameConstants::PLAYER_STAMINA_VALUE, 50.0f);
    EXPECT_EQ(GameConstants::PLAYER_DEFENCE_VALUE, 45.0f);
    EXPECT_EQ(GameConstants::PLAYER_STRENGTH_VALUE, 30.0f);
}

TEST_F(SavedValues, TheDeviceLanguageIsTakenWhenTheGameKnowsIt) {
    // "italian" in lower case still matches, so the look-up doesn't depend on the capital letter.
    // The last two rows are names the game doesn't know, and they leave both the language and the
    // store alone.
    struct Case {
        const char* device;
        const char* language; // the localization's language afterwards
        int stored;           // -1 when nothing is stored
    } cases[] = {
        {"French", "FRENCH", 1}, {"italian", "ITALIAN", 7}, {"Klingon", "ENGLISH", -1}, {"Unknown", "ENGLISH", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        freshStore();
        // Puts the language back to a known start, so that a French or Italian result of an
        // earlier row can't be taken for this one's.
        platform::Localization::setLanguage("ENGLISH");
        platform::Host::setSystemLanguage(c.device);
        platform::LogCapture log;
        GameConstants::getSystemLanguage();
        // Guards the index on the next line. The device's name is logged first, whether or not a
        // match follows.
        ASSERT_GE(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.device);
        EXPECT_EQ(platform::Localization::language(), c.language);
        if (c.stored < 0) {
            EXPECT_FALSE(PlayerPrefs::hasKey("MyLanguage"));
            // The device's name is the sole line here; a match would have added its own.
            EXPECT_EQ(log.lines().size(), 1u);
        } else {
            EXPECT_EQ(GameConstants::loadMyLanguage(), c.stored);
            EXPECT_TRUE(log.contains(std::string("matched...: ") + c.device));
            // Done after the stored index has been read, because it discards that index.
            PlayerPrefs::dropUnsaved();
            EXPECT_FALSE(PlayerPrefs::hasKey("MyLanguage")) << "not saved by itself";
        }
    }
}

TEST_F(SavedValues, LinkAddressesAreTheReleaseConfiguration) {
    // Both addresses are kept before they are overwritten, since they are needed for the restore
    // at the end.
    const std::string rate = platform::Config::getString("ratePopupUrl");
    const std::string social = platform::Config::getString("facebookPage");
    EXPECT_EQ(GameConstants::ratepopubUrl(), rate);
    platform::Config::set("ratePopupUrl", std::string("https://store.example.com/rate"));
    platform::Config::set("facebookPage", std::string("https://social.example.com/game"));
    // The new address shows at once, so the accessor looks it up at each call and keeps no copy.
    // The checks are EXPECT, so a mismatch still lets the restore run.
    EXPECT_EQ(GameConstants::ratepopubUrl(), "https://store.example.com/rate");
    EXPECT_EQ(GameConstants::shareFacebook(), "https://social.example.com/game");
    platform::Config::set("ratePopupUrl", rate); // the configuration outlives the engine
    platform::Config::set("facebookPage", social);
}

// The setting must be stored before the music player is told. In the reverse order, switching on
// would find the old 0 and the player would stay silent.
TEST_F(SavedValues, SwitchingSoundStoresTheSettingThenSwitchesTheMusicPlayer) {
    platform::GameObject* music = platform::GameObject::create("BGMController");
    auto* source = music->addComponent<platform::AudioSource>();
    source->clip = platform::makeAudioClip("Theme", 60.0f);
    source->loop = true;
    music->addComponent<BackgroundMusicController>();
    // The music has to be running first, or the check after switching off would pass without
    // anything having been stopped.
    source->play();

    ControllerScript::toggleSoundOnOff(false);
    EXPECT_FALSE(source->isPlaying());
    // With -1 as the fallback, a setting that was never written can't be mistaken for off.
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 0);
    ControllerScript::toggleSoundOnOff(true);
    EXPECT_TRUE(source->isPlaying()) << "the player only starts once the setting says sound is on";
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 1) << "the switch is saved";

    platform::LogCapture log;
    // Without a player the switch must log a line and still store the setting.
    ControllerScript::toggleSoundOnOff(false); // no music player in this run
    EXPECT_TRUE(log.contains("There is no background music player to switch"));
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 0);
}

TEST_F(SavedValues, TeamTablesAndTheirGuardedLookUp) {
    // Teams are numbered from 1 to 30, and a number outside that, whether 0, 31 or -4, gives an
    // empty name instead of an access beyond the table.
    struct Case {
        int team;
        const char* name;
    } cases[] = {{0, ""}, {1, "USA"}, {5, "Kazakistan"}, {27, "France"}, {30, "Nicaragua"}, {31, ""}, {-4, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ControllerScript::getTeamNameInt(c.team), c.name) << c.team;
    }
    const auto teams = ControllerScript::getArrayOfTeams();
    // The array counts from 0 while team numbers count from 1, so index 13 is team 14.
    EXPECT_EQ(teams[13], "Azerbaijan");
    EXPECT_EQ(teams[21], "South Korea");
    EXPECT_EQ(teams[23], "North Korea");
    const auto playing = ControllerScript::getArrayOfPlayingTeams();
    const auto names = ControllerScript::getArrayOfPlayerNames();
    EXPECT_EQ(playing[0], "France");
    EXPECT_EQ(names[0], "Francious");
    // Starts at 1 because France stands at 0 out of order. After that, opponent 8 is teams[7],
    // which is team 8, so an opponent's index equals its team number.
    for (std::size_t i = 1; i < playing.size(); ++i) {
        EXPECT_EQ(playing[i], teams[i - 1]) << "quick-match opponent " << i << " is team " << i;
    }
    EXPECT_EQ(names[8], "Craig");
    EXPECT_EQ(ControllerScript::getPlayerNameInt(3), "OPPONENTS");
    // A team's wrestler is named where its country is a quick-match opponent's.
    EXPECT_EQ(ControllerScript::getWrestlerNameInt(8), "Craig");
    EXPECT_EQ(ControllerScript::getWrestlerNameInt(1), "Ali");
    EXPECT_EQ(ControllerScript::getWrestlerNameInt(9), "OPPONENTS") << "Ukraine has none";
    // The look-up goes by country, not by number: team 27 is France, France is playing[0], and so
    // the name is names[0].
    EXPECT_EQ(ControllerScript::getWrestlerNameInt(27), "Francious") << "France is team 27";
    EXPECT_EQ(ControllerScript::getWrestlerNameInt(0), "OPPONENTS");
}

// ---- The squad manager's line-up call ---------------------------------------------------

class LineUp : public StateFixture {
protected:
    void SetUp() override {
        // The base sets up first, so the resources and the registry are added to an environment
        // that is ready.
        StateFixture::SetUp();
        for (const char* path : {"SubMenus/HeaderNew", "Menus/PlayerLineUpMenu"}) {
            // Keeps what follows the slash: in "SubMenus/HeaderNew" the slash is at 8, so the name
            // starts at 9 and is "HeaderNew". The tests look the created objects up by this name.
            const std::string name = std::string(path).substr(std::string(path).find('/') + 1);
            platform::Resources::add<platform::Template>(path, platform::makeTemplate(name, [](platform::GameObject&) {}));
        }
        makeRegistry();
    }
    // The registry's line-up template is told apart from the resource by its name.
    static void makeRegistry() {
        // Static and separate from SetUp because a relaunch takes the registry away, and a test
        // that needs one in the new run has to call this again.
        auto* prefabs = platform::GameObject::create("PrefabsContainer")->addComponent<PrefabsContainer>();
        prefabs->PlayerLineUpMenu = platform::makeTemplate("RegistryLineUp", [](platform::GameObject&) {});
    }
    static bool exists(const char* name) { return platform::GameObject::find(name) != nullptr; }
    static int countNamed(const char* name) {
        int n = 0;
        // The comparison adds 1 or 0 for each active object, so copies of a screen are counted,
        // which exists can't do.
        for (platform::GameObject* g : platform::GameObject::activeObjectsSnapshot()) n += g->name() == name;
        return n;
    }
};

// Nine calls in a row without a win. The advice goes by the running count: the first has its own
// text, calls 2, 4 and 5 share one, 3 and 6 another, and from 7 on it stays at training.
TEST_F(LineUp, AdviceAfterLossesAndDrawsCountsEveryCall) {
    const char* first = "Its a first defeat, lets check out the line up";
    const char* worry = "Its a worry time,Substitute wrestler by best skilled players";
    const char* three = "Its been 3 defeats in a row, We have to change our strategy now";
    const char* train = "Train players to enhance their skills";
    const char* expected[] = {first, worry, three, worry, worry, three, train, train, train};
    ManagerConstants::winner = ManagerConstants::Winner::DRAW; // a draw counts as a defeat
    for (int call = 1; call <= 9; ++call) {
        // From the third call on the result is a loss and no longer a draw; the count must carry
        // on from 2 to 3 and not start afresh.
        if (call == 3) ManagerConstants::winner = ManagerConstants::Winner::AI;
        // Cleared before each call, so the check below shows that this call set the flag and not
        // an earlier one.
        ManagerConstants::isTeamTired = false;
        ManagerConstants::lineUpMenuCalled();
        EXPECT_EQ(ManagerConstants::totalConsecutiveLoses, call);
        EXPECT_EQ(ManagerConstants::managerAdvice, expected[call - 1]) << "call " << call;
        EXPECT_TRUE(ManagerConstants::isTeamTired);
    }
    // Each call creates one more screen and none is removed, hence nine. The name tells that the
    // registry's template was used and not the one from the resources.
    EXPECT_EQ(countNamed("RegistryLineUp"), 9) << "after a defeat the screen comes from the registry";
    EXPECT_FALSE(exists("PlayerLineUpMenu"));
}

TEST_F(LineUp, WithoutTheRegistryTheAdviceIsSetAndTheScreenSkippedWithALogLine) {
    killAndRelaunch(); // no registry in this run
    ManagerConstants::winner = ManagerConstants::Winner::AI;
    platform::LogCapture log;
    ManagerConstants::lineUpMenuCalled();
    // The advice doesn't depend on the registry: it is set even though the screen can't be
    // created.
    EXPECT_EQ(ManagerConstants::managerAdvice, "Its a first defeat, lets check out the line up");
    EXPECT_TRUE(log.containsPart("There is no PrefabsContainer"));
    EXPECT_EQ(countNamed("RegistryLineUp"), 0);
}

TEST_F(LineUp, AfterAWinTheScreenComesFromResourcesWithAHeaderWhenThereIsNone) {
    // No winner is set here, so the test relies on the fixture leaving a result that is neither a
    // draw nor a loss.
    ManagerConstants::lineUpMenuCalled();
    EXPECT_EQ(ManagerConstants::managerAdvice, "Your wrestlers look tired, lets substitute them");
    // A win must not add to the count of defeats.
    EXPECT_EQ(ManagerConstants::totalConsecutiveLoses, 0);
    EXPECT_EQ(countNamed("RegistryLineUp"), 0);
    EXPECT_TRUE(exists("HeaderNew"));
    EXPECT_TRUE(exists("PlayerLineUpMenu"));

    // Removes the header and the screen made by the first call, which would otherwise satisfy or
    // spoil the checks below. The templates added in SetUp are still there for the second call.
    killAndRelaunch();
    makeRegistry();
    // Named differently on purpose: the tag makes it count as a header, so no "HeaderNew" may be
    // created beside it.
    platform::GameObject::create("TopBar")->setTag("Header");
    ManagerConstants::lineUpMenuCalled();
    EXPECT_FALSE(exists("HeaderNew")) << "a header was already there";
    EXPECT_TRUE(exists("PlayerLineUpMenu"));
}

} // namespace
