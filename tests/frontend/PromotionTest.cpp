// The more-games badge and sliding panel, the rating dialog and its like-us prompt, the
// promotion banner, the link buttons and the network check.
#include <set>
#include <string>

#include "MenuFixture.hpp"
#include "frontend/CheckIfInternet.hpp"
#include "frontend/LoadCp.hpp"
#include "frontend/MoreGamesSlidingMenuManager.hpp"
#include "frontend/RateUsMenuListener.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "screens/AdConstants.hpp"
#include "screens/StoreLinks.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::Host;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Taps its way through the main menu's promotion corner and checks what each press leaves behind.
// The effects are read from shared static state: the list of opened links, the stored preferences,
// the time scale and the ad placement. A star can be tapped only after the like-us prompt has been
// answered with Yes, which openRating does. Slides and delayed closings are checked by running to
// just before and then just past the expected moment.
constexpr const char* kCorner = "MainMenu/MainPanel/Promotion/";

class Promotion : public MenuFixture {
protected:
    // The step gives the menu its first frame before a test touches it. The links are cleared
    // last, so the sizes and indices checked later count from the test's own taps.
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        engine->step();
        Host::clearOpenedLinks();
    }
    GameObject* tapCorner(const std::string& path) { return tap(kCorner + path); }
    // Reaches hidden objects too, such as the banner that has switched itself off. A destroyed
    // object comes back as nullptr, which is how the badge's removal is seen.
    static GameObject* corner(const std::string& path) { return findAny(kCorner + path); }
    static MoreGamesSlidingMenuManager* panel() {
        return corner("MoreGamesPanel")->getComponent<MoreGamesSlidingMenuManager>();
    }
    static float panelX() { return corner("MoreGamesPanel/SlidingBackground")->transform()->localPosition().x; }
    // An ASSERT that fails in here ends this helper and not the test that called it, so the
    // caller's next lines still run. The last step is the dialog's first frame.
    void openRating() {
        tapCorner("LikeUsButton");
        ASSERT_TRUE(exists("LikeUsMenu"));
        tap("LikeUsMenu/Body/YesButton");
        ASSERT_FALSE(exists("LikeUsMenu"));
        ASSERT_TRUE(exists("RateUsDialog"));
        engine->step();
    }
    // A star is filled when its Sprite child is active. Stars are numbered from 0, so "2" is the
    // third and "4" the fifth.
    static bool starFilled(int i) {
        return findAny("RateUsDialog/Body/Stars/" + std::to_string(i) + "/Sprite")->activeSelf();
    }
};

TEST_F(Promotion, TheBadgeShowsOneToFourAndGoesWithThePress) {
    std::set<std::string> shown;
    // Fixed seeds make the draws repeatable. Comparing the whole set proves two things at once:
    // each of the four numbers turns up, and no other text does.
    for (int seed = 1; seed <= 40; ++seed) {
        platform::Random::seed(static_cast<std::uint64_t>(seed));
        GameObject* menu = platform::instantiate(platform::Resources::loadTemplate("Menus/MainMenu"));
        engine->step();
        // The count is looked up below this instance, because the scene's own main menu has
        // objects under the same names.
        shown.insert(menu->transform()->find("MainPanel/Promotion/MoreGamesBadgeButton/Badge/Count")
                         ->gameObject()->getComponent<platform::Label>()->text());
        platform::destroy(menu);
        engine->step();
    }
    EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3", "4"}));

    platform::destroy(GameObject::findWithTag("UI")); // the press records the placement with or without one
    engine->step();
    AdConstants::currentState = AdConstants::States::Default;
    tapCorner("MoreGamesBadgeButton");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMoreGames);
    EXPECT_EQ(corner("MoreGamesBadgeButton/Badge"), nullptr);
    tapCorner("MoreGamesBadgeButton"); // without the badge: only the placement
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMoreGames);
}

