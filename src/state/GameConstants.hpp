#pragma once
#include "platform/core/Object.hpp"
#include "state/ComboData.hpp"
#include "state/tournamentTeam.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// The one global record of the game's state for the whole run: the match set-up, the live
// match flags and lives, results, tournament progress, the fixed design tables, one small
// accessor per saved preference, the combo inventory and the tournament resets.
// Static members only; never instantiated. Every part of the game reads and writes the
// fields directly.
class GameConstants {
public:
    GameConstants() = delete;

    enum class GameMode : int {
        QUICK_MATCH = 0,
        DAILY_CHALLENGE,
        CLASHMODE,
        TOURNAMENT,
        SUDDEN_DEATH,
        WORLDCUP,
        LEAGUE,
        TUTORIAL,
        MAP_MATCH
    };
    enum class Winner : int { PLAYER = 0, AI, DRAW };
    enum class WinStatus : int { KO = 0, POINTS, FORFIET, TIMEOUT, NONE };
    enum class EntranceModes : int { Dance = 0, Car, Bike, Skateboard, Boss, None };
    enum class AdRewardStates : int { Pause = 0, MatchEnd, Insufficient, MapLevel };

    // ---- Match set-up -------------------------------------------------------------------
    static GameMode mode;
    static int TotalPlayers; // wrestlers a side, 1 or 2
    static int totRounds;
    static int totTime; // half-second ticks of the round clock
    static int currentRound;
    static int MapLevelNo; // last career level chosen in this run, 1-based; 0 before any
    static int MapLevelStar;
    static int EpisodeNumber;
    static int SelectedEpisode;
    static EntranceModes entranceMode;
    static bool tutorialStarted;
    static int mySelectedTeam;
    static int CurrentSelectedPlayer;
    static int SubstitutedPlayer;
    static std::string OpponentTeamName;
    static std::string tournamentOppenentTeam;
    static bool shouldShowLoadTexture;
    static int hairsIndex;

    // ---- Tag-team members, lives and stamina (members are 1-based) -----------------------
    static int CurrentActivePlayer;
    static int SelectedSubstitute;
    static int Enemy_CurrentActive;
    static int Enemy_SelectedSubstitute;
    static std::array<float, 5> Players_Life;
    static std::array<float, 5> Enemies_Life;
    static float playerLife;
    static float enemyLife;
    static float priEnemyLife;
    static float subEnemyLife;
    static float playerStamina;
    static float enemyStamina;
    static float playerComboStamina;
    static bool canGetEnergy;
    static bool canGetStamina;
    // The partners made by the older single-partner spawners of each side.
    static platform::Ref<platform::GameObject> subPlayer;
    static platform::Ref<platform::GameObject> subEnemy;

    // ---- Attributes in force (0 to 100) ---------------------------------------------------
    static float PLAYER_STRENGTH_VALUE;
    static float PLAYER_DEFENCE_VALUE;
    static float PLAYER_STAMINA_VALUE;
    static float ENEMY_STRENGTH_VALUE;
    static float ENEMY_DEFENCE_VALUE;
    static float ENEMY_STAMINA_VALUE;
    static float ENEMY_QUICKNESS_VALUE;

    // ---- Live match flags -----------------------------------------------------------------
    static bool isGameStarted;
    static bool canPlay;
    static bool isPlayerDead;
    static bool isEnemyDead;
    static bool weaponEnabled;
    static bool attackingWithWeapon;
    static bool canAttackWithWeapon;
    static bool isWeaponTable;
    static bool pickedLadder;
    static bool enemyIsWeaponTable;
    static bool enemyAttackingWithWeapon;
    static bool enemyCanAttackWithWeapon;
    static bool enemyInSubstitute;
    static bool isEnemyGoingOut;
    static int enemyTotalSubstitute;
    static bool isSubsituted;
    static bool substitueInProgress;
    static bool inTutotialSubstitute;
    static bool enemyCalledTheAttack;
    static bool ComboCheck;
    static bool EnemyComboStatus;

    // ---- Combos of the current match --------------------------------------------------------
    static std::vector<int> SelectedCombos;
    static std::vector<ComboData> MyCombosData;

    // ---- Result and scoring -----------------------------------------------------------------
    static std::vector<float> plRoundPoints;
    static std::vector<float> aiRoundPoints;
    static float totalPlayerPoints;
    static float totalAIPoints;
    static Winner winner;
    static WinStatus winStatus;
    static int neededCoins; // shortfall shown by the insufficient-coins dialog

    // ---- Tournament progress ----------------------------------------------------------------
    static int suddenDeathMatchNumber;
    static int isSuddenMatchWinner;
    static int wcMatchNumber;
    static int wcknockoutMatch;
    static int wctournamentSave;
    static tournamentTeamList wcPlayingTeams;
    static tournamentTeamList wcKOTeams;
    static tournamentTeamList wcSFTeams;
    static tournamentTeamList wcFinalTeams;

