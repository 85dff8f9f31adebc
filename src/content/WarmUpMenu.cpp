// The warm-up screen (PrefabsContainer.WarmUpPlayersMenuPrefab): both teams' side panels with
// name, flag and portraits, the fight caption, the skip button and the entrance tunes.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Image.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kWarmUpDepth = 15; // over the touch panel
// These paths are both the keys registerWarmUpMenu adds the clips under and the keys
// buildWarmUpMenu loads them by, so the two cannot drift apart. The load loop follows the array's
// length, but registration names indices 0 to 2 by hand: a further path also needs its own add
// call.
constexpr const char* kTunes[] = {"Sounds/Entrance1", "Sounds/Entrance2", "Sounds/Entrance3"};
const platform::Vector2 kPortrait{180.0f, 180.0f};

// One side panel: name, flag and one portrait per slot (each with its canvas twin).
GameObject* sidePanel(const std::string& name, platform::Transform* parent, float x, platform::Ref<platform::Label>& caption,
                      platform::Ref<platform::Text>& canvasCaption, platform::Ref<platform::Sprite>& flag,
                      std::vector<platform::Ref<platform::Sprite>>& portraits, std::vector<platform::Ref<platform::Image>>& pictures) {
    // The panel is returned, while its widgets go out through the reference parameters. Child
    // positions are relative to this node, so x alone moves a whole side and both teams share one
    // layout.
    GameObject* panel = node(name, parent, {x, 0.0f});
    caption = label("Name", panel->transform(), {0.0f, 300.0f}, {420.0f, 70.0f});
    canvasCaption = canvasTwin(text("_Name", panel->transform(), {0.0f, 300.0f}, {420.0f, 70.0f}));
    flag = picture("Flag", panel->transform(), {0.0f, 200.0f}, {120.0f, 80.0f}, "");
    for (int s = 0; s < 2; ++s) {
        // Slot 0 sits at -10 and slot 1 at -210; with portraits 180 high, the step of 200 leaves a
        // gap of 20.
        const float y = -10.0f - 200.0f * static_cast<float>(s);
        // Sprite and canvas image are appended in the same pass, so one index means the same slot
        // in both lists.
        portraits.emplace_back(picture("Avatar" + std::to_string(s), panel->transform(), {0.0f, y}, kPortrait, ""));
        auto* image = node("_Avatar" + std::to_string(s), panel->transform(), {0.0f, y})->addComponent<platform::Image>();
        image->setSize(kPortrait);
        pictures.emplace_back(canvasTwin(image));
    }
    return panel;
}

void buildWarmUpMenu(GameObject& root) {
    rootPanel(root, kWarmUpDepth);
    root.addComponent<platform::AudioSource>();
    // The component has to exist before the side panels are built, because sidePanel writes
    // straight into its fields.
    auto* screen = root.addComponent<WarmUpPlayersMenuManager>();
    screen->OwnPlayerContainer = sidePanel("OwnPlayerContainer", root.transform(), -640.0f, screen->OwnPlayerName, screen->_OwnPlayerName,
                                           screen->OwnPlayerFlag, screen->playerAvatars, screen->_playerAvatar);
    screen->OpponentContainer = sidePanel("OpponentContainer", root.transform(), 640.0f, screen->OpponentName, screen->_OpponentName,
                                          screen->OpponentFlag, screen->enemyAvatars, screen->_enemyAvatar);
    screen->fightLabel = label("FightLabel", root.transform(), {0.0f, 120.0f}, {600.0f, 160.0f}, "FIGHT")->gameObject();
    // The skip button at the bottom, between the joystick and the attack buttons.
    screen->startButton = captioned(button("StartButton", root.transform(), {0.0f, -440.0f}, {240.0f, 90.0f}, screen, "startMatchButtonClicked"), "Start");
    for (const char* tune : kTunes) screen->entranceClips.push_back(platform::Resources::load<platform::AudioClip>(tune));
    // The bound is inclusive, so this adds one name more than kWrestlerTemplates: a count of 4
    // would give avatar_0 to avatar_4.
    for (int n = 0; n <= kWrestlerTemplates; ++n) screen->avatars.push_back("avatar_" + std::to_string(n));
}

} // namespace

void registerWarmUpMenu() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    // The clips are added ahead of the template, so they are already registered whenever
    // buildWarmUpMenu runs and loads them by path.
    platform::Resources::add<platform::AudioClip>(kTunes[0],
                                                  platform::makeAudioClip("Entrance1", 40.0f, Sound::EntranceMusic));
    platform::Resources::add<platform::AudioClip>(kTunes[1],
                                                  platform::makeAudioClip("Entrance2", 42.0f, Sound::EntranceMusic));
    platform::Resources::add<platform::AudioClip>(kTunes[2],
                                                  platform::makeAudioClip("Entrance3", 38.0f, Sound::EntranceMusic));
    addTemplate("PrefabsContainer/WarmUpPlayersMenuPrefab", "WarmUpPlayersMenuPrefab", buildWarmUpMenu);
}

} // namespace content
