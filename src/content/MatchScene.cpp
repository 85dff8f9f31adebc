// "Wrestling_Match": the ring (canvas, ropes, apron, centre), the sound-effect manager with its
// crowd loop, the crowd, the match driver on the object tagged "LevelManager" with the HUD
// root it shows and hides (MatchHud.cpp), the screen overlays, the briefcase set
// (MatchArena.cpp), the camera frame of the joystick, the ladder and the ring props, and the
// touch panel with its buttons and zones. The driver creates the fighters and benches (the
// "playerManager" template) when it wakes. The camera rig, the ring-entrance staging, the
// tutorial's cut-scene and the arena's dressing come from their own files.
#include <string>

#include "content/Content.hpp"
#include "match/LevelManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/ActionZone.hpp"
#include "wrestlers/player/ClickManager.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

constexpr float kRingHalf = 3.6f;

GameObject* solidBox(const std::string& name, platform::Transform* parent, const Vector3& position, const Vector3& size) {
    GameObject* g = GameObject::create(name, parent);
    g->transform()->setLocalPosition(position);
    g->addComponent<platform::BoxCollider>()->setSize(size);
    return g;
}

void buildRing() {
    GameObject* ring = GameObject::create("Ring");
    solidBox("Canvas", ring->transform(), {0.0f, -0.25f, 0.0f}, {2.0f * kRingHalf, 0.5f, 2.0f * kRingHalf});
    GameObject* centre = GameObject::create("RingCenter", ring->transform());
    centre->setTag("RingCenter");
    GameObject* ropes = GameObject::create("Ropes", ring->transform());
    ropes->setTag("wall");
    solidBox("RopesNorth", ropes->transform(), {0.0f, 1.0f, kRingHalf}, {2.0f * kRingHalf, 2.0f, 0.1f});
    solidBox("RopesSouth", ropes->transform(), {0.0f, 1.0f, -kRingHalf}, {2.0f * kRingHalf, 2.0f, 0.1f});
    solidBox("RopesEast", ropes->transform(), {kRingHalf, 1.0f, 0.0f}, {0.1f, 2.0f, 2.0f * kRingHalf});
    solidBox("RopesWest", ropes->transform(), {-kRingHalf, 1.0f, 0.0f}, {0.1f, 2.0f, 2.0f * kRingHalf});
    GameObject* apron = GameObject::create("Apron", ring->transform());
    solidBox("ApronFloor", apron->transform(), {0.0f, 0.35f, 0.0f}, {2.0f * kRingHalf + 1.6f, 0.1f, 2.0f * kRingHalf + 1.6f})
        ->getComponent<platform::BoxCollider>()
        ->setTrigger(true);

    GameObject* ladder = GameObject::create("Ladder", ring->transform());
    ladder->setTag("Stair");
    ladder->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});

    // Ring props: the first child names the kind ("Chair", "Table", "Stair" for the ladder).
    const char* kinds[] = {"Chair", "Table", "Stair"};
    for (int i = 0; i < 3; ++i) {
        GameObject* prop = GameObject::create(std::string("Prop_") + kinds[i], ring->transform());
        prop->setTag("PickUp");
        prop->transform()->setLocalPosition({-5.0f + 5.0f * static_cast<float>(i), 0.5f, -5.5f});
        prop->addComponent<platform::BoxCollider>()->setSize({0.8f, 1.0f, 0.8f});
        prop->addComponent<platform::Rigidbody>()->setKinematic(true);
        GameObject::create(kinds[i], prop->transform());
    }
}

GameObject* button(const std::string& name, platform::Transform* parent, const Vector2& at, const Vector2& size) {
    GameObject* g = GameObject::create(name, parent);
    g->transform()->setPosition({at.x, at.y, 0.0f});
    auto* sprite = g->addComponent<platform::Sprite>();
    sprite->setSize(size);
    sprite->setSpriteName(name);
    g->addComponent<platform::TapCollider>();
    return g;
}

