// The win-rate screen ("Menus/PlayerAchievementsMenu"): matches played and won, the win
// rate, the bar with its percentage, the tick it plays while it grows, help and back.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/PlayerAchievementsMenu.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/ProgressBar.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr const char* kTickClip = "Sounds/ProgressTick";
const platform::Vector2 kLine{300.0f, 60.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

void buildAchievementsMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    root.addComponent<platform::AudioSource>();
    auto* screen = root.addComponent<PlayerAchievementsMenu>();
    screen->progressIncreaseSound = platform::Resources::load<platform::AudioClip>(kTickClip);
    platform::Transform* t = root.transform();
    label("Title", t, {0.0f, 380.0f}, {600.0f, 80.0f}, "PROGRESS");
    label("PlayedTitle", t, {-200.0f, 200.0f}, kLine, "Matches Played");
    screen->totalMatchesPlayedLabel = label("Played", t, {200.0f, 200.0f}, kLine);
    label("WonTitle", t, {-200.0f, 110.0f}, kLine, "Matches Won");
    screen->totalMatchesWonLabel = label("Won", t, {200.0f, 110.0f}, kLine);
    label("RateTitle", t, {-200.0f, 20.0f}, kLine, "Win Rate");
    screen->winRateLabel = label("WinRate", t, {200.0f, 20.0f}, kLine, "");
    screen->winRateLabel->setText("--");
    // The win rate again as a bar that fills up to it, over its dark track, its figure under it.
    platform::ProgressBar* progress = menu::bar("Progress", t, {0.0f, -120.0f}, {800.0f, 40.0f}, 0.0f);
    screen->progressSlider = progress;
    screen->percentageSliderLabel = label("Percentage", progress->transform(), {0.0f, -60.0f}, kLine);
    screen->percentageSliderLabel->setText("--");
    captioned(button("HelpButton", t, {840.0f, 350.0f}, kIcon, screen, "progressBarHelpButton"), "Help");
    captioned(button("BackButton", t, {-840.0f, 350.0f}, kIcon, screen, "backButtonClicked"), "Back");
}

} // namespace

void registerAchievementsMenu() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    platform::Resources::add<platform::AudioClip>(kTickClip,
                                                  platform::makeAudioClip("ProgressTick", 0.05f, Sound::Tick));
    addTemplate("Menus/PlayerAchievementsMenu", "PlayerAchievementsMenu", buildAchievementsMenu);
}

} // namespace content
