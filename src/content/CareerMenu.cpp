// The career hub ("Menus/CareerMenu"): the sudden-death ladder's and the world cup's buttons,
// each tournament's progress group (bar and count, shown once its fee is paid) and the way
// back to the main menu.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/CareerMenuListener.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/ProgressBar.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kWide{420.0f, 110.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

// A progress bar with its foreground sprite.
platform::ProgressBar* bar(platform::Transform* parent, platform::Vector2 at) {
    GameObject* g = node("Bar", parent, at);
    auto* progress = g->addComponent<platform::ProgressBar>();
    progress->foreground = picture("Foreground", g->transform(), {}, {360.0f, 30.0f}, "bar_fill");
    return progress;
}

void buildCareerMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* hub = root.addComponent<CareerMenuListener>();
    platform::Transform* t = root.transform();
    label("Title", t, {0.0f, 380.0f}, {600.0f, 80.0f}, "CAREER");

    captioned(button("KnockOutButton", t, {-400.0f, 80.0f}, kWide, hub, "KnockOutButtonClicked"), "Knockout Tournament");
    GameObject* ko = node("KoProgress", t, {-400.0f, -60.0f});
    hub->KoProgressWidget = ko;
    // The ladder's progress: matches won of 8; the world cup's: matches played of 5.
    hub->KOMatchProgress = bar(ko->transform(), {0.0f, 0.0f});
    label("CountTitle", ko->transform(), {-90.0f, -50.0f}, {160.0f, 44.0f}, "Won");
    hub->totalKOteamsLabel = label("Count", ko->transform(), {80.0f, -50.0f}, {160.0f, 50.0f});

    captioned(button("ChampionShipButton", t, {400.0f, 80.0f}, kWide, hub, "ChampionShipButtonClicked"), "World Cup");
    GameObject* wc = node("WcProgress", t, {400.0f, -60.0f});
    hub->WcProgressWidget = wc;
    hub->wcMatchprogress = bar(wc->transform(), {0.0f, 0.0f});
    label("CountTitle", wc->transform(), {-90.0f, -50.0f}, {160.0f, 44.0f}, "Played");
    hub->wcTotalMatchesPlayedLabel = label("Count", wc->transform(), {80.0f, -50.0f}, {160.0f, 50.0f});

    captioned(button("BackButton", t, {-840.0f, 300.0f}, kIcon, hub, "BackButtonClicked"), "Back");
}

} // namespace

void registerCareerMenu() {
    addTemplate("Menus/CareerMenu", "CareerMenu", buildCareerMenu);
}

} // namespace content
