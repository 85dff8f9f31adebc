// "Wrestling_Match": the collision layers of the match, the ring (canvas, ropes, apron,
// centre, the end-of-match ladder), the ring props in their container, the sound-effect
// manager with its crowd loop, the crowd, the match driver on the object tagged
// "LevelManager" with the HUD root it shows and hides (MatchHud.cpp), the screen overlays,
// the briefcase set (MatchArena.cpp), the camera frame of the joystick, and the touch panel
// with its buttons, tag button and zones.
// The driver creates the fighters and benches (the "playerManager" template) when it wakes.
// The camera rig, the ring-entrance staging, the tutorial's cut-scene and the arena's
// dressing come from their own files.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/IgnoreCollision.hpp"
#include "match/LevelManager.hpp"
#include "match/PickItemManager.hpp"
#include "match/PickupItemsContainer.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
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

    // The end-of-match ladder of the briefcase finale, hidden until a wrestler sets it up: it
    // stands at the ring centre, under the briefcase, where the opponent also puts it up. Its
    // spot for the human side is in the briefcase set (MatchArena.cpp).
    GameObject* ladder = GameObject::create("Ladder", ring->transform());
    ladder->setTag("Stair");
    auto* ladderBox = ladder->addComponent<platform::BoxCollider>();
    ladderBox->setSize({0.5f, 3.0f, 0.2f});
    ladderBox->setCenter({0.0f, 1.5f, 0.0f});
}

