// The wrestler models ("PrefabsContainer/Wrestlers/0" ...) and the fighter container
// "PrefabsContainer/playerManager" that the match driver creates: the human fighter with its
// reach trigger and tag zone, the opponent fighter and both benches with their apron
// managers and positioners, each spawner building its models from the stored keys when it
// wakes.
#include <string>

#include "content/Content.hpp"
#include "match/EnemyInstantiationScript.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "match/SecondaryEnemyInstantiationScript.hpp"
#include "match/PlayerSubstituteManager.hpp"
#include "match/SecondaryPlayerInstantiationScript.hpp"
#include "match/SubstituteEnemyManager.hpp"
#include "match/SubstitutePlayerManager.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Avatar.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "wrestlers/SpecialComboScript.hpp"
#include "wrestlers/WrestlerBehaviours.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/PlayerAnimationControllerScript.hpp"
#include "wrestlers/player/RaycasterScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"
#include "wrestlers/player/playerStatus.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr const char* kController = "Wrestler_AnimatorController";
constexpr const char* kRootBone = "mixamorig:Hips";
constexpr const char* kDodgeClip = "Sounds/AttackDodged";

// One wrestler model: its own animator on the wrestler's skeleton (hips, spine, right hand:
// the spawners hang the camera focus point and the weapon grip on it).
void buildWrestlerModel(GameObject& root, int number) {
    auto* animator = root.addComponent<platform::Animator>();
    animator->loadController(kController);
    animator->setAvatar(platform::Avatar::create("Wrestler_" + std::to_string(number), kRootBone));
    GameObject* hips = GameObject::create(kRootBone, root.transform());
    hips->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject* spine = GameObject::create("mixamorig:Spine", hips->transform());
    spine->transform()->setLocalPosition({0.0f, 0.2f, 0.0f});
    GameObject* hand = GameObject::create("mixamorig:RightHand", spine->transform());
    hand->transform()->setLocalPosition({0.3f, -0.3f, 0.3f});
}

// The wrestler object that moves in the ring: a character controller upright on the canvas,
// the one animator that drives whichever model is in the ring and the combo effects. In the
// ring a model's own animator is off (the wrestler's animator takes its avatar), so the clips
// that animate the model are played here and their events ("punchEffects", "soundEffects",
// "WeaponHit") are delivered to this object: the combo effects sit beside that animator.
platform::Animator* fighterBody(GameObject& fighter) {
    auto* capsule = fighter.addComponent<platform::CharacterController>();
    capsule->setHeight(1.9f);
    capsule->setRadius(0.35f);
    capsule->setCenter({0.0f, 0.95f, 0.0f});
    auto* animator = fighter.addComponent<platform::Animator>();
    animator->loadController(kController);
    fighter.addComponent<platform::AudioSource>();
    fighter.addComponent<SpecialComboScript>();
    return animator;
}

