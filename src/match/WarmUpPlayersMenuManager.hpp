#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

// The pre-fight screen of every match but the tutorial: both teams' portraits, names and
// flags and an entrance tune while the ring entrances run; from career level 2 on the
// opponents' entrance follows at 23 s. Then it announces the fight, hands the wrestlers back
// (they stay hidden behind the entrance models for the whole warm-up), rings the bell and
// sends "startGame" to the match driver. The skip button starts the fight at once.
class WarmUpPlayersMenuManager : public platform::Behaviour {
public:
    // Seconds from the first frame to the announcement: career levels 0 and 1 have the
    // short warm-up; from level 2 on the opponents' entrance comes first, at 23 s, and the
    // announcement 23 s after it.
    static constexpr float kShortWarmUp = 14.3f;
    static constexpr float kOpponentEntrance = 23.0f;
    static constexpr float kPullAway = 10.0f;

    // Template values.
    platform::Ref<platform::Label> OwnPlayerName;
    platform::Ref<platform::Label> OpponentName;
    platform::Ref<platform::Text> _OwnPlayerName;
    platform::Ref<platform::Text> _OpponentName;
    platform::Ref<platform::Sprite> OwnPlayerFlag;
    platform::Ref<platform::Sprite> OpponentFlag;
    platform::Ref<platform::GameObject> OwnPlayerContainer;
    platform::Ref<platform::GameObject> OpponentContainer;
    platform::Ref<platform::GameObject> fightLabel;
    platform::Ref<platform::GameObject> startButton;
    std::vector<platform::AudioClipRef> entranceClips;
    std::vector<platform::Ref<platform::Sprite>> playerAvatars;
    std::vector<platform::Ref<platform::Sprite>> enemyAvatars;
    std::vector<platform::Ref<platform::Image>> _playerAvatar;
    std::vector<platform::Ref<platform::Image>> _enemyAvatar;
    std::vector<std::string> avatars; // portrait pictures by wrestler number

    // Found when the screen starts.
    platform::Ref<platform::GameObject> ownPlayer;
    platform::Ref<platform::GameObject> enemyPlayer;
    platform::Ref<platform::GameObject> MainPlayers;
    platform::Ref<platform::GameObject> EntrancePlayers;
    platform::Ref<platform::GameObject> joyStick;

    void Awake() override;
    void Start() override;

    void Play_EntranceAudios();
    void focusEnemyPlayer();
    void startGame();
    void DestroySelf();
    void startMatchButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    void showPortraits();
    void findWrestlers();
    void showWrestlers();
    bool started_ = false;
    bool handedOver_ = false;
};