TEST_F(Promotion, ThePanelStartsClosedPausesWhileOpenAndGivesBackTheTimeScale) {
    EXPECT_FALSE(panel()->isMenuOpen);
    EXPECT_FALSE(corner("MoreGamesPanel/SlidingBackground/FacebookButton")->activeSelf());
    run(0.8f);
    EXPECT_FLOAT_EQ(panelX(), MoreGamesSlidingMenuManager::kClosedX);

    // 0.45 is neither stopped nor normal speed, so a panel that simply put back 1 on closing would
    // fail the last check on the scale.
    platform::Time::setTimeScale(0.45f); // something else has slowed the game
    tapCorner("MoreGamesPanel/SlidingBackground/Knob");
    EXPECT_TRUE(panel()->isMenuOpen);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(corner("MoreGamesPanel/TransparentBackground")->activeSelf());
    // The buttons must appear between 0.6 and 0.8 seconds after the tap, once the slide has ended.
    run(0.6f);
    EXPECT_FALSE(corner("MoreGamesPanel/SlidingBackground/RateUsButton")->activeSelf()) << "the move is not over";
    run(0.2f); // the move runs on unscaled time
    EXPECT_FLOAT_EQ(panelX(), MoreGamesSlidingMenuManager::kOpenX);
    EXPECT_TRUE(corner("MoreGamesPanel/SlidingBackground/RateUsButton")->activeSelf());
    EXPECT_TRUE(corner("MoreGamesPanel/SlidingBackground/FacebookButton")->activeSelf());

    tapCorner("MoreGamesPanel/SlidingBackground/RateUsButton");
    ASSERT_EQ(Host::openedLinks().size(), 1u);
    EXPECT_EQ(Host::openedLinks()[0], platform::Config::getString("otherGamePage"));
    EXPECT_FALSE(PlayerPrefs::hasKey("isRatesUS")) << "the other game's page is no rating";

    tapCorner("MoreGamesPanel/SlidingBackground/Knob");
    EXPECT_FALSE(panel()->isMenuOpen);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.45f) << "closing gives back the scale that was in force";
    EXPECT_FALSE(corner("MoreGamesPanel/SlidingBackground/RateUsButton")->activeSelf());
}

TEST_F(Promotion, CreatingAPanelLeavesAPausedGamePaused) {
    platform::Time::setTimeScale(0.0f);
    GameObject* holder = GameObject::create("Panel");
    holder->addComponent<MoreGamesSlidingMenuManager>();
    engine->step();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(Promotion, TheThirdStarThanksAndClosesWithoutRating) {
    openRating();
    // Index 2 fills stars 0 to 2 and stays below the store page; index 3 is the first that tries
    // to open it, as the empty-package test shows.
    tap("RateUsDialog/Body/Stars/2");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(starFilled(i), i <= 2) << "star " << i;
    EXPECT_TRUE(findAny("RateUsDialog/Body/Done")->activeSelf());
    EXPECT_TRUE(Host::openedLinks().empty());
    // Brackets the delay: the dialog is still up after 0.9 seconds and gone by 1.1.
    run(0.9f);
    EXPECT_TRUE(exists("RateUsDialog"));
    run(0.2f);
    EXPECT_FALSE(exists("RateUsDialog"));
    EXPECT_FALSE(PlayerPrefs::hasKey("isRatesUS"));
}

TEST_F(Promotion, TheFifthStarOpensTheGamesStorePageAndRecordsTheRating) {
    EXPECT_EQ(AdConstants::packageName, "com.example.wrestling") << "the package comes from the configuration";
    openRating();
    tap("RateUsDialog/Body/Stars/4");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(starFilled(i)) << "star " << i;
    ASSERT_EQ(Host::openedLinks().size(), 1u);
    // The package name is appended directly to the configured page, with no separator added, so
    // the configured text has to end where the name can follow.
    EXPECT_EQ(Host::openedLinks()[0], platform::Config::getString("storeDetailsPage") + "com.example.wrestling");
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("isRatesUS", 0), 1) << "saved at once";
}