void buildPlayerManager(GameObject& root) {
    // The human fighter: the spawner first, so that its models exist when the wrestler's own
    // components wake and bind the one in the ring.
    GameObject* human = GameObject::create("Player", root.transform());
    human->setTag("MyPlayer");
    human->transform()->setLocalPosition({0.0f, 0.08f, -1.5f});
    auto* spawner = human->addComponent<PlayerInstantiationScript>();
    spawner->myPlayers_Transfrom = {{}, {}};
    human->addComponent<SecondaryPlayerInstantiationScript>(); // the older partner field
    fighterBody(*human);
    auto* guard = human->addComponent<platform::Animation>();
    guard->loadClips("Wrestler_Guard");
    auto* status = human->addComponent<playerStatus>();
    auto* animation = human->addComponent<playerAnimation>();
    animation->attackDodged = platform::Resources::load<platform::AudioClip>(kDodgeClip);
    human->addComponent<playerMovement>();
    auto* combat = human->addComponent<playerCombat>();
    combat->attackRatio = 0.3f;
    human->addComponent<RaycasterScript>();
    human->addComponent<PlayerAnimationControllerScript>();
    // The reach trigger with the ring-weapon controller: a trigger inside the wrestler on a
    // kinematic body that follows him (a body needs a solid part to meet anything: a small
    // sphere inside the wrestler's own capsule).
    GameObject* reach = GameObject::create("PlayerCollider", human->transform());
    reach->setTag("PlayerCollider");
    reach->transform()->setLocalPosition({0.0f, 0.0f, 0.45f});
    auto* reachBox = reach->addComponent<platform::BoxCollider>();
    reachBox->setSize({1.0f, 1.2f, 1.2f});
    reachBox->setCenter({0.0f, 1.1f, 0.0f});
    reachBox->setTrigger(true);
    reach->addComponent<platform::Rigidbody>()->setKinematic(true);
    reach->addComponent<platform::SphereCollider>()->setRadius(0.05f);
    reach->addComponent<ChairController>();
    // The tag zone is the wrestler's own capsule: it meets the bench models' triggers.
    human->addComponent<PlayerSubstituteManager>();
    GameObject* container = GameObject::create("PlayerContainer", root.transform());
    container->transform()->setLocalPosition({0.0f, -20.0f, 0.0f});
    animation->playerContainer = container;

    // The opponent fighter: its own components come with the opponent.
    GameObject* opponent = GameObject::create("PlayerEnemyIA", root.transform());
    opponent->setTag("OponentTeam");
    opponent->transform()->setLocalPosition({0.0f, 0.08f, 1.5f});
    opponent->transform()->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* enemies = opponent->addComponent<EnemyInstantiationScript>();
    enemies->enemiesTransforms = {{}, {}};
    opponent->addComponent<SecondaryEnemyInstantiationScript>(); // the older partner field
    fighterBody(*opponent);
    opponentFighterParts()(*opponent);
    status->enemy = opponent;

    // The benches on the apron: one model per team member, the one in the ring hidden; each
    // bench manager with its positioner (beside the fighters, in their frame) and the poses
    // of its two apron slots.
    GameObject* playerBench = GameObject::create("SubstitutePlayers", root.transform());
    playerBench->setTag("SubstitutePlayer");
    playerBench->transform()->setLocalPosition({-4.4f, 0.6f, -4.4f});
    auto* benchSpawner = playerBench->addComponent<PlayerInstantiationScript>();
    benchSpawner->myPlayers_Transfrom = {{{0.0f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                         {{0.0f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
    // The apron where the partner waits: the trigger that the wrestler's tag zone meets
    // (a child of the bench, as the partner's model is).
    GameObject* apron = GameObject::create("ApronTrigger", playerBench->transform());
    auto* apronBox = apron->addComponent<platform::BoxCollider>();
    apronBox->setSize({3.2f, 1.9f, 3.2f});
    apronBox->setCenter({0.0f, 0.95f, 0.0f});
    apronBox->setTrigger(true);
    apron->transform()->setLocalEulerAngles({0.0f, 45.0f, 0.0f});
    auto* playerApron = playerBench->addComponent<SubstitutePlayerManager>();
    playerApron->subPositioner = GameObject::create("PlayerSubPositioner", root.transform());
    playerApron->substitutePositions = {{{-3.0f, 0.08f, -3.0f}, {0.0f, 225.0f, 0.0f}, {-2.5f, 0.08f, -2.5f}},
                                        {{-3.0f, 0.08f, -1.8f}, {0.0f, 270.0f, 0.0f}, {-2.5f, 0.08f, -1.8f}}};

    GameObject* enemyBench = GameObject::create("SecondaryEnemy", root.transform());
    enemyBench->setTag("SubstituteEnemy");
    enemyBench->transform()->setLocalPosition({4.4f, 0.6f, 4.4f});
    auto* enemyBenchSpawner = enemyBench->addComponent<EnemyInstantiationScript>();
    enemyBenchSpawner->enemiesTransforms = {{{0.0f, 0.0f, 0.0f}, {0.0f, 225.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                            {{0.0f, 0.0f, 0.0f}, {0.0f, 225.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
    auto* enemyApron = enemyBench->addComponent<SubstituteEnemyManager>();
    enemyApron->enemySubPositioner = GameObject::create("EnemySubPositioner", root.transform());
    enemyApron->substitutePositions = {{{3.0f, 0.08f, 3.0f}, {0.0f, 45.0f, 0.0f}, {2.5f, 0.08f, 2.5f}},
                                       {{3.0f, 0.08f, 1.8f}, {0.0f, 90.0f, 0.0f}, {2.5f, 0.08f, 1.8f}}};
}

} // namespace

std::function<void(platform::GameObject&)>& opponentFighterParts() {
    static std::function<void(platform::GameObject&)> parts = [](platform::GameObject&) {};
    return parts;
}

void registerWrestlerTemplates() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    registerWrestlerBehaviours();
    platform::Resources::add<platform::AudioClip>(kDodgeClip,
                                                  platform::makeAudioClip("AttackDodged", 0.4f, Sound::Whoosh));
    for (int i = 0; i < kWrestlerTemplates; ++i) {
        const std::string name = "Wrestler_" + std::to_string(i + 1);
        addTemplate("PrefabsContainer/Wrestlers/" + std::to_string(i), name,
                    [i](GameObject& root) { buildWrestlerModel(root, i + 1); });
    }
    addTemplate("PrefabsContainer/playerManager", "playerManager", buildPlayerManager);
}

} // namespace content
