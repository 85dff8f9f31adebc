// The fixed design tables and constants of GameConstants: attack numbering, damage, reach,
// the combo catalogue, attributes, career levels, prices, rewards, fees and languages.
#include "state/GameConstants.hpp"

#include "platform/services/Config.hpp"

namespace {
// Fills a table with consecutive numbers: countingFrom<10>(20) gives 20, 21 and so on up to 29. It
// is constexpr, so a static table built from it holds its values before dynamic initialisation
// starts.
template <std::size_t N>
constexpr std::array<int, N> countingFrom(int first) {
    // The braces zero the array first; before C++20 a constexpr function may not leave a local
    // uninitialised.
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = first + static_cast<int>(i);
    }
    return values;
}

// Career levels 3, 5, 7, 8, 10, 12 and 14 offer the chair, the table and the ladder.
constexpr std::array<bool, 20> kLevelsWithProps = {false, false, true,  false, true,  false, true,
                                                   true,  false, true,  false, true,  false, true,
                                                   false, false, false, false, false, false};
} // namespace

// The numbers 0 to 19. The three attack ranges follow on from each other without overlap, so a
// number alone tells which kind of attack it is; a longer range here would run into the combos at
// 20.
const std::array<int, 20> GameConstants::Attack_Simple = countingFrom<20>(0);
const std::array<int, 10> GameConstants::Attack_Combo = countingFrom<10>(20);
// Twenty-one numbers, 30 to 50, so the last one is 50 and not 49.
const std::array<int, 21> GameConstants::Attack_GetUp = countingFrom<21>(30);
// This is also the last number of Attack_Simple, so a test for the simple range matches the chair
// as well; test for the chair first where the two must differ.
const int GameConstants::Chair_Attack = 19;
// Lies outside all three ranges above, which end at 50, so no range test finds it.
const int GameConstants::Table_Attack = 59;

// Eleven entries against the twenty numbers of Attack_Simple: an index from 11 up is past the end.
// The first five entries are 10, the other six are 8.
const std::array<int, 11> GameConstants::Damage_Simple = {10, 10, 10, 10, 10, 8, 8, 8, 8, 8, 8};
const std::array<int, 10> GameConstants::Damage_Combo = {14, 14, 14, 14, 14, 14, 14, 14, 14, 14};
// Ten entries, while Attack_GetUp has twenty-one numbers, so an offset into that range can be too
// large for this table.
const std::array<int, 10> GameConstants::Damage_GetUp = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
// The enemy's tables have the lengths of the three above but not all their values: entries 5 to 10
// are 10 here instead of 8, combos stay at 14, and get-up attacks are 17 instead of 18.
const std::array<int, 11> GameConstants::Damage_Simple_CausedByEnemy = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
const std::array<int, 10> GameConstants::Damage_Combo_CausedByEnemy = {14, 14, 14, 14, 14, 14, 14, 14, 14, 14};
const std::array<int, 10> GameConstants::Damage_GetUp_CausedByEnemy = {17, 17, 17, 17, 17, 17, 17, 17, 17, 17};

// One distance for each number in Attack_Simple. Entries 0 to 5 vary between 2.3 and 2.5; all from
// 6 on are 2.1.
const std::array<float, 20> GameConstants::AttackAllowed_Distance_Simple = {
    2.5f, 2.3f, 2.4f, 2.4f, 2.3f, 2.5f, 2.1f, 2.1f, 2.1f, 2.1f,
    2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f, 2.1f};

// Position is the combo's identity: the abbreviations and the unlock levels below use the same
// order, so a combo is inserted or moved in all three. Being strings, these entries may be built
// only during dynamic initialisation, so static initialisers in other source files must not read
// them.
const std::array<std::string, 19> GameConstants::ComboNames = {
    "Sky Powerbomb",      "Necklock Facebuster",   "Facebuster Punch", "Neck Crasher",
    "Neckbreaker",        "Neck Throw",            "Gangman's Neckbreaker", "ChokeSlam",
    "Backdrop Facebuster", "Wings Of Love",        "Powerbomb",        "Falling Powerbomb",
    "Wings of Icurus",    "DDT",                   "Jumping DDT",      "Back Slam",
    "Reverse Slam",       "Crucific Powerbomb",    ""};
