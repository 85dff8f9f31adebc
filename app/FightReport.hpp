#pragma once
#include <iosfwd>
#include <string>

// Follows a fight from the outside and prints its course: the warm-up's steps (the entrances,
// the announcement, the hand-over), every attack and landed hit with the lives after it, each
// tag-out (who goes out, who comes in), each prop picked up, thrown and landing on a wrestler,
// the knock-out, in the briefcase mode the ladder taken, set up and climbed and the briefcase
// grabbed, the pin, the end of the count, the camera's states from the knock-out on (with
// the time scale of its slow-down) and the result, then the way out: the summary, the reward
// dialog's payment (coins and the match counters it wrote) and the arrival in the menu scene.
// It reads the match's shared state once per frame and prints what changed, stamped with the
// simulated time of the match.
class FightReport {
public:
    explicit FightReport(std::ostream& out) : out_(out) {}

    // Called after every frame.
    void afterFrame();
    // The result is written (the knock-out summary or the points decision is in).
    bool decided() const { return decided_; }
    // The fight is over and left: the menu scene has started after the result.
    bool finished() const { return finished_; }
    bool started() const { return started_; }

private:
    void line(const std::string& text);
    void tagsAndProps(bool playerLanded, bool opponentLanded);
    void briefcase();
    void warmUp();
    void camera();

    std::ostream& out_;
    void followTheWayOut();

    bool started_ = false;
    bool decided_ = false;
    bool finished_ = false;
    bool summarySeen_ = false, paid_ = false;
    int coinsAtStart_ = 0;
    float matchTime_ = 0.0f;
    int playerHits_ = 0, playerLanded_ = 0, enemyHits_ = 0, enemyLanded_ = 0;
    float playerLife_ = 100.0f, enemyLife_ = 100.0f;
    bool playerDown_ = false, enemyDown_ = false, pinned_ = false, counted_ = false;
    int round_ = 0;
    bool playerSwap_ = false, opponentTag_ = false;
    bool playerHolds_ = false, opponentHolds_ = false, playerThrow_ = false, opponentThrow_ = false;
    bool ladderTaken_ = false, climbing_ = false, grabbed_ = false;
    // The warm-up.
    bool warmUpSeen_ = false, playersWalk_ = false, opponentsShown_ = false, opponentsWalk_ = false, announced_ = false,
         handedOver_ = false;
    // The camera from the knock-out on.
    int cameraState_ = -1;
    bool slowingDown_ = false;
    float lowestScale_ = 1.0f;
};
