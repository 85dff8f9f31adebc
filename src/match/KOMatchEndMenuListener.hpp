#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

// The knock-out summary, opened by the match driver when a match ends by knock-out (the
// briefcase grab included): names, flags and the result line. Its bar fills in 2 s of game
// time, then the continue button shows and the game-over ad placement is recorded once.
// Quit opens the mode's next screen, which ends the match in one save (for a won career
// level, the reward dialog writes the next level's unlock with the counters and coins);
// restart plays the match again with nothing counted, keeping a won level's unlock.
class KOMatchEndMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::Label> ownTeamLabel;
    platform::Ref<platform::Text> _ownTeamLabel;
    platform::Ref<platform::Label> otherTeamLabel;
    platform::Ref<platform::Text> _otherTeamLabel;
    platform::Ref<platform::Sprite> ownTeamSprite;
    platform::Ref<platform::Sprite> otherTeamSprite;
    platform::Ref<platform::Label> results;
    platform::Ref<platform::Text> _results;
    platform::Ref<platform::GameObject> continueButton;
    bool showAd = false;
    platform::Ref<platform::ProgressBar> adProgressBar;
    platform::Ref<platform::Image> _adProgressBar;

    // The result line: "result: " and the driver's result text in lower case.
    static std::string resultLine();
    // A won career level: 1 under "<episode>_Level_<level + 1>", and from level 10 on, when
    // the stored "Episode" is the episode played, "Episode" + 1 and "<next>_Level_1"; the
    // caller's save carries them. The reward dialog writes them with the match's counters
    // and coins, in its one save; a restart from a summary keeps them on its own.
    static void writeCareerUnlock();
    // On a won map-level match: the unlock, saved (a restart after a won level keeps it).
    static void keepCareerUnlock();

    // The bar and its image start empty.
    void Awake() override;
    void Start() override;
    void Update() override;

    void showGameOverAd();
    void restartButtonClicked();
    void QuitMatchButtonClicked();
    void tellFriendButtonClicked() {}

    const platform::MethodTable& methods() const override;
};
