/*
 * Defines the game's shared mutable state and the functions that put it back to known values. The
 * resets have three scopes: resetStatics covers the whole run, ResetNecessaryValues prepares one
 * match, and clearAllValues empties the round scores alone. The match reset calls clearAllValues
 * and also runs the hooks registered with StateHooks, so state kept elsewhere is renewed in the
 * same pass. The fields are plain statics without locking or change notices, so whoever writes one
 * must keep related fields in step. mapLevelRow turns the chosen career level into a usable table
 * row.
 */
#include "state/GameConstants.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/StateHooks.hpp"

#include <algorithm>

using platform::PlayerPrefs;

// The fields are given their first-use values by resetStatics, run once when this file's
// statics are initialised and again on every restart of the game.

GameConstants::GameMode GameConstants::mode;
int GameConstants::TotalPlayers;
int GameConstants::totRounds;
int GameConstants::totTime;
int GameConstants::currentRound;
int GameConstants::MapLevelNo;
int GameConstants::MapLevelStar;
int GameConstants::EpisodeNumber;
int GameConstants::SelectedEpisode;
int GameConstants::TotalAllowedCombos;
GameConstants::EntranceModes GameConstants::entranceMode;
bool GameConstants::tutorialStarted;
int GameConstants::mySelectedTeam;
int GameConstants::CurrentSelectedPlayer;
int GameConstants::SubstitutedPlayer;
std::string GameConstants::OpponentTeamName;
std::string GameConstants::tournamentOppenentTeam;
bool GameConstants::shouldShowLoadTexture;
int GameConstants::hairsIndex;

int GameConstants::CurrentActivePlayer;
int GameConstants::SelectedSubstitute;
int GameConstants::Enemy_CurrentActive;
int GameConstants::Enemy_SelectedSubstitute;
std::array<float, 5> GameConstants::Players_Life;
std::array<float, 5> GameConstants::Enemies_Life;
float GameConstants::playerLife;
float GameConstants::enemyLife;
float GameConstants::priEnemyLife;
float GameConstants::subEnemyLife;
float GameConstants::playerStamina;
float GameConstants::enemyStamina;
float GameConstants::playerComboStamina;
bool GameConstants::canGetEnergy;
bool GameConstants::canGetStamina;
platform::Ref<platform::GameObject> GameConstants::subPlayer;
platform::Ref<platform::GameObject> GameConstants::subEnemy;

float GameConstants::PLAYER_STRENGTH_VALUE;
float GameConstants::PLAYER_DEFENCE_VALUE;
float GameConstants::PLAYER_STAMINA_VALUE;
float GameConstants::ENEMY_STRENGTH_VALUE;
float GameConstants::ENEMY_DEFENCE_VALUE;
float GameConstants::ENEMY_STAMINA_VALUE;
float GameConstants::ENEMY_QUICKNESS_VALUE;

bool GameConstants::isGameStarted;
bool GameConstants::canPlay;
bool GameConstants::isPlayerDead;
bool GameConstants::isEnemyDead;
bool GameConstants::weaponEnabled;
bool GameConstants::attackingWithWeapon;
bool GameConstants::canAttackWithWeapon;
bool GameConstants::isWeaponTable;
bool GameConstants::pickedLadder;
bool GameConstants::enemyIsWeaponTable;
bool GameConstants::enemyAttackingWithWeapon;
bool GameConstants::enemyCanAttackWithWeapon;
bool GameConstants::enemyInSubstitute;
bool GameConstants::isEnemyGoingOut;
int GameConstants::enemyTotalSubstitute;
bool GameConstants::isSubsituted;
bool GameConstants::substitueInProgress;
bool GameConstants::inTutotialSubstitute;
bool GameConstants::enemyCalledTheAttack;
bool GameConstants::ComboCheck;
bool GameConstants::EnemyComboStatus;

std::vector<int> GameConstants::SelectedCombos;
std::vector<ComboData> GameConstants::MyCombosData;

std::vector<float> GameConstants::plRoundPoints;
std::vector<float> GameConstants::aiRoundPoints;
float GameConstants::totalPlayerPoints;
float GameConstants::totalAIPoints;
GameConstants::Winner GameConstants::winner;
GameConstants::WinStatus GameConstants::winStatus;
int GameConstants::neededCoins;

int GameConstants::suddenDeathMatchNumber;
int GameConstants::isSuddenMatchWinner;
int GameConstants::wcMatchNumber;
int GameConstants::wcknockoutMatch;
int GameConstants::wctournamentSave;
tournamentTeamList GameConstants::wcPlayingTeams;
tournamentTeamList GameConstants::wcKOTeams;
tournamentTeamList GameConstants::wcSFTeams;
tournamentTeamList GameConstants::wcFinalTeams;

