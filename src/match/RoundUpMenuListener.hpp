#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"

// The round-break dialog the match driver opens when a round times out: the round that has
// just ended, both teams' flags and names, and each side's attacks, landed hits and
// effectivity in the round. While it is open the round clock does not count and the menu
// music plays instead of the crowd. Its resume button starts the next round, or, when the
// last round has timed out, opens the match summary (at once when the result is in, or as
// soon as the driver writes it).
class RoundUpMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::Label> currentRoundLabel;
    platform::Ref<platform::Label> ownTeamLabel;
    platform::Ref<platform::Label> otherTeamLabel;
    platform::Ref<platform::Sprite> team1Flag;
    platform::Ref<platform::Sprite> team2Flag;
    platform::Ref<platform::Label> pTotHits;
    platform::Ref<platform::Label> pSuccessHits;
    platform::Ref<platform::Label> pEffectivity;
    platform::Ref<platform::Label> aiTotHits;
    platform::Ref<platform::Label> aiSuccessHits;
    platform::Ref<platform::Label> aiEffectivity;

    // Fills the dialog, stops the clock, rings the bell and swaps the crowd for the music.
    void Start() override;
    void resumeButtonClicked();
    void startRecording() {}

    const platform::MethodTable& methods() const override;

private:
    platform::Routine summaryWhenDecided();
    void openSummary();
    int round_ = 0;
    bool resumed_ = false;
};
