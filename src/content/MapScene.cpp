// "MapScene": the level map that the line-up screen's back button loads inside a match. The
// scrolling level map (a platform view: level buttons, stars, the walking character) with
// its listener MapMenuListner, the wrestler-progress loader LevelsOfPlayer, the rewarded
// video object WatchVideo, and the back and more-games buttons.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/LevelsOfPlayer.hpp"
#include "modes/MapMenuListner.hpp"
#include "modes/WatchVideo.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/levelmap/LevelMapView.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kIcon{110.0f, 110.0f};

void buildMapScene() {
    GameObject* ui = GameObject::create("UI Root");
    ui->setTag("UI");
    rootPanel(*ui, 0);
    GameObject* mapObject = node("LevelsMap", ui->transform());
    auto* map = mapObject->addComponent<platform::LevelMapView>();
    map->levelCount = 10;
    auto* listener = mapObject->addComponent<MapMenuListner>();
    mapObject->addComponent<LevelsOfPlayer>();
    captioned(button("BackButton", ui->transform(), {-840.0f, -440.0f}, kIcon, listener, "Back"), "Back");
    captioned(button("MoreGamesButton", ui->transform(), {840.0f, -440.0f}, kIcon, listener, "MoreGamesButtonClicked"),
              "More Games");
    GameObject* video = picture("WatchVideo", ui->transform(), {700.0f, 380.0f}, {160.0f, 110.0f}, "btn_watch_video")->gameObject();
    video->addComponent<platform::TapCollider>();
    video->addComponent<WatchVideo>();
    captioned(video, "Watch Video");
}

} // namespace

void registerMapScene() { platform::SceneManager::registerScene(kMapScene, kMapSceneIndex, buildMapScene); }

} // namespace content