TEST_F(Promotion, TheRatingDialogClosesAfterRatingAndRefusesAnEmptyPackage) {
    // Emptied after set-up, because the scene has filled in the configured package by then.
    AdConstants::packageName.clear();
    openRating();
    // Starts capturing after the dialog is open, so the message found must come from the star's
    // press.
    platform::LogCapture log;
    tap("RateUsDialog/Body/Stars/3");
    EXPECT_TRUE(Host::openedLinks().empty()) << "no empty store page";
    EXPECT_FALSE(PlayerPrefs::hasKey("isRatesUS"));
    EXPECT_TRUE(log.containsPart("no store package is configured"));
    run(1.1f);
    EXPECT_FALSE(exists("RateUsDialog"));
}

TEST_F(Promotion, AStarPastTheRowReadsAsTheLastOne) {
    openRating();
    auto* dialog = GameObject::find("RateUsDialog")->getComponent<RateUsMenuListener>();
    GameObject* stray = GameObject::create("9");
    // Called directly, since no star in the row bears such a name: 9 is cut down to 4, the last
    // index, and all five fill.
    dialog->buttonClicked(stray);
    EXPECT_EQ(dialog->buttonNumber, 4);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(starFilled(i));
    GameObject* unnamed = GameObject::create("Star");
    openRating();
    // The first dialog has not had the time to close, so a lookup by name could return either one.
    // The last in the list is taken as the newer.
    auto* second = GameObject::findObjectsOfType<RateUsMenuListener>().back();
    second->buttonClicked(unnamed);
    EXPECT_EQ(second->buttonNumber, -1) << "a name that is no number fills nothing";
}

TEST_F(Promotion, TheLikeUsPromptsNoClosesIt) {
    tapCorner("LikeUsButton");
    tap("LikeUsMenu/Body/NoButton");
    EXPECT_FALSE(exists("LikeUsMenu"));
    EXPECT_FALSE(wasOpened("RateUsDialog"));
}

TEST_F(Promotion, TheBannerStaysHiddenAndOpensOnlyWebLinks) {
    GameObject* banner = corner("PromotionBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf()) << "the banner hides itself when it starts";
    auto* cp = banner->getComponent<LoadCp>();
    EXPECT_TRUE(cp->link.empty()) << "no download was made";

    struct Case {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"https://promo.example.com/game", true}, {"http://promo.example.com/", true},
        {"javascript:alert(1)", false},            {"file:///etc/passwd", false},
        {"https://promo.example.com/a b", false},  {"", false},
        {"https:///nohost", false},                {"https://promo.example.com/\n; rm -rf /", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Host::clearOpenedLinks();
        cp->link = c.link;
        // Called directly because the hidden banner cannot be pressed.
        cp->OpenLink();
        EXPECT_EQ(Host::openedLinks().size(), c.opened ? 1u : 0u);
    }
}

TEST_F(Promotion, TheStoreAndPromotionButtonsOpenTheirConfiguredPages) {
    tapCorner("OtherGameButton");
    tapCorner("PromotionLinkButton");
    ASSERT_EQ(Host::openedLinks().size(), 2u);
    EXPECT_EQ(Host::openedLinks()[0],
              platform::Config::getString("storeDetailsPage") + platform::Config::getString("promotionPackageId"));
    EXPECT_EQ(Host::openedLinks()[1], platform::Config::getString("promotionLink"));
}

TEST_F(Promotion, TheNetworkCheckHidesItsObjectOffline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        platform::Config::set("networkReachable", online);
        GameObject* g = GameObject::create("Online");
        // The object is inactive while the component is added, so the check runs inside
        // setActive(true), with the setting above in place. No frame is stepped: offline, the
        // object must have switched itself off again by the time that call returns.
        g->setActive(false);
        g->addComponent<CheckIfInternet>();
        g->setActive(true);
        EXPECT_EQ(g->activeSelf(), online);
    }
}

} // namespace
} // namespace frontend_testing
