/*
 * Pins the game's balance tables and prices to literal values, so that an edit to a number in
 * GameConstants, itemsPriceMenu or ManagerConstants fails a test until the expected value is
 * changed with it. The tables are fixed arrays, turned into vectors by v() and compared whole,
 * with repeat() writing out long equal tails. Beyond single values, the tests hold relations
 * between tables that are read by the same index, such as combo names and unlock levels. They only
 * read constants and need no engine or fixture.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/itemsPriceMenu.hpp"

namespace {

using GC = GameConstants;

// As vectors of the same type, tables of different lengths can be compared with a plain list, and
// a wrong length fails just as a wrong value does.
template <class T, std::size_t N>
std::vector<T> v(const std::array<T, N>& a) {
    return std::vector<T>(a.begin(), a.end());
}
// The last argument is the final length, not the number of copies added: a head of 6 with total 20
// gets 14 copies. A head longer than the total would be cut.
template <class T>
std::vector<T> repeat(std::vector<T> head, T value, std::size_t total) {
    head.resize(total, value);
    return head;
}

TEST(DesignTables, AttackNumbering) {
    // A simple attack's number equals its position.
    for (std::size_t i = 0; i < GC::Attack_Simple.size(); ++i) EXPECT_EQ(GC::Attack_Simple[i], static_cast<int>(i));
    // The number ranges must not overlap: combos run from 20 to 29 and get-up attacks from 30 to
    // 50, with the chair at 19 just below and the table at 59 above.
    EXPECT_EQ(GC::Attack_Combo.front(), 20);
    EXPECT_EQ(GC::Attack_Combo.back(), 29);
    EXPECT_EQ(GC::Attack_GetUp.front(), 30);
    EXPECT_EQ(GC::Attack_GetUp.back(), 50);
    EXPECT_EQ(GC::Chair_Attack, 19);
    EXPECT_EQ(GC::Table_Attack, 59);
    // These three tables hold the same numbers, so a change to one has to be made in all of them.
    EXPECT_EQ(v(GC::AvailableCombos), v(GC::Attack_GetUp));
    EXPECT_EQ(v(GC::GetUp_AfterCombo), v(GC::Attack_GetUp));
}

TEST(DesignTables, DamageTablesAndTheOpponentsWeakerGetUp) {
    EXPECT_EQ(v(GC::Damage_Simple), (std::vector<int>{10, 10, 10, 10, 10, 8, 8, 8, 8, 8, 8}));
    // Round brackets make ten entries of 14; curly braces would make a list of the two numbers 10
    // and 14.
    EXPECT_EQ(v(GC::Damage_Combo), std::vector<int>(10, 14));
    EXPECT_EQ(v(GC::Damage_GetUp), std::vector<int>(10, 18));
    EXPECT_EQ(v(GC::Damage_Simple_CausedByEnemy), std::vector<int>(11, 10));
    EXPECT_EQ(v(GC::Damage_Combo_CausedByEnemy), std::vector<int>(10, 14));
    // The enemy's get-up hit costs 17 against 18 in the table above, while combos cost 14 in both.
    EXPECT_EQ(v(GC::Damage_GetUp_CausedByEnemy), std::vector<int>(10, 17));
}

TEST(DesignTables, Reach) {
    // At each position the allowed distance is larger than the attacking distance in the next
    // check, for example 2.5 against 1.6 at position 0. The floats can be compared exactly because
    // no arithmetic is done on them.
    EXPECT_EQ(v(GC::AttackAllowed_Distance_Simple), repeat<float>({2.5f, 2.3f, 2.4f, 2.4f, 2.3f, 2.5f}, 2.1f, 20));
    EXPECT_EQ(v(GC::Attacking_Distance_Simple), repeat<float>({1.6f, 1.4f, 1.4f, 1.4f, 1.4f, 1.6f}, 1.4f, 20));
    EXPECT_EQ(v(GC::Attacking_Distance_Combo), std::vector<float>(20, 1.6f));
    // Seventeen distances are written out and the other 23 are 1.2, which makes 40.
    EXPECT_EQ(v(GC::Attacking_Distance_ComboGetup),
              repeat<float>({1.6f, 1.3f, 1.5f, 1.3f, 1.3f, 1.3f, 1.3f, 1.1f, 1.0f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f,
                             0.8f, 0.9f},
                            1.2f, 40));
}

TEST(DesignTables, ComboCatalogue) {
    // A combo's number is its position in both name lists, so inserting or reordering would give
    // stored records another combo: 13 is DDT in both. The last entry, 18, is empty.
    const std::vector<std::string> names = {
        "Sky Powerbomb", "Necklock Facebuster", "Facebuster Punch", "Neck Crasher",       "Neckbreaker",
        "Neck Throw",    "Gangman's Neckbreaker", "ChokeSlam",      "Backdrop Facebuster", "Wings Of Love",
        "Powerbomb",     "Falling Powerbomb",   "Wings of Icurus",  "DDT",                "Jumping DDT",
        "Back Slam",     "Reverse Slam",        "Crucific Powerbomb", ""};
    const std::vector<std::string> shortNames = {"SPB", "NFB", "FBP", "NKC", "NKB", "NKT", "GNB", "CKS", "BFB", "WOL",
                                                 "PB",  "FPB", "WOI", "DDT", "JDT", "BSM", "RSM", "CPB", ""};
    EXPECT_EQ(v(GC::ComboNames), names);
    EXPECT_EQ(v(GC::ComboNamesAbreviations), shortNames);
    // Read by combo number as well: DDT at position 13 unlocks at level 8.
    EXPECT_EQ(v(GC::CombosUnlock_AtLevel), (std::vector<int>{0, 0, 0, 3, 3, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 9, 9}));
    // There are 18 levels for 19 names, so number 18 must not be looked up in the unlock table.
    EXPECT_EQ(GC::CombosUnlock_AtLevel.size() + 1, GC::ComboNames.size()) << "combo 18 has no unlock level";
    EXPECT_EQ(GC::CombosPrice, 10);
    EXPECT_EQ(GC::TotalAllowedCombos, 4);
    EXPECT_EQ(v(GC::Combos),
              (std::vector<std::string>{"Combo_1", "Combo_2", "Combo_3", "Combo_4", "Combo_5", "Combo_6", "Combo_7"}));
    EXPECT_EQ(GC::totalPunchesDefendable, 1);
    EXPECT_EQ(GC::playerAttackRatio, 0.0f);
}

TEST(DesignTables, WrestlerAttributes) {
    // The three initial tables have ten entries each and must stay the same length to describe the
    // same wrestlers by position.
    EXPECT_EQ(v(GC::Initial_StrengthValue), (std::vector<float>{20, 20, 30, 25, 50, 55, 58, 60, 62, 65}));
    EXPECT_EQ(v(GC::Initial_DefenceValue), (std::vector<float>{35, 35, 20, 38, 50, 57, 52, 57, 60, 65}));
    EXPECT_EQ(v(GC::Initial_StaminaValue), (std::vector<float>{65, 65, 60, 65, 67, 68, 64, 70, 68, 72}));
    EXPECT_EQ(v(GC::Player_StrengthValues),
              (std::vector<float>{42, 48, 54, 56, 60, 63, 66, 69, 75, 80, 82, 85, 90, 91}));
    // The first ten values repeat Initial_StaminaValue; four more follow, giving 14 like the
    // strength table above.
    EXPECT_EQ(v(GC::Player_StaminaValues), (std::vector<float>{65, 65, 60, 65, 67, 68, 64, 70, 68, 72, 76, 78, 80, 81}));
}

TEST(DesignTables, CareerLevelsOfferAllThreePropsOrNone) {
    // Eleven entries are written out and ten more are 2, which makes 21.
    EXPECT_EQ(v(GC::LevelPlayers), repeat<int>({1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1}, 2, 21));
    EXPECT_EQ(v(GC::Level_RinPositions), (std::vector<int>{1, 1, 2, 1, 1, 3, 1, 2, 3, 1}));
    // These are levels counted from 1, while the tables count from 0, so level 3 is checked at
    // index 2. Chair, table and ladder must agree on every one of the 20 levels.
    const std::vector<int> propLevels = {3, 5, 7, 8, 10, 12, 14};
    for (int level = 1; level <= 20; ++level) {
        const auto i = static_cast<std::size_t>(level - 1);
        const bool props = std::find(propLevels.begin(), propLevels.end(), level) != propLevels.end();
        EXPECT_EQ(GC::levelChair[i], props) << level;
        EXPECT_EQ(GC::levelTable[i], props) << level;
        EXPECT_EQ(GC::levelLadder[i], props) << level;
    }
}

TEST(DesignTables, PricesRewardsAndFees) {
    // The first two players are free and the other 22 cost 100.
    EXPECT_EQ(v(GC::PlayerPrice), repeat<int>({0, 0}, 100, 24));
    // Each constant travels with its name, so a failure says which one changed even though all
    // share one loop.
    struct Case {
        const char* name;
        int value;
        int expected;
    } cases[] = {
        {"neededCoinsToBuyEnergy", GC::neededCoinsToBuyEnergy, 100},
        {"getPlayerEnergy", GC::getPlayerEnergy, 20},
        {"neededCoinsToBuyStamina", GC::neededCoinsToBuyStamina, 20},
        {"getPlayerStamina", GC::getPlayerStamina, 40},
        {"CoinsEarnQuickMatchWin", GC::CoinsEarnQuickMatchWin, 40},
        {"suddenDeathTournamentEntryFees", GC::suddenDeathTournamentEntryFees, 100},
        {"suddenDeathTotalMatches", GC::suddenDeathTotalMatches, 8},
        {"coinsToWinSuddenDeathMatch", GC::coinsToWinSuddenDeathMatch, 20},
        {"coinsToRestartSuddenDeathMatch", GC::coinsToRestartSuddenDeathMatch, 100},
        {"totalCoinEarnKOMatchWin", GC::totalCoinEarnKOMatchWin, 350},
        {"coinsToWinSuddenDeathTournament", GC::coinsToWinSuddenDeathTournament, 100},
        {"wcTournamentEntryFees", GC::wcTournamentEntryFees, 150},
        {"wcMatchWinPoints", GC::wcMatchWinPoints, 2},
        {"wcMatchDrawPoints", GC::wcMatchDrawPoints, 1},
        {"wcMatchLosePoints", GC::wcMatchLosePoints, 0},
        {"coinsEarnWCMatchWin", GC::coinsEarnWCMatchWin, 20},
        {"coinsEarnWCMatchDraw", GC::coinsEarnWCMatchDraw, 40},
        {"coinsEarnWCMatchLose", GC::coinsEarnWCMatchLose, 0},
        {"totalCoinEarnWCMatchWin", GC::totalCoinEarnWCMatchWin, 100},
        {"coinsToRestartwcMatch", GC::coinsToRestartwcMatch, 100},
        {"coinsToWinCup", GC::coinsToWinCup, 300},
        {"coinsToLooseCup", GC::coinsToLooseCup, 100},
        {"CoinsEarnQuickMatchLose", GC::CoinsEarnQuickMatchLose, 20},
        {"coinsEarnKnockoutWin", GC::coinsEarnKnockoutWin, 50},
        {"coinsToRestartKnockoutMatch", GC::coinsToRestartKnockoutMatch, 99},
        {"coinsEarntournamentMatchDraw", GC::coinsEarntournamentMatchDraw, 30},
        {"coinsToLooseSuddenDeathMatch", GC::coinsToLooseSuddenDeathMatch, 10},
        {"coinsToUnlockStadium3", GC::coinsToUnlockStadium3, 200},
        {"coinsToUnlockStadium2", GC::coinsToUnlockStadium2, 250},
        {"comeBackMessageAfterSeconds", GC::comeBackMessageAfterSeconds, 86400},
        {"ratepopubRateMeAfter", GC::ratepopubRateMeAfter, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    // The 31 entries rise from 1 to 12 without skipping a number, but the runs differ in length:
    // positions 16 to 19 all give 9.
    EXPECT_EQ(v(GC::totRoundMap), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9, 10,
                                                     10, 10, 10, 10, 11, 11, 12, 12, 12, 12}));
    // Flag and blend must be changed together: 7 has blend 2, 8 and 16 have 1, and the positions
    // that are not starters have -1.
    for (std::size_t i = 0; i < 30; ++i) {
        const bool starter = i == 7 || i == 8 || i == 16;
        EXPECT_EQ(GC::IsStarter_Getup[i], starter) << i;
        EXPECT_EQ(GC::Starter_GetupBlend[i], i == 7 ? 2.0f : starter ? 1.0f : -1.0f) << i;
    }
    EXPECT_EQ(GC::ratepopubTitle, "a");
}

TEST(DesignTables, Languages) {
    EXPECT_EQ(v(GC::lang), (std::vector<std::string>{"ENGLISH", "FRENCH", "CHINESE", "SPANISH", "GERMAN", "JAPANESE",
                                                      "RUSSIAN", "ITALIAN"}));
}

TEST(DesignTables, ShopPrices) {
    // Prices are read by item position. In most of these lists the first item is free, but tattoos
    // start at 70.
    EXPECT_EQ(v(itemsPriceMenu::glovePrice), (std::vector<int>{0, 60, 70, 100, 100, 100}));
    EXPECT_EQ(v(itemsPriceMenu::beardPrice), (std::vector<int>{0, 70, 80, 100, 100, 100}));
    EXPECT_EQ(v(itemsPriceMenu::moustachePrice), (std::vector<int>{0, 60, 60, 100, 100, 100}));
    EXPECT_EQ(v(itemsPriceMenu::shortsPrice), (std::vector<int>{0, 80, 80, 100, 100, 100}));
    // Compared with the shorts and not with numbers of its own, so the two price lists have to
    // change together.
    EXPECT_EQ(v(itemsPriceMenu::shoesPrice), v(itemsPriceMenu::shortsPrice));
    EXPECT_EQ(v(itemsPriceMenu::tattoosPrice), (std::vector<int>{70, 70, 70, 100, 100, 200}));
    EXPECT_EQ(v(itemsPriceMenu::hairPrice), (std::vector<int>{0, 70, 80, 100, 120, 120}));
    EXPECT_EQ(v(itemsPriceMenu::skinPrice), (std::vector<int>{0, 150, 200}));
    EXPECT_EQ(v(itemsPriceMenu::playerGymUpgradeLevel),
              (std::vector<int>{0, 15, 30, 45, 70, 100, 120, 150, 200, 210, 250}));
    EXPECT_EQ(v(itemsPriceMenu::unlockEnemyPrice), (std::vector<int>{70, 70, 60, 60, 60, 50, 50, 50, 0}));
}

TEST(DesignTables, SquadManagerTables) {
    // A separate table from GameConstants::PlayerPrice: it has 22 entries, not 24, and all are
    // free.
    EXPECT_EQ(v(ManagerConstants::PlayerPrice), std::vector<int>(22, 0));
    // Entry i must be the decimal text of i, from "0" to "11". For the player arrays only being
    // non-empty is required, so their content may change freely.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(ManagerConstants::getNumberOfPlayers[i], std::to_string(i));
        EXPECT_FALSE(ManagerConstants::getArrayOfPlayers[i].empty()) << i;
    }
}

} // namespace