    // ---- Fields kept for the screens that store into them; nothing reads them ----------------
    static int TOTAL_NUMBER_OF_TEAMS;
    static int totalEnemyStates;
    static std::vector<platform::Ref<platform::GameObject>> Players;
    static std::vector<platform::Ref<platform::GameObject>> Enemies;
    static int PlayerOf;
    static platform::Ref<platform::GameObject> priPlayer;
    static platform::Ref<platform::GameObject> priEnemy;
    static int primEnemyNum;
    static int subEnemyNum;
    static float priPlayerLife;
    static float subPlayerLife;
    static std::vector<int> Selected_Attacks;
    static bool canPlayerAttack;
    static bool canEnemyAttack;
    static bool isPlayerIdle;
    static bool isEnemyIdle;
    static bool enemyWeaponEnabled;
    static bool enemyGoingBack;
    static bool inTutorialAttackWithWeapon;
    static bool isRoundOver;
    static bool isGameEnded;
    static bool ComboButtonClicked;
    static bool OtherPunchAttack;
    static AdRewardStates rewardCurrentState;
    static std::string beardName;
    static std::string moustacheName;
    static std::string hairName;
    static std::string gloveName;
    static std::string skinName;
    static std::string OpponentPlayerName;
    static int OpponentNumber;
    static int shirtIndex;
    static int MaximumLevelPlayed;
    static int initialMaximumLevelPlayed;

    // ---- Design tables: attack types ----------------------------------------------------------
    static const std::array<int, 20> Attack_Simple;
    static const std::array<int, 10> Attack_Combo;
    static const std::array<int, 21> Attack_GetUp;
    static const int Chair_Attack;
    static const int Table_Attack;

    // ---- Design tables: base damage per hit ----------------------------------------------------
    static const std::array<int, 11> Damage_Simple;
    static const std::array<int, 10> Damage_Combo;
    static const std::array<int, 10> Damage_GetUp;
    static const std::array<int, 11> Damage_Simple_CausedByEnemy;
    static const std::array<int, 10> Damage_Combo_CausedByEnemy;
    static const std::array<int, 10> Damage_GetUp_CausedByEnemy;

    // ---- Design tables: reach (the human side's reach tuning writes the last three) ------------
    static const std::array<float, 20> AttackAllowed_Distance_Simple;
    static std::array<float, 20> Attacking_Distance_Simple;
    static std::array<float, 20> Attacking_Distance_Combo;
    static std::array<float, 40> Attacking_Distance_ComboGetup;

    // ---- Design tables: combo catalogue ---------------------------------------------------------
    static const std::array<std::string, 19> ComboNames;
    static const std::array<std::string, 19> ComboNamesAbreviations;
    static const std::array<int, 18> CombosUnlock_AtLevel; // one entry fewer than the names
    static const int CombosPrice;
    static int TotalAllowedCombos; // combo slots: 4 at first use; the combo shop sets 3 or 4
    static const std::array<std::string, 7> Combos;
    static const float playerAttackRatio;
    static const int totalPunchesDefendable;

    // ---- Design tables: attributes per wrestler -------------------------------------------------
    static const std::array<float, 10> Initial_StrengthValue;
    static const std::array<float, 10> Initial_DefenceValue;
    static const std::array<float, 10> Initial_StaminaValue;
    static const std::array<float, 14> Player_StrengthValues;
    static const std::array<float, 14> Player_StaminaValues;

    // ---- Design tables: career map levels (level n at entry n - 1) ------------------------------
    static const std::array<int, 21> LevelPlayers;
    static const std::array<int, 10> Level_RinPositions;
    static const std::array<bool, 20> levelChair;
    static const std::array<bool, 20> levelTable;
    static const std::array<bool, 20> levelLadder;

    // ---- Prices, refills, rewards and fees (coins) ----------------------------------------------
    static const std::array<int, 24> PlayerPrice;
    static const int neededCoinsToBuyEnergy;
    static const int getPlayerEnergy;
    static const int neededCoinsToBuyStamina;
    static const int getPlayerStamina;
    static const int CoinsEarnQuickMatchWin;
    static const int suddenDeathTournamentEntryFees;
    static const int suddenDeathTotalMatches;
    static const int coinsToWinSuddenDeathMatch;
    static const int coinsToRestartSuddenDeathMatch;
    static const int totalCoinEarnKOMatchWin;
    static const int coinsToWinSuddenDeathTournament;
    static const int wcTournamentEntryFees;
    static const int wcMatchWinPoints;
    static const int wcMatchDrawPoints;
    static const int wcMatchLosePoints;
    static const int coinsEarnWCMatchWin;
    static const int coinsEarnWCMatchDraw;
    static const int coinsEarnWCMatchLose;
    static const int totalCoinEarnWCMatchWin;
    static const int coinsToRestartwcMatch;
    static const int coinsToWinCup;
    static const int coinsToLooseCup;

