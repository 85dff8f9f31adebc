#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

// The knock-out summary, opened by the match driver when a match ends by knock-out (the
// briefcase grab included): names, flags and the result line; on a won career level it
// writes the next level's unlock (and, from level 10 on, the next episode's) and saves. Its
// bar fills in 2 s of game time, then the continue button shows and the game-over ad
// placement is recorded once. Quit opens the mode's next screen; restart plays the match
// again with nothing counted.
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
    // the stored "Episode" is the episode played, "Episode" + 1 and "<next>_Level_1"; saved.
    static void writeCareerUnlock();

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
