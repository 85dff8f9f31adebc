#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/animation/Avatar.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

// The versus screen, the last screen of the menu scene before a match
// (PrefabsContainer.VersusMenuPrefab, also "SubMenus/VersusMenu3d"): it fixes the opponents
// (the "SelectedEnemy_" keys) and their strength, defence, stamina and quickness for the
// mode and career level, shows them as turning 3D models beside the player's own, and hands
// over to the match on its start button or back to the mode's screen on its back button.
class SelectEnemyPlayerScript : public platform::Behaviour {
public:
    struct CustomTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };

    static bool resetDailyChallenge;                  // the daily challenge is offered again
    static platform::Ref<SelectEnemyPlayerScript> Share; // the latest versus screen
    static void resetStatics();

    // Template values.
    std::vector<CustomTransform> enemiesTransforms;
    std::vector<platform::Ref<platform::GameObject>> Enemies;
    platform::Ref<platform::Label> team1Name;
    platform::Ref<platform::Text> _team1Name;
    platform::Ref<platform::Label> team2Name;
    platform::Ref<platform::Text> _team2Name;
    platform::AvatarRef oldAvatar; // not used
    platform::Ref<platform::Sprite> team1Flag;
    platform::Ref<platform::Sprite> team2Flag;
    platform::Ref<platform::Label> RankLabel;
    platform::Ref<platform::Label> RankText;
    platform::Ref<platform::Slider> staminaSlider, powerSlider, defenseSlider, quicknessSlider, strengthSlider;
    platform::Ref<platform::Image> _strengthSlider;
    platform::Ref<platform::Label> staminaVal, powerVal, defenseVal, quicknessVal, strengthVal;
    int randonmAnimationCount = 0;
    int playerPrice = 0;
    platform::Ref<platform::GameObject> PlayerChangeButtons;
    int MapNoPlayer = 0;
    std::vector<int> enemyPlayerNumber;

    // State.
    platform::Ref<platform::GameObject> myPlayer;
    platform::Ref<platform::GameObject> opponentPlayer;
    platform::Ref<platform::GameObject> parentBox;
    platform::Vector3 player{0.0f};
    platform::Vector3 aiPlayer{0.0f};
    int playerNum = 8;
    int subPlayerNum = 2;
    platform::Ref<platform::GameObject> enemy;
    bool enemyinstantiated = false;
    std::vector<int> selectedEnemies;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetEnemiesFromCustomArray();
    void InstantiateMyEnemies(const CustomTransform& slot, int wrestler);
    void setupEnemy(int OpponentNumber);
    void playerEffects();
    void startMatchButtonClicked();
    void backButtonClicked();
    void buyButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void randomPrimaryEnemy();
    void randomSecondaryEnemy();
    void checkTweening();
    void SetupValues();
    void transformPlayers();
    void updateEnemyPrice();
    void updateLanguage() {}
    // Copies an animator onto another object by its public values (no caller): the screen's
    // own animator goes, and the destination gets a new animator with the given one's
    // controller, avatar, speed, update mode and root-motion switch, which it returns. The
    // screen's models and their holders share their controllers through their animators, the
    // one kind of component it has a use to copy.
    platform::Animator* CopyComponent(const platform::Animator& original, platform::GameObject& destination);

    const platform::MethodTable& methods() const override;

private:
    bool onMapLevel() const;
    std::string opponentName() const;
};