    // ---- Languages and links ---------------------------------------------------------------------
    static const std::array<std::string, 8> lang;
    // The addresses the settings screen's rate-us and social buttons open: values of the
    // release's configuration ("ratePopupUrl", "facebookPage"), read when asked for.
    static std::string ratepopubUrl();
    static std::string shareFacebook();

    // ---- Constants that nothing reads ------------------------------------------------------------
    static const std::array<int, 31> totRoundMap;
    static const std::array<int, 21> AvailableCombos;
    static const std::array<int, 21> GetUp_AfterCombo;
    static const std::array<bool, 30> IsStarter_Getup;
    static const std::array<float, 30> Starter_GetupBlend;
    static const int CoinsEarnQuickMatchLose;
    static const int coinsEarnKnockoutWin;
    static const int coinsEarnKnockoutLose;
    static const int coinsToRestartKnockoutMatch;
    static const int coinsEarntournamentMatchWin;
    static const int coinsEarntournamentMatchLose;
    static const int coinsEarntournamentMatchDraw;
    static const int coinsToLooseSuddenDeathMatch;
    static const int matchesNeedToUpgradeLevel;
    static const int coinsToUnlockStadium3;
    static const int coinsToUnlockStadium2;
    static const int wcTotalMatches;
    static const bool isDev;
    static const bool isHalfTimeAnimationRunning;
    static const int perfectSnatchAvailableCount;
    static const bool isfirstTime;
    static const int getEmail;
    static const int comeBackMessageAfterSeconds;
    static const int comeBackMessagesArraySize;
    static const std::string comeBackTitle;
    static const std::vector<std::string> comeBackMessages;
    static const std::string storeAppID;
    static const int ratepopubRateMeAfter;
    static const std::string ratepopubTitle;
    static const std::string ratepopubMessage;
    static const std::string ratepopubOkButtonText;
    static const std::string ratepopubLaterButtonText;
    static const std::string ratepopubMoreGamesButtonText;
    static const std::string ratepopubMoreGamesUrl;
    static const std::string shareTwitter;
    static const std::string shareWebsite;

    // ---- Resets ----------------------------------------------------------------------------------
    // Before each match (and when the menu scene starts): members 1 in the ring and 2 on the
    // apron, full lives, both combat locks idle, the live flags back, the round points cleared.
    static void ResetNecessaryValues();
    // Reads the stored reach tuning; the reach tables keep their own values.
    static void SetDistancesToHit();
    // The round points and their totals.
    static void clearAllValues();
    // Row of a career-level table for the current MapLevelNo: level n reads row n - 1, a level
    // of 0 (none chosen yet in this run) reads row 0 and a level past the table its last row.
    static int mapLevelRow(int tableLength);

    // Screen-recording hooks: there is no recording service, so they do nothing.
    static void startRecording();
    static void pauseRecording();
    static void resumeRecording();
    static void stopRecording();
    static void showRecording();
    static void thumbnailRecording();

    // ---- Saved values: coins and profile -----------------------------------------------------------
    // The balance reads and is stored within 0 to MaxCoins: a stored value below reads as 0, one
    // above as MaxCoins, which lies far enough below the int limit that a reward or a price
    // added to a balance never overflows.
    static constexpr int MaxCoins = 1000000000;
    // The career's episodes: "Episode" (the highest open one) is 1 to LastEpisode + 1, the
    // last value once every episode is finished.
    static constexpr int LastEpisode = 4;
    static int coinsInRange(long long coins);
    static int getCoins();
    // A stored number that picks an entry of a table (a wrestler, a team, a language, a
    // stage) or counts within known bounds: the stored value when it lies in lowest..highest,
    // else defaultValue, logged once per key and run.
    static int storedInRange(const std::string& key, int defaultValue, int lowest, int highest);
    static float storedInRange(const std::string& key, float defaultValue, float lowest, float highest);
    // Takes the new balance (not a change), refreshes the header bar when there is one, saves.
    static void updateCoins(int coins);
    // The balance with change added (a price taken off), saturated into 0..MaxCoins.
    static int balanceAfter(int change);
    static std::string getPlayerName();
    static int getPlayerAge();
    static void loadMySelectedTeam();
    static void saveMySelectedTeam();
    static bool isSoundOn();
    static int loadMyLanguage();
    static void saveMyLanguage(int index);
    static void getSystemLanguage();
    static int isUserPlayingFirstTime();
    static void UserPlayed();

    // ---- Saved values: match counts -----------------------------------------------------------------
    static int totalNumberOfMatchesPlayed();
    static void recordAMatchComplete();
    static int totalNumberOfMatchesWon();
    static void recordAMatchWon();

