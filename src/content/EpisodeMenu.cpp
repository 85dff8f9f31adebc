// The episode menu (PrefabsContainer.EpisodeMenu): four episode entries side by side, each
// with its locked face (child 0, which keeps the open face's button inert while shown) and
// its open face (child 1, a button named with the episode number), and a rewarded-video
// badge; the back and more-games buttons below.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/EpisodeLocking.hpp"
#include "modes/EpisodeMenuListener.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/CanvasButton.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kEntry{380.0f, 520.0f};
const platform::Vector2 kWide{300.0f, 100.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

void buildEpisodeMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* menu = root.addComponent<EpisodeMenuListener>();
    label("Title", root.transform(), {0.0f, 360.0f}, {800.0f, 80.0f}, "Episodes");
    GameObject* episodes = node("Episodes", root.transform());
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i + 1);
        GameObject* entry = node("Episode" + number, episodes->transform(), {-630.0f + 420.0f * static_cast<float>(i), 20.0f});
        menu->episodesObjects[static_cast<std::size_t>(i)] = entry;

        GameObject* locked = button("Locked", entry->transform(), {}, kEntry, menu, "LockClicked");
        GameObject* open = node("Open", entry->transform());
        GameObject* choose = picture(number, open->transform(), {}, kEntry, "episode_" + number)->gameObject();
        choose->addComponent<platform::TapCollider>();
        auto* canvasButton = choose->addComponent<platform::CanvasButton>();
        canvasButton->onClick.add([menu, choose] { menu->openMapWidget(choose); }, menu);
        label("Label", choose->transform(), {0.0f, -200.0f}, kWide)->setText("Episode " + number);
        locked->addComponent<EpisodeLocking>()->mainButton = canvasButton;
        label("Label", locked->transform(), {0.0f, -200.0f}, kWide)->setText("Episode " + number);
        // A locked episode says so, in a lock's colour; its badge says a video opens it.
        locked->getComponent<platform::Sprite>()->setColor(kLockColour);
        label("State", locked->transform(), {0.0f, 20.0f}, kWide)->setText("Locked");

        GameObject* badge = picture("VideoBadge", entry->transform(), {140.0f, 220.0f}, {80.0f, 80.0f}, "icon_video")->gameObject();
        label("Label", badge->transform(), {}, {76.0f, 40.0f})->setText("Video");
        menu->RewardVideoIcons[static_cast<std::size_t>(i)] = badge;
    }
    captioned(button("BackButton", root.transform(), {-840.0f, -440.0f}, kIcon, menu, "Back"), "Back");
    captioned(button("MoreGamesButton", root.transform(), {840.0f, -440.0f}, kIcon, menu, "MoreGamesButtonClicked"),
              "More Games");
}

} // namespace

void registerEpisodeMenu() {
    addTemplate("PrefabsContainer/EpisodeMenu", "EpisodeMenu", buildEpisodeMenu);
}

} // namespace content