const std::array<std::string, 19> GameConstants::ComboNamesAbreviations = {
    "SPB", "NFB", "FBP", "NKC", "NKB", "NKT", "GNB", "CKS", "BFB", "WOL",
    "PB",  "FPB", "WOI", "DDT", "JDT", "BSM", "RSM", "CPB", ""};
// Eighteen entries, one fewer than the name tables, whose closing empty entry has no level. Index
// 7, ChokeSlam, has level 6; index 18 is valid for a name but past the end here.
const std::array<int, 18> GameConstants::CombosUnlock_AtLevel = {0, 0, 0, 3, 3, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 9, 9};
const int GameConstants::CombosPrice = 10;
const std::array<std::string, 7> GameConstants::Combos = {"Combo_1", "Combo_2", "Combo_3", "Combo_4",
                                                          "Combo_5", "Combo_6", "Combo_7"};
const float GameConstants::playerAttackRatio = 0.0f;
const int GameConstants::totalPunchesDefendable = 1;

// The three Initial tables are read across by one index: entry 2 has strength 30, defence 20 and
// stamina 60.
const std::array<float, 10> GameConstants::Initial_StrengthValue = {20, 20, 30, 25, 50, 55, 58, 60, 62, 65};
const std::array<float, 10> GameConstants::Initial_DefenceValue = {35, 35, 20, 38, 50, 57, 52, 57, 60, 65};
const std::array<float, 10> GameConstants::Initial_StaminaValue = {65, 65, 60, 65, 67, 68, 64, 70, 68, 72};
const std::array<float, 14> GameConstants::Player_StrengthValues = {42, 48, 54, 56, 60, 63, 66,
                                                                    69, 75, 80, 82, 85, 90, 91};
// The first ten entries repeat Initial_StaminaValue and four more follow, so a change to one of
// the shared ten has to be made in both tables if they are to stay equal.
const std::array<float, 14> GameConstants::Player_StaminaValues = {65, 65, 60, 65, 67, 68, 64,
                                                                   70, 68, 72, 76, 78, 80, 81};