int GameConstants::TOTAL_NUMBER_OF_TEAMS;
int GameConstants::totalEnemyStates;
std::vector<platform::Ref<platform::GameObject>> GameConstants::Players;
std::vector<platform::Ref<platform::GameObject>> GameConstants::Enemies;
int GameConstants::PlayerOf;
platform::Ref<platform::GameObject> GameConstants::priPlayer;
platform::Ref<platform::GameObject> GameConstants::priEnemy;
int GameConstants::primEnemyNum;
int GameConstants::subEnemyNum;
float GameConstants::priPlayerLife;
float GameConstants::subPlayerLife;
std::vector<int> GameConstants::Selected_Attacks;
bool GameConstants::canPlayerAttack;
bool GameConstants::canEnemyAttack;
bool GameConstants::isPlayerIdle;
bool GameConstants::isEnemyIdle;
bool GameConstants::enemyWeaponEnabled;
bool GameConstants::enemyGoingBack;
bool GameConstants::inTutorialAttackWithWeapon;
bool GameConstants::isRoundOver;
bool GameConstants::isGameEnded;
bool GameConstants::ComboButtonClicked;
bool GameConstants::OtherPunchAttack;
GameConstants::AdRewardStates GameConstants::rewardCurrentState;
std::string GameConstants::beardName;
std::string GameConstants::moustacheName;
std::string GameConstants::hairName;
std::string GameConstants::gloveName;
std::string GameConstants::skinName;
std::string GameConstants::OpponentPlayerName;
int GameConstants::OpponentNumber;
int GameConstants::shirtIndex;
int GameConstants::MaximumLevelPlayed;
int GameConstants::initialMaximumLevelPlayed;

// These three tables can be written at run time, which is why the design values are also held as
// constants below, or as a fill value in resetStatics, to be copied back.
std::array<float, 20> GameConstants::Attacking_Distance_Simple;
std::array<float, 20> GameConstants::Attacking_Distance_Combo;
std::array<float, 40> GameConstants::Attacking_Distance_ComboGetup;

namespace {
// Shared by both resets, so a match begins with the same life as a fresh run.
constexpr float kFullLife = 100.0f;

// Reach of each attack type, as designed; the tuning handler may write entries back.
constexpr std::array<float, 20> kAttackingDistanceSimple = {1.6f, 1.4f, 1.4f, 1.4f, 1.4f, 1.6f, 1.4f, 1.4f, 1.4f, 1.4f,
                                                            1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f};
// Keep the number of values equal to the array size. A std::array with too few initialisers still
// compiles and fills the rest with 0, which would give those attacks no reach.
constexpr std::array<float, 40> kAttackingDistanceComboGetup = {
    1.6f, 1.3f, 1.5f, 1.3f, 1.3f, 1.3f, 1.3f, 1.1f, 1.0f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f,
    1.2f, 0.8f, 0.9f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f,
    1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f};
} // namespace