void clickTo(GameObject& g, ActionSwipeListener& panel, const std::string& method) {
    g.addComponent<platform::Button>()->onClick.add(&panel, method);
}

void zoneTo(GameObject& g, ActionSwipeListener& panel, const std::string& pressed, const std::string& released) {
    auto* zone = g.addComponent<ActionZone>();
    zone->target = &panel;
    zone->pressed = pressed;
    zone->released = released;
}

void touchPanel() {
    GameObject* root = GameObject::create("UI Root");
    root->addComponent<platform::Panel>()->setDepth(10);
    GameObject* panelObject = GameObject::create("ActionSwipeListener", root->transform());
    auto* panel = panelObject->addComponent<ActionSwipeListener>();

    // The swipe-and-tap zones cover the two halves of the screen below the buttons.
    GameObject* swipes = GameObject::create("ActionSwipeButtons", panelObject->transform());
    zoneTo(*button("LeftZone", swipes->transform(), {480.0f, 540.0f}, {960.0f, 1080.0f}), *panel, "leftEndSwipePressed",
           "leftEndSwipeReleased");
    zoneTo(*button("RightZone", swipes->transform(), {1440.0f, 540.0f}, {960.0f, 1080.0f}), *panel, "rightEndSwipePressed",
           "rightEndSwipeReleased");
    panel->ActionSwipeButtons = swipes;

    GameObject* actions = GameObject::create("ActionButtons", panelObject->transform());
    clickTo(*button("PunchesButton", actions->transform(), {1500.0f, 140.0f}, {120.0f, 120.0f}), *panel, "PunchesButton");
    clickTo(*button("JabButton", actions->transform(), {1640.0f, 140.0f}, {120.0f, 120.0f}), *panel, "Button_Jab_Cross");
    clickTo(*button("UpperCutButton", actions->transform(), {1780.0f, 140.0f}, {120.0f, 120.0f}), *panel, "ButtonUpperCut_Left_Right");
    clickTo(*button("HookButton", actions->transform(), {1640.0f, 280.0f}, {120.0f, 120.0f}), *panel, "ButtonHook_Left_Right");
    clickTo(*button("DoublePunchButton", actions->transform(), {1780.0f, 280.0f}, {120.0f, 120.0f}), *panel, "Button_DoublePunch");
    zoneTo(*button("BlockButton", actions->transform(), {1500.0f, 280.0f}, {120.0f, 120.0f}), *panel, "blockPressed", "blockReleased");
    panel->ActionButtons = actions;

    GameObject* combo = button("ComboButton", panelObject->transform(), {1700.0f, 420.0f}, {150.0f, 150.0f});
    clickTo(*combo, *panel, "AttackCombo");
    panel->comboButton = combo;
    GameObject* pause = button("PauseButton", panelObject->transform(), {960.0f, 1020.0f}, {90.0f, 90.0f});
    clickTo(*pause, *panel, "pauseButtonClicked");
    panel->pauseButton = pause;
}

// An audio source of its own under the sound-effect manager, playing one clip.
platform::Ref<platform::AudioSource> ownSource(const std::string& name, platform::Transform* parent, const char* clip, bool loop) {
    auto* source = GameObject::create(name, parent)->addComponent<platform::AudioSource>();
    source->clip = platform::Resources::load<platform::AudioClip>(clip);
    source->loop = loop;
    return source;
}

