#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
} // namespace platform

// Plays the human side of a fight through the touch controls, as a player's finger would:
// it holds the on-screen joystick towards the opponent until he is in reach, then taps the
// attack buttons one at a time while both wrestlers are free, and now and then holds the
// block button when the opponent starts an attack. In a tag match it taps the tag button now
// and then when its wrestler is low and the partner fresher, and when the ring has props it
// now and then walks to one and strikes there, which picks the prop up and throws it. Its own
// choices come from its own seeded generator, so a seed gives the same fight every time.
// In the briefcase mode a knock-out of the opponent does not decide the match: the pilot
// then walks to the ladder (the one prop left in the ring; touching it takes it), carries it
// to the spot the hint marks, where it is set up and climbed, and the briefcase grabbed at
// the top ends the match. In the tutorial it first takes the lessons: it taps the button each
// lesson shows, until the overlay closes and the fight begins. Between rounds and once the
// match is decided it taps on as a player would: the round break's resume, the summary's
// continue button when it shows, then the reward dialog's button back to the menus.
class FightPilot {
public:
    explicit FightPilot(std::uint64_t seed);

    // Feeds the input of the next frame; call it before every frame.
    void beforeFrame();

    // Lifts the fingers it holds down (the joystick, the block), as when the fight ends.
    void letGoOfTheControls();

    int taps() const { return taps_; }
    int guards() const { return guards_; }
    int tags() const { return tags_; }

private:
    float chance();
    void steer(const platform::Vector3& towards);
    void letGo();
    bool tapButton(std::string_view handler);
    bool pressButton(std::string_view handler, bool down);
    // Taps on through the round break and the end screens; true when it tapped.
    bool leaveTheMatch();
    platform::GameObject* buttonFor(std::string_view handler);
    bool tryTagOut();
    platform::GameObject* propToFetch();
    // The briefcase finale after the opponent's knock-out; true while it plays it.
    bool playTheBriefcaseFinale();
    // The tutorial's lessons while its overlay is up; true while it takes them.
    bool takeTheLessons();

    std::uint64_t state_;
    bool steering_ = false;
    bool guarding_ = false;
    float guardUntil_ = 0.0f;
    float nextTap_ = 0.0f;
    bool attackSeen_ = false;
    bool waitingForFree_ = true;
    bool foughtYet_ = false; // the fight has started (the warm-up is over)
    int taps_ = 0;
    int guards_ = 0;
    int tags_ = 0;
    float nextTagThought_ = 0.0f;
    float nextPropThought_ = 0.0f;
    float nextLessonTap_ = 0.0f;
    bool fetching_ = false;
};