// Works on memory only; stored preferences are not touched. A new mutable field needs a line here
// as well as its definition above, otherwise a restart carries over its old value.
void GameConstants::resetStatics() {
    mode = GameMode::QUICK_MATCH;
    TotalPlayers = 2;
    totRounds = 3;
    // At two ticks a second this is 500 million seconds, more than fifteen years, so a round does
    // not run out of time in practice unless a real limit is stored first.
    totTime = 1000000000;
    currentRound = 1;
    // Zero means that no career level has been chosen in this run. mapLevelRow reads it as the
    // first row, and LoadGamePlayScene treats it like level 1 when it picks the tutorial entrance.
    MapLevelNo = 0;
    MapLevelStar = 0;
    EpisodeNumber = 0;
    SelectedEpisode = 1;
    TotalAllowedCombos = 4;
    entranceMode = EntranceModes::Dance;
    tutorialStarted = false;
    mySelectedTeam = 0;
    CurrentSelectedPlayer = 5;
    SubstitutedPlayer = 5;
    OpponentTeamName.clear();
    tournamentOppenentTeam.clear();
    shouldShowLoadTexture = true;
    hairsIndex = 0;

    CurrentActivePlayer = 1;
    SelectedSubstitute = 2;
    Enemy_CurrentActive = 1;
    Enemy_SelectedSubstitute = 2;
    Players_Life.fill(kFullLife);
    Enemies_Life.fill(kFullLife);
    // These two start at zero, unlike the lives around them, and ResetNecessaryValues does not set
    // them either. Until a life is stored in them, a reader sees 0 and not a full bar.
    playerLife = 0.0f;
    enemyLife = 0.0f;
    priEnemyLife = kFullLife;
    subEnemyLife = kFullLife;
    playerStamina = 0.0f;
    enemyStamina = 0.0f;
    playerComboStamina = 0.0f;
    canGetEnergy = false;
    canGetStamina = false;
    // Cleared so that objects of an earlier run can no longer be reached through these references.
    subPlayer.reset();
    subEnemy.reset();

    // The player's attributes wait at zero for the training readers to load them, whereas the
    // enemy's start with usable numbers.
    PLAYER_STRENGTH_VALUE = 0.0f;
    PLAYER_DEFENCE_VALUE = 0.0f;
    PLAYER_STAMINA_VALUE = 0.0f;
    ENEMY_STRENGTH_VALUE = 60.0f;
    ENEMY_DEFENCE_VALUE = 60.0f;
    ENEMY_STAMINA_VALUE = 50.0f;
    ENEMY_QUICKNESS_VALUE = 90.0f;

    isGameStarted = false;
    canPlay = true;
    isPlayerDead = false;
    isEnemyDead = false;
    weaponEnabled = false;
    attackingWithWeapon = false;
    canAttackWithWeapon = false;
    isWeaponTable = false;
    pickedLadder = false;
    enemyIsWeaponTable = false;
    enemyAttackingWithWeapon = false;
    enemyCanAttackWithWeapon = false;
    enemyInSubstitute = false;
    isEnemyGoingOut = false;
    enemyTotalSubstitute = 1;
    isSubsituted = false;
    substitueInProgress = false;
    inTutotialSubstitute = false;
    enemyCalledTheAttack = false;
    ComboCheck = false;
    EnemyComboStatus = false;

    // Only the lists in memory are emptied. The combos saved in the slots stay, so an empty list
    // here does not mean that the player owns none.
    SelectedCombos.clear();
    MyCombosData.clear();

    plRoundPoints.clear();
    aiRoundPoints.clear();
    totalPlayerPoints = 0.0f;
    totalAIPoints = 0.0f;
    // Neither enumeration is set to a "not decided" value here: the defaults say that the player
    // won by knockout. These two fields alone therefore cannot tell whether a match has been
    // finished.
    winner = Winner::PLAYER;
    winStatus = WinStatus::KO;
    neededCoins = 0;

    // Sudden-death matches are counted from 1, while the world-cup counters below start at 0.
    suddenDeathMatchNumber = 1;
    isSuddenMatchWinner = 0;
    wcMatchNumber = 0;
    wcknockoutMatch = 0;
    wctournamentSave = 0;
    wcPlayingTeams.clear();
    wcKOTeams.clear();
    wcSFTeams.clear();
    wcFinalTeams.clear();

    TOTAL_NUMBER_OF_TEAMS = 5;
    totalEnemyStates = 5;
    Players.clear();
    Enemies.clear();
    PlayerOf = 0;
    priPlayer.reset();
    priEnemy.reset();
    primEnemyNum = 0;
    subEnemyNum = 0;
    priPlayerLife = kFullLife;
    subPlayerLife = kFullLife;
    Selected_Attacks.clear();
    // Reserves capacity only; the vector stays empty, so entries must be appended and not written
    // by index.
    Selected_Attacks.reserve(8);
    canPlayerAttack = true;
    canEnemyAttack = true;
    isPlayerIdle = true;
    isEnemyIdle = true;
    enemyWeaponEnabled = false;
    enemyGoingBack = false;
    inTutorialAttackWithWeapon = false;
    isRoundOver = false;
    isGameEnded = false;
    ComboButtonClicked = false;
    OtherPunchAttack = false;
    rewardCurrentState = AdRewardStates::Pause;
    beardName.clear();
    moustacheName.clear();
    hairName.clear();
    gloveName.clear();
    skinName.clear();
    OpponentPlayerName.clear();
    OpponentNumber = 0;
    shirtIndex = 0;
    MaximumLevelPlayed = 0;
    initialMaximumLevelPlayed = 0;

    // The one place in this file where the reach tables get their design values back. Entries
    // changed by tuning therefore last from match to match until the whole game state is reset.
    Attacking_Distance_Simple = kAttackingDistanceSimple;
    Attacking_Distance_Combo.fill(1.6f);
    Attacking_Distance_ComboGetup = kAttackingDistanceComboGetup;
}

namespace {
// Must stay below the field definitions, since the reset clears strings, vectors and references
// that have to be constructed first. The order between different source files is not fixed by the
// language, so a static initialiser elsewhere cannot rely on these values being set already.
const bool registered = [] {
    GameConstants::resetStatics();
    return platform::Statics::add(&GameConstants::resetStatics);
}();
} // namespace

