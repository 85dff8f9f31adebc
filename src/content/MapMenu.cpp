// The episode map (PrefabsContainer.mapMenu): ten level buttons on a horizontal scroll, each
// with its portrait frame (child 0, two portraits) and its lock (child 1); the props badge,
// the pointer, the slider with its intro animation, and the back and channel buttons.
// MapManager shows the levels, CanvasManager starts them.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/CanvasManager.hpp"
#include "modes/MapManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

// Ten buttons span 9 * 170 + 150 = 1680 units, which fits the 1800-wide content. An eleventh would
// need 1850, so the content has to be widened along with this count.
constexpr int kLevels = 10;
constexpr float kLevelSpacing = 170.0f;
const platform::Vector2 kLevelSize{150.0f, 150.0f};
const platform::Vector2 kPortrait{64.0f, 64.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

// Two components share the root: CanvasManager receives the level taps and the back button, while
// MapManager gets the level list, scroll view, badge, pointer and channel button.
void buildMapMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* map = root.addComponent<MapManager>();
    auto* levels = root.addComponent<CanvasManager>();

    GameObject* slider = picture("Slider", root.transform(), {0.0f, 360.0f}, {900.0f, 90.0f}, "map_slider")->gameObject();
    slider->addComponent<platform::Animator>()->loadController("MapSlider_AnimatorController");
    levels->slider = slider;

    GameObject* scroll = picture("Scroll", root.transform(), {0.0f, 0.0f}, {1600.0f, 600.0f}, "map_view")->gameObject();
    auto* view = scroll->addComponent<platform::ScrollRect>();
    view->vertical = false;
    // The content is 200 units wider than the 1600-wide view around it, and that difference is the
    // distance there is to scroll.
    GameObject* content = picture("Content", scroll->transform(), {}, {1800.0f, 600.0f}, "map_path")->gameObject();
    view->content = content->transform();
    map->scrolRect = view;
    map->ScrolValue = 1.0f;

    // Centres the row on the content: the first button is at -170 * 9 / 2 = -765 and the tenth at
    // +765.
    const float first = -kLevelSpacing * static_cast<float>(kLevels - 1) / 2.0f;
    for (int n = 1; n <= kLevels; ++n) {
        const float x = first + kLevelSpacing * static_cast<float>(n - 1);
        // Odd levels sit low and even ones high, giving a zigzag path.
        const float y = (n % 2 == 0) ? 90.0f : -90.0f;
        GameObject* level = picture("Level_" + std::to_string(n), content->transform(), {x, y}, kLevelSize, "map_level")->gameObject();
        level->addComponent<platform::TapCollider>();
        level->addComponent<platform::Button>()->onClick.add(levels, "OpenLevel", n);
        // Creation order fixes the child indexes, so anything new on a level button has to be
        // added after the lock.
        GameObject* mask = node("Portraits", level->transform());
        // Both portraits start on the same sprite, as placeholders until the real pair is set.
        picture("Portrait_0", mask->transform(), {-36.0f, 0.0f}, kPortrait, "w_0");
        picture("Portrait_1", mask->transform(), {36.0f, 0.0f}, kPortrait, "w_0");
        picture("Lock", level->transform(), {}, kLevelSize, "map_lock");
        label("Number", level->transform(), {0.0f, 60.0f}, {140.0f, 30.0f})->setText("Level " + std::to_string(n));
        // Levels is 0-based while OpenLevel receives the 1-based number: level 1 is at index 0.
        map->Levels.emplace_back(level);
    }
    // The badge and the pointer hang on the root instead of the content, so scrolling does not
    // carry them along; whoever places them at a level must allow for the scroll offset.
    map->tlcImage = picture("TlcBadge", root.transform(), {0.0f, -380.0f}, {60.0f, 60.0f}, "badge_props")->gameObject();
    map->selectionPointer = picture("Pointer", root.transform(), {0.0f, -380.0f}, {50.0f, 70.0f}, "map_pointer")->gameObject();

    captioned(button("BackButton", root.transform(), {-840.0f, -440.0f}, kIcon, levels, "Back"), "Back");
    captioned(button("ChannelButton", root.transform(), {840.0f, -440.0f}, kIcon, map, "videoChannelButtonClicked"),
              "Video Channel");
}

} // namespace

void registerMapMenu() {
    addTemplate("PrefabsContainer/mapMenu", "mapMenu", buildMapMenu);
}

} // namespace content
