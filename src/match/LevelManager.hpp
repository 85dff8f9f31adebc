#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/services/AudioClip.hpp"

// The match driver of "Wrestling_Match", on the object tagged "LevelManager". It builds both
// teams, resets the per-match values, opens the warm-up screen, starts the fight on
// "startGame", runs the rounds on the half-second clock with their time-outs and round
// points, counts the hit statistics, and carries a knock-out through the walk-in, the pin and
// the count to the result in GameConstants::winner and GameConstants::winStatus. It also owns
// the hit slow motion and the camera state that the cameras read.
class LevelManager : public platform::Behaviour {
public:
    enum class GameCameraState : int {
        PLAYING = 0,
        OPPONENT_RECIEVING_UPPER_CUT_RIGHT,
        OPPONENT_RECIEVING_UPPER_CUT_LEFT,
        ENEMY_DEATH,
        OWN_DEATH,
        ENEMY_FOCUS,
        OWN_FOCUS,
        ROUND_BREAK,
        FAR_FOCUS,
        NEAR_FOCUS,
        Movement_Focus,
        Chair_Focus
    };

    // The live driver (empty once its object is destroyed).
    static platform::Ref<LevelManager> lInstance;
    static LevelManager* instance() { return lInstance.get(); }
    static bool hasInstance;
    static GameCameraState cameraState;
    static int roundsPerGame;
    static int secondsPerRound;
    static int playerTotalHits;
    static int playerSuccessfulHits;
    static int playerEffectivity;
    static int enemyTotalHits;
    static int enemySuccessfulHits;
    static int enemyEffectivity;
    static void resetStatics();

    // Scene values.
    platform::Ref<platform::GameObject> HUD;
    platform::Ref<platform::GameObject> BriefcaseGroup;
    platform::AudioClipRef BellAudio;
    platform::AudioClipRef PeopleAudio;
    platform::AudioClipRef ApplauseAudio;

    // The wrestlers and the ring.
    platform::Ref<platform::GameObject> playerManager;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> currentPlayer;
    platform::Ref<platform::GameObject> enemy;
    platform::Ref<platform::GameObject> enemyPlayer;
    platform::Ref<platform::GameObject> ladder;
    platform::Ref<platform::GameObject> ringOrigin;
    std::vector<platform::Ref<platform::GameObject>> pickupItems;
    // Filled by the spawners: the fighters and the bench models of both sides.
    std::vector<platform::Ref<platform::GameObject>> Players;
    std::vector<platform::Ref<platform::GameObject>> Enemies;
    std::vector<platform::Ref<platform::GameObject>> Player_Substitutes;
    std::vector<platform::Ref<platform::GameObject>> Enemy_Substitutes;
    platform::Ref<platform::GameObject> subPlayer;
    platform::Ref<platform::GameObject> subEnemy;
    platform::Ref<platform::GameObject> priEnemy;
    // Recorded by the damage code in the frame a life reaches 0; the pin poses them.
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<platform::Animator> enemyAnim;
    bool substitute = false;
    platform::Vector3 playerInitPosition{0.0f};
    platform::Quaternion playerInitRotation{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Vector3 enemyInitPosition{0.0f};
    platform::Quaternion enemyInitRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Rounds and results.
    int currentRound = 1;
    int currentSecond = 0;
    int plTotalHitsPerRound = 0;
    int plSuccessHitsPerRound = 0;
    int plEffectivityPerRound = 0;
    int aiTotalHitsPerRound = 0;
    int aiSuccessHitsPerRound = 0;
    int aiEffectivityPerRound = 0;
    bool gameFinished = false;
    bool isKnockOut = false;
    std::string winner;
    std::string matchResults;
    float playerPoints = 0.0f;
    float aiPoints = 0.0f;
    // Who took the briefcase ("player" or "enemy"; "" before): with nobody down, the other
    // side is the loser.
    std::string briefcaseTakenBy;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fight start, on "startGame" from the warm-up screen.
    void startGame();
    // First step of a knock-out, from the fallen side's "Dead" receiver; once per match.
    void ManageOnDeath();
    void RunAfterDeath();
    void Pin();
    void Dead();
    void MoneyInBank_Completed();
    void changeCameraStateForDeath();
    void EndGame(const std::string& type);
    void cameraSlowMotionEffectForEvent(int eventType, bool isDodged, bool isEnemyPlayer);
    void cameraSlowMotionEffectForEventDidEnd();
    void Deactivate_PickupItems();
    void Activate_PickupItems();
    void DeactivateOtherWeapons();
    void EnablePlayerScripts();
    void DisablePlayerScripts();
    void EnableEnemyScripts();
    void DisableEnemyScripts();

    // Rounds and hit statistics ("player" or "enemy": the attacking side).
    void AddHit(const std::string& character);
    void AddSuccessfulHit(const std::string& character);
    void roundUp();
    void ResetPlayer();
    void ResetEnemy();
    void Clock();

    // True from the first step of a knock-out to the end of the match.
    bool knockOutUnderWay() const { return knockOutStarted_; }

    const platform::MethodTable& methods() const override;

private:
    platform::Routine ResetStatesDelay();
    platform::Routine StartNewRound();
    platform::Routine TimeOutRound();
    platform::Routine KO(std::string loser);
    void playOnce(const platform::AudioClipRef& clip);
    void setWrestlerScripts(const platform::Ref<platform::GameObject>& who, bool player, bool on);
    // The briefcase finale: the two wrestlers' bodies pass each other.
    void letTheFinalePassTheFallen();

    bool duplicate_ = false;
    bool knockOutStarted_ = false;
    bool timeOutRunning_ = false;
    bool pinned_ = false;
    int roundTime() const;
};