// Twenty-one entries, one more than the prop tables below: index 20 is valid here and out of range
// there.
const std::array<int, 21> GameConstants::LevelPlayers = {1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1,
                                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const std::array<int, 10> GameConstants::Level_RinPositions = {1, 1, 2, 1, 1, 3, 1, 2, 3, 1};
// The index is the career level minus one, so level 3 is entry 2. The three prop tables are copies
// of one constant; giving a level only a chair means first giving that table its own values.
const std::array<bool, 20> GameConstants::levelChair = kLevelsWithProps;
const std::array<bool, 20> GameConstants::levelTable = kLevelsWithProps;
const std::array<bool, 20> GameConstants::levelLadder = kLevelsWithProps;

// The two free entries, 0 and 1, are the two wrestlers that InitialiseValues unlocks on the first
// launch.
const std::array<int, 24> GameConstants::PlayerPrice = {0,   0,   100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                                        100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
const int GameConstants::neededCoinsToBuyEnergy = 100;
const int GameConstants::getPlayerEnergy = 20;
const int GameConstants::neededCoinsToBuyStamina = 20;
const int GameConstants::getPlayerStamina = 40;
const int GameConstants::CoinsEarnQuickMatchWin = 40;
const int GameConstants::suddenDeathTournamentEntryFees = 100;
// LoadSuddenDeathTournament takes its upper bound from this plus one, so the stored match number
// may reach 9, one past the eighth match.
const int GameConstants::suddenDeathTotalMatches = 8;
const int GameConstants::coinsToWinSuddenDeathMatch = 20;
const int GameConstants::coinsToRestartSuddenDeathMatch = 100;
const int GameConstants::totalCoinEarnKOMatchWin = 350;
const int GameConstants::coinsToWinSuddenDeathTournament = 100;
const int GameConstants::wcTournamentEntryFees = 150;
// With these points two wins and a draw make 2 + 2 + 1 = 5.
const int GameConstants::wcMatchWinPoints = 2;
const int GameConstants::wcMatchDrawPoints = 1;
const int GameConstants::wcMatchLosePoints = 0;
const int GameConstants::coinsEarnWCMatchWin = 20;
const int GameConstants::coinsEarnWCMatchDraw = 40;
const int GameConstants::coinsEarnWCMatchLose = 0;
const int GameConstants::totalCoinEarnWCMatchWin = 100;
const int GameConstants::coinsToRestartwcMatch = 100;
const int GameConstants::coinsToWinCup = 300;
const int GameConstants::coinsToLooseCup = 100;

const std::array<std::string, 8> GameConstants::lang = {"ENGLISH", "FRENCH",   "CHINESE", "SPANISH",
                                                        "GERMAN",  "JAPANESE", "RUSSIAN", "ITALIAN"};
// A function and not a constant, so the configuration is read at the call; a static string would
// read it during static initialisation, when the order between source files is not fixed.
std::string GameConstants::ratepopubUrl() { return platform::Config::getString("ratePopupUrl"); }
std::string GameConstants::shareFacebook() { return platform::Config::getString("facebookPage"); }

// Thirty-one entries, for indexes 0 to 30, that never decrease. Steps are uneven: index 5 gives 3,
// indexes 16 to 19 all give 9, and index 30 gives 12.
const std::array<int, 31> GameConstants::totRoundMap = {1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8, 8,
                                                        9, 9, 9, 9, 10, 10, 10, 10, 10, 11, 11, 12, 12, 12, 12};
// This table and the next hold the same 30 to 50 as Attack_GetUp but are built separately, so
// changing that range leaves them behind.
const std::array<int, 21> GameConstants::AvailableCombos = countingFrom<21>(30);
const std::array<int, 21> GameConstants::GetUp_AfterCombo = countingFrom<21>(30);
// The braces start all thirty entries at false, and the lambda, run once on the spot, sets the
// three exceptions.
const std::array<bool, 30> GameConstants::IsStarter_Getup = [] {
    std::array<bool, 30> values{};
    values[7] = values[8] = values[16] = true;
    return values;
}();
// Goes with IsStarter_Getup: the same three indexes, 7, 8 and 16, have a positive blend and the
// rest hold -1. A new starter needs an entry in both tables.
const std::array<float, 30> GameConstants::Starter_GetupBlend = [] {
    std::array<float, 30> values{};
    values.fill(-1.0f);
    values[7] = 2.0f;
    values[8] = values[16] = 1.0f;
    return values;
}();
const int GameConstants::CoinsEarnQuickMatchLose = 20;
const int GameConstants::coinsEarnKnockoutWin = 50;
const int GameConstants::coinsEarnKnockoutLose = 20;
const int GameConstants::coinsToRestartKnockoutMatch = 99;
const int GameConstants::coinsEarntournamentMatchWin = 50;
const int GameConstants::coinsEarntournamentMatchLose = 20;
const int GameConstants::coinsEarntournamentMatchDraw = 30;
const int GameConstants::coinsToLooseSuddenDeathMatch = 10;
const int GameConstants::matchesNeedToUpgradeLevel = 5;
const int GameConstants::coinsToUnlockStadium3 = 200;
const int GameConstants::coinsToUnlockStadium2 = 250;
// Loading a saved cup bounds wcMatchNumber with a literal 3, which does not follow a change made
// here.
const int GameConstants::wcTotalMatches = 3;
const bool GameConstants::isDev = true;
const bool GameConstants::isHalfTimeAnimationRunning = false;
const int GameConstants::perfectSnatchAvailableCount = 2;
const bool GameConstants::isfirstTime = true;
const int GameConstants::getEmail = 0;
// One day: 24 * 60 * 60 seconds.
const int GameConstants::comeBackMessageAfterSeconds = 86400;
// Kept by hand beside comeBackMessages, which is empty; adding messages means raising this too.
const int GameConstants::comeBackMessagesArraySize = 0;
const std::string GameConstants::comeBackTitle;
const std::vector<std::string> GameConstants::comeBackMessages;
const std::string GameConstants::storeAppID;
const int GameConstants::ratepopubRateMeAfter = 3;
const std::string GameConstants::ratepopubTitle = "a";
const std::string GameConstants::ratepopubMessage = "a";
const std::string GameConstants::ratepopubOkButtonText = "a";
const std::string GameConstants::ratepopubLaterButtonText = "a";
const std::string GameConstants::ratepopubMoreGamesButtonText = "a";
const std::string GameConstants::ratepopubMoreGamesUrl;
const std::string GameConstants::shareTwitter;
const std::string GameConstants::shareWebsite;