// The ring props inside the ropes, each with its body, box and prop component; the first child
// names the kind ("Chair", "Table", "Stair" for the ladder). Their container decides which of
// them the level allows.
void ringProps() {
    GameObject* holder = GameObject::create("PickupItemsContainer");
    auto* container = holder->addComponent<PickupItemsContainer>();
    struct Kind {
        const char* name;
        Vector3 at;
        Vector3 size;
        float mass;
    };
    const Kind kinds[] = {
        {"Chair", {-2.6f, 0.5f, -2.9f}, {0.8f, 1.0f, 0.8f}, 40.0f},
        {"Table", {2.6f, 0.5f, -2.9f}, {1.6f, 0.8f, 0.9f}, 50.0f},
        {"Stair", {0.0f, 0.5f, 3.0f}, {0.6f, 1.0f, 1.4f}, 40.0f},
    };
    for (const Kind& k : kinds) {
        GameObject* prop = GameObject::create(std::string("Prop_") + k.name, holder->transform());
        prop->setTag("PickUp");
        prop->transform()->setLocalPosition(k.at);
        prop->addComponent<platform::BoxCollider>()->setSize(k.size);
        auto* body = prop->addComponent<platform::Rigidbody>();
        body->setMass(k.mass);
        body->setDrag(1.0f);
        // Lying still until a wrestler takes or throws it.
        body->setKinematic(true);
        prop->addComponent<PickItemManager>();
        GameObject::create(k.name, prop->transform());
        if (std::string(k.name) == "Chair") container->chair = prop;
        if (std::string(k.name) == "Table") container->table = prop;
        if (std::string(k.name) == "Stair") container->ladder = prop;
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
    root->setTag("UI"); // the screens' root, as in the other scenes: the ad moments are reported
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
    clickTo(*menu::captioned(button("PunchesButton", actions->transform(), {1500.0f, 140.0f}, {120.0f, 120.0f}),
                             "Punches"), *panel, "PunchesButton");
    clickTo(*menu::captioned(button("JabButton", actions->transform(), {1640.0f, 140.0f}, {120.0f, 120.0f}),
                             "Jab"), *panel, "Button_Jab_Cross");
    clickTo(*menu::captioned(button("UpperCutButton", actions->transform(), {1780.0f, 140.0f}, {120.0f, 120.0f}),
                             "Uppercut"), *panel, "ButtonUpperCut_Left_Right");
    clickTo(*menu::captioned(button("HookButton", actions->transform(), {1640.0f, 280.0f}, {120.0f, 120.0f}),
                             "Hook"), *panel, "ButtonHook_Left_Right");
    clickTo(*menu::captioned(button("DoublePunchButton", actions->transform(), {1780.0f, 280.0f}, {120.0f, 120.0f}),
                             "Double Punch"), *panel, "Button_DoublePunch");
    zoneTo(*menu::captioned(button("BlockButton", actions->transform(), {1500.0f, 280.0f}, {120.0f, 120.0f}),
                            "Block"), *panel, "blockPressed", "blockReleased");
    panel->ActionButtons = actions;

    GameObject* combo = button("ComboButton", panelObject->transform(), {kComboButtonAt.x, kComboButtonAt.y}, {150.0f, 150.0f});
    clickTo(*combo, *panel, "AttackCombo");
    menu::captioned(combo, "Combo");
    panel->comboButton = combo;
    // The tag button: named after the team index it brings in; its life bar (child 0), the
    // partner's face (child 1) and the ready mark shown while it is enabled (child 2).
    GameObject* subs = GameObject::create("SubstituteButtons", panelObject->transform());
    GameObject* tag = button("2", subs->transform(), {85.0f, 860.0f}, {130.0f, 130.0f});
    tag->getComponent<platform::Sprite>()->setSpriteName("tag_button");
    tag->addComponent<platform::Button>()->onClick.add(panel, "Substitute", platform::Ref<GameObject>(tag));
    auto* bar = GameObject::create("LifeBar", tag->transform())->addComponent<platform::Sprite>();
    bar->setSize({120.0f, 14.0f});
    bar->setSpriteName("tag_life");
    bar->gameObject()->transform()->setLocalPosition({0.0f, -75.0f, 0.0f});
    auto* face = GameObject::create("Face", tag->transform())->addComponent<platform::Sprite>();
    face->setSize({100.0f, 100.0f});
    GameObject::create("Ready", tag->transform())->addComponent<platform::Sprite>()->setSpriteName("tag_ready");
    menu::captioned(tag, "Tag");
    panel->substituteButton = subs;
    panel->subAvatar = {{}, face};
    panel->subProgress = {{}, bar};

    GameObject* pause = button("PauseButton", panelObject->transform(), {kPauseButtonAt.x, kPauseButtonAt.y},
                               {kPauseButtonSide, kPauseButtonSide});
    clickTo(*pause, *panel, "pauseButtonClicked");
    menu::captioned(pause, "Pause");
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

// Which collision layers of the match meet. The opponent walking to the ring weapon it chose
// (layer 13) passes through the props, which lie on a layer of their own for that walk (16):
// another prop lying in its way, or pinned against the chosen one, would otherwise hold the
// walk up for good, and with it the whole fight (the opponent fights again only once it holds
// its weapon).
void collisionLayers() { platform::Physics::ignoreLayerCollision(13, 16); }

void buildMatchScene() {
    collisionLayers();
    buildRing();
    buildMatchEnvironment();
    GameObject* camera = GameObject::create("CameraObject");
    camera->setTag("CameraObject");
    GameObject::create("ClickManager")->addComponent<ClickManager>();
    soundEffects();
    ringProps();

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
    // The fighters pass through the ring's ladder once it stands in the briefcase finale: the
    // climber leans into it, and the other wrestler may lie or stand beside it.
    if (GameObject* ladder = GameObject::findWithTag("Stair")) {
        ladder->addComponent<IgnoreCollision>()->player = {driver->player, driver->enemy};
    }

    touchPanel();
    buildCameraRig();
    buildEntranceStaging();
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) buildTutorialCutScene();
    buildArenaDressing();
}

} // namespace

void registerMatchScene() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    const struct {
        const char* name;
        float length;
        Sound sound;
    } clips[] = {
        {"Bell", 2.0f, Sound::Bell},           {"Crowd", 30.0f, Sound::Crowd},
        {"Applause", 6.0f, Sound::Cheer},      {"CrowdLoop", 45.0f, Sound::Crowd},
        {"CrowdCheering", 8.0f, Sound::Cheer}, {"HeartBeat", 1.2f, Sound::Heartbeat},
        {"Punch", 0.4f, Sound::Hit},           {"WeaponHit", 0.7f, Sound::WeaponHit},
        {"Pin", 0.9f, Sound::MatSlap},         {"DeathCry1", 1.6f, Sound::Cry},
        {"DeathCry2", 1.4f, Sound::Cry},       {"DeathCry3", 1.8f, Sound::Cry},
    };
    for (const auto& clip : clips) {
        platform::Resources::add<platform::AudioClip>(std::string("Sounds/") + clip.name,
                                                      platform::makeAudioClip(clip.name, clip.length, clip.sound));
    }
    platform::SceneManager::registerScene(kMatchScene, kMatchSceneIndex, buildMatchScene);
}

} // namespace content