// Resets a chosen subset. The set-up made before a match (mode, wrestlers a side, rounds, level,
// entrance), the combo lists and the tournament progress are left alone, because the coming match
// needs them. It also leaves currentRound, isGameStarted, canPlay and the last winner as they are,
// so a caller that needs those renewed must set them itself.
void GameConstants::ResetNecessaryValues() {
    pickedLadder = false;
    Enemy_CurrentActive = 1;
    Enemy_SelectedSubstitute = 2;
    CurrentActivePlayer = 1;
    SelectedSubstitute = 2;

    // Both arrays have the same five entries; a side with one wrestler still gets all five.
    for (std::size_t i = 0; i < Players_Life.size(); ++i) {
        Players_Life[i] = kFullLife;
        Enemies_Life[i] = kFullLife;
    }

    // The hooks run in the middle of the reset. They already see full lives and members 1 and 2,
    // but the flags below may still hold values from the last match, and whatever a hook stores in
    // those flags is overwritten.
    StateHooks::runPerMatchResets();

    isEnemyIdle = true;
    isPlayerIdle = true;
    canEnemyAttack = true;
    canPlayerAttack = true;

    isPlayerDead = false;
    isEnemyDead = false;
    isWeaponTable = false;
    canAttackWithWeapon = false;
    attackingWithWeapon = false;
    weaponEnabled = false;
    enemyGoingBack = false;
    enemyCanAttackWithWeapon = false;
    enemyAttackingWithWeapon = false;
    enemyIsWeaponTable = false;
    enemyWeaponEnabled = false;
    isEnemyGoingOut = false;
    enemyInSubstitute = false;

    // One and not zero, the same starting count as in resetStatics; the two places have to agree,
    // or the first match of a run would differ from later ones.
    enemyTotalSubstitute = 1;

    substitueInProgress = false;
    isSubsituted = false;
    inTutorialAttackWithWeapon = false;
    inTutotialSubstitute = false;
    enemyCalledTheAttack = false;
    ComboCheck = false;
    OtherPunchAttack = false;
    ComboButtonClicked = false;
    EnemyComboStatus = false;

    // A new match must not average the rounds of an earlier one: the round points are
    // otherwise only cleared when a summary screen is left by its quit button.
    clearAllValues();

    // Does not put the design reach back: the tables come out of this call as they went in,
    // including entries changed by tuning.
    SetDistancesToHit();
}

void GameConstants::SetDistancesToHit() {
    // The reach-tuning handler stores these keys as floats; reading them as ints finds
    // nothing of use, so the values are read and dropped and the tables keep the design.
    if (PlayerPrefs::getInt("SavedDistances", 0) > 0) {
        for (std::size_t i = 0; i < Attacking_Distance_Simple.size(); ++i) {
            (void)PlayerPrefs::getInt("Distance_Simple", 0);
        }
        for (std::size_t i = 0; i < Attacking_Distance_Combo.size(); ++i) {
            (void)PlayerPrefs::getInt("Distance_Combo", 0);
        }
        for (std::size_t i = 0; i < Attacking_Distance_ComboGetup.size(); ++i) {
            (void)PlayerPrefs::getInt("Distance_GetupCombo", 0);
        }
    }
}

// The lists and their totals are cleared together, so a total never describes rounds that are no
// longer listed.
void GameConstants::clearAllValues() {
    plRoundPoints.clear();
    aiRoundPoints.clear();
    totalPlayerPoints = 0.0f;
    totalAIPoints = 0.0f;
}

int GameConstants::mapLevelRow(int tableLength) {
    // std::clamp is undefined when its upper bound is below the lower one, which a length of 0
    // would cause, so such lengths return early. The 0 returned then is not a row that can be
    // read; a caller with an empty table must not index it.
    if (tableLength <= 0) {
        return 0;
    }
    // For a table of 20 rows, level 0 gives -1 and is raised to row 0, level 7 gives row 6, and
    // level 25 gives 24 and is lowered to row 19. The tables differ in length, so pass the length
    // of the one being read: level 15 is row 14 in a table of 20 but row 9 in a table of 10.
    return std::clamp(MapLevelNo - 1, 0, tableLength - 1);
}

// None of these six keeps any state, so they can be called in any order and without pairing a
// start with a stop.
void GameConstants::startRecording() {}
void GameConstants::pauseRecording() {}
void GameConstants::resumeRecording() {}
void GameConstants::stopRecording() {}
void GameConstants::showRecording() {}
void GameConstants::thumbnailRecording() {}