// The sound-effect manager: the one-shots on its own source, the crowd loop, the cheering and
// the heartbeat on sources of their own.
void soundEffects() {
    GameObject* sound = GameObject::create("SoundEffectManager");
    sound->setTag("SoundEffectManager");
    sound->addComponent<platform::AudioSource>();
    auto* effects = sound->addComponent<SoundEffectManager>();
    effects->crowdSoundBG = ownSource("CrowdSoundBG", sound->transform(), "Sounds/CrowdLoop", true);
    effects->crowdCheeringVictory = ownSource("CrowdCheeringVictory", sound->transform(), "Sounds/CrowdCheering", false);
    effects->heartBeatSound = ownSource("HeartBeatSound", sound->transform(), "Sounds/HeartBeat", true);
    effects->bellSoundClip = platform::Resources::load<platform::AudioClip>("Sounds/Bell");
    effects->attackSound = platform::Resources::load<platform::AudioClip>("Sounds/Punch");
    effects->weaponAttackSound = platform::Resources::load<platform::AudioClip>("Sounds/WeaponHit");
    effects->pinSound = platform::Resources::load<platform::AudioClip>("Sounds/Pin");
    for (const char* cry : {"Sounds/DeathCry1", "Sounds/DeathCry2", "Sounds/DeathCry3"}) {
        effects->deathSoundClip.push_back(platform::Resources::load<platform::AudioClip>(cry));
    }
}

void buildMatchScene() {
    buildRing();
    GameObject* camera = GameObject::create("CameraObject");
    camera->setTag("CameraObject");
    GameObject::create("ClickManager")->addComponent<ClickManager>();
    soundEffects();

    GameObject* hud = buildMatchHud();
    buildMatchOverlays();
    buildCrowd();
    GameObject* driverObject = GameObject::create("LevelManager");
    driverObject->setTag("LevelManager");
    driverObject->addComponent<platform::AudioSource>();
    auto* driver = driverObject->addComponent<LevelManager>();
    driver->HUD = hud;
    driver->BriefcaseGroup = buildBriefcaseGroup();
    driver->BellAudio = platform::Resources::load<platform::AudioClip>("Sounds/Bell");
    driver->PeopleAudio = platform::Resources::load<platform::AudioClip>("Sounds/Crowd");
    driver->ApplauseAudio = platform::Resources::load<platform::AudioClip>("Sounds/Applause");

    touchPanel();
    buildCameraRig();
    buildEntranceStaging();
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) buildTutorialCutScene();
    buildArenaDressing();
}

} // namespace

void registerMatchScene() {
    platform::Resources::add<platform::AudioClip>("Sounds/Bell", platform::makeAudioClip("Bell", 2.0f));
    platform::Resources::add<platform::AudioClip>("Sounds/Crowd", platform::makeAudioClip("Crowd", 30.0f));
    platform::Resources::add<platform::AudioClip>("Sounds/Applause", platform::makeAudioClip("Applause", 6.0f));
    platform::Resources::add<platform::AudioClip>("Sounds/CrowdLoop", platform::makeAudioClip("CrowdLoop", 45.0f));
    platform::Resources::add<platform::AudioClip>("Sounds/CrowdCheering", platform::makeAudioClip("CrowdCheering", 8.0f));
    platform::Resources::add<platform::AudioClip>("Sounds/HeartBeat", platform::makeAudioClip("HeartBeat", 1.2f));
    platform::Resources::add<platform::AudioClip>("Sounds/Punch", platform::makeAudioClip("Punch", 0.4f));
    platform::Resources::add<platform::AudioClip>("Sounds/WeaponHit", platform::makeAudioClip("WeaponHit", 0.7f));
    platform::Resources::add<platform::AudioClip>("Sounds/Pin", platform::makeAudioClip("Pin", 0.9f));
    platform::Resources::add<platform::AudioClip>("Sounds/DeathCry1", platform::makeAudioClip("DeathCry1", 1.6f));
    platform::Resources::add<platform::AudioClip>("Sounds/DeathCry2", platform::makeAudioClip("DeathCry2", 1.4f));
    platform::Resources::add<platform::AudioClip>("Sounds/DeathCry3", platform::makeAudioClip("DeathCry3", 1.8f));
    platform::SceneManager::registerScene(kMatchScene, kMatchSceneIndex, buildMatchScene);
}

} // namespace content