    // ---- Saved values: wrestlers ----------------------------------------------------------------------
    static bool IsPlayerUnlocked(int index);
    static void UnlockPlayer(int index);
    static int GetSelectedPlayer();
    static void SetSelectedPlayer(int player);
    static int GetSecondaryPlayer();
    static void SetSecondaryPlayer(int player);
    static int GetSelectedPlayer(int slot);
    static void SetSelectedPlayer(int slot, int player);
    static int GetSelectedEnemy(int slot);
    static void SetSelectedEnemy(int slot, int player);
    static int GetLevels_ForSelectedPlayer();
    static void SetLevels_ForSelectedPlayer(int level);
    static int GetStarsOfLevel_ForSelectedPlayer(int level);
    static void SetStarsOfLevel_ForSelectedPlayer(int stars, int level);

    // ---- Saved values: training (readers load into the PLAYER_*_VALUE fields) ---------------------------
    static void getStamina();
    static void setStamina();
    static void getDefence();
    static void setDefence();
    static void getStrength();
    static void setStrength();
    static void getStamina(int n);
    static void setStamina(int n);
    static void getDefence(int n);
    static void setDefence(int n);
    static void getStrength(int n);
    static void setStrength(int n);
    static void Initialise_PlayersValues();
    static void getPlayerPerformance();
    static void LoadAllGymValues();
    static void setPlayerPerformance(float value);
    static void loadAllPlayerGymValues();

    // ---- Saved values: looks ----------------------------------------------------------------------------
    static std::string getBeard();
    static void setBeard(const std::string& itemName);
    static std::string getHair();
    static void setHair(const std::string& itemName);
    static std::string getMoustache();
    static void setMoustache(const std::string& itemName);
    static std::string getSkin();
    static void setSkin(const std::string& itemName);
    static std::string getTattoo();
    static void setTattoo(const std::string& itemName);
    static std::string getShoes();
    static void setShoes(const std::string& itemName);
    static std::string getGloves();
    static void setGloves(const std::string& itemName);
    static std::string getShorts();
    static void setShorts(const std::string& itemName);
    static std::string getShirt();
    static void setShirt(const std::string& itemName);
    static int getSelectedGloves();
    static void setSelectedGloves(int glovesNumber);
    static int getSelectedBody();
    static void setSelectedBody(int bodyNumber);

    // ---- Saved values: unlock flags -----------------------------------------------------------------------
    static bool isItemUnlocked(const std::string& key);
    static void unlockItem(const std::string& key);
    static int isWC_Unlocked();
    static void wcUnlock(int unlock);
    static int isKO_Unlocked();
    static void koUnlock(int unlock);
    static bool isKnockoutUnlocked();
    static void unlockKnockout();
    static bool isTournamentUnlock();
    static void unLockTournament();

    // ---- Saved values: progress bookkeeping ---------------------------------------------------------------
    static int getMaximumLevelPlayed();
    static void saveMaximumLevelPlayed(int num);
    static int getinitialMaximumLevelPlayed();
    static void saveinitialMaximumLevelPlayed(int num);

    // ---- Combo inventory: ten slots "SelectedCombo_0" to "SelectedCombo_9" ---------------------------------
    static constexpr int ComboSlots = 10;
    static void SelectCombo(int comboNumber, const std::string& text);
    static std::string GetCombo(int slot);
    // The record in a slot; nothing for an empty slot, and nothing with one log line for a
    // slot whose text is not a combo record (it reads as empty).
    static std::optional<ComboData> ReadComboSlot(int slot);
    // The ten slots from MyCombosData, in one save of the store (a kill leaves the old slots
    // or the new ones, never a combo in two slots or none).
    static void SaveDataToJson();
    static void RemoveAllCombos();
    // Writes the slots as RemoveAllCombos will leave them, leaving the two lists as they are
    // (a restarted match still has its combos): a match end saves them with its result.
    static void SaveCombosUsedUp();
    static void DecrementCombo(int comboNumber);
    static void RetrieveDataFromJson();

    // ---- Tournaments ---------------------------------------------------------------------------------------
    static void saveSuddenDeathTournament();
    static void LoadSuddenDeathTournament();
    static void SuddenDeathQuitAndResetStaticVariables();
    // Saves a cup of at least two teams: its numbers, its three record files and the winner.
    static void wcSavetournamentStaticVariablesValue();
    // Reads "wcSave" into wctournamentSave and, when it is 1, the saved cup.
    static void wcLoadtournamentStaticVariablesValue();
    static void wcQuitAndResetStaticVariables();
    static void wcSaveWinningTeam();
    static void wcLoadWinningTeam();

    // Puts every non-constant static back to its first-use value.
    static void resetStatics();
};
