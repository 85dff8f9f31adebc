// The continent and country progress and the country-selection screen.
#include <string>
#include <vector>

#include "frontend/MenuFixture.hpp"
#include "modes/LevelSelectionManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Sprite.hpp"

namespace modes_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// Drives the country-selection screen and the progress kept by LevelSelectionManager inside a
// running menu scene. A test creates the manager itself or lets the screen make it, and steps the
// engine so that new components get their first frame. The continent goes in through
// selectedMapNumber and comes out as flag buttons. A tapped flag writes selectedOponentCountry and
// loads the match scene. Progress lives in PlayerPrefs, which the later tests write, reset and
// search for leftover keys.
class CountrySelection : public frontend_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
    }
    // The component has had no frame yet when this returns, so callers step the engine once before
    // they rely on what it reads from PlayerPrefs.
    static LevelSelectionManager* makeManager() {
        auto* m = GameObject::create("LevelSelectionManager")->addComponent<LevelSelectionManager>();
        return m;
    }
    // Gives the flags in child order, which the caller compares as well as the names. With no
    // screen the list is empty, so a comparison fails instead of dereferencing null.
    static std::vector<std::string> flagNames() {
        std::vector<std::string> names;
        GameObject* parent = GameObject::find("CountrySelectionMenu/CountryButtons");
        if (!parent) return names;
        for (platform::Transform* child : parent->transform()->children()) {
            // A destroyed child can still hang under its parent until the engine removes it, and
            // counting it would report a flag that is on its way out.
            if (!child->gameObject()->isMarkedForDestroy()) names.push_back(child->gameObject()->name());
        }
        return names;
    }
};

TEST_F(CountrySelection, TheScreenShowsTheContinentsCountriesOnItsButtons) {
    // Going from two flags to one to eight makes both leftover and missing buttons show up:
    // continent 3 must give AUS alone, with nothing remaining from USA and MEX.
    struct Case {
        int continent;
        std::vector<std::string> shown;
    } cases[] = {
        {0, {"USA", "MEX"}},
        {3, {"AUS"}},
        {5, {"RUS", "ENG", "NED", "GER", "BEL", "FRA", "SUI", "CRO"}},
    };
    LevelSelectionManager* manager = makeManager();
    engine->step();
    for (const Case& c : cases) {
        // Set before the screen is created, because the screen fills its buttons from this value
        // by the end of the next step.
        manager->selectedMapNumber = c.continent;
        platform::LogCapture log;
        GameObject* screen = platform::instantiate(platform::Resources::loadTemplate("Menus/CountrySelectionMenu"));
        engine->step();
        EXPECT_EQ(flagNames(), c.shown) << "continent " << c.continent;
        for (const std::string& code : c.shown) {
            GameObject* flag = GameObject::find("CountrySelectionMenu/CountryButtons/" + code);
            ASSERT_NE(flag, nullptr) << code;
            EXPECT_EQ(flag->getComponent<platform::Sprite>()->spriteName(), code);
            EXPECT_EQ(flag->getComponent<platform::Button>()->normalSprite(), code);
            EXPECT_TRUE(log.contains(code)) << code;
        }
        // Destruction is deferred, so the step after it clears the old screen before the next
        // round looks up flags by the same path.
        platform::destroy(screen);
        engine->step();
    }
}

TEST_F(CountrySelection, ATappedFlagPicksTheCountryAndStartsTheMatch) {
    platform::LogCapture log;
    platform::instantiate(platform::Resources::loadTemplate("Menus/CountrySelectionMenu"));
    engine->step();
    ASSERT_NE(LevelSelectionManager::instance.get(), nullptr) << "the screen makes the manager it needs";
    tap("CountrySelectionMenu/CountryButtons/MEX");
    EXPECT_EQ(LevelSelectionManager::instance->selectedOponentCountry, "MEX");
    EXPECT_TRUE(log.contains("--->>>> MEX"));
    // The tap stores the choice at once, but the scene changes only when the load ends, so the
    // choice is checked on both sides of it.
    finishLoad();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    ASSERT_NE(LevelSelectionManager::instance.get(), nullptr) << "the manager lives across scene loads";
    EXPECT_EQ(LevelSelectionManager::instance->selectedOponentCountry, "MEX");
}

TEST_F(CountrySelection, BackGoesToTheMainMenuWhenNoContinentScreenIsBuilt) {
    platform::instantiate(platform::Resources::loadTemplate("Menus/CountrySelectionMenu"));
    engine->step();
    // SetUp has already opened the main menu, and without this clear that opening could satisfy
    // the check below on its own.
    opened.clear();
    tap("CountrySelectionMenu/BackButton");
    EXPECT_FALSE(exists("CountrySelectionMenu"));
    EXPECT_TRUE(wasOpened("MainMenu"));
}

TEST_F(CountrySelection, TheProgressKeysKeepTheBestAndResetToTheDefaults) {
    LevelSelectionManager* m = makeManager();
    engine->step();
    // Three stars followed by two must still read three, since a weaker result never lowers the
    // stored one.
    m->setStarsForCountry("BRA", 3);
    m->setStarsForCountry("BRA", 2);
    EXPECT_EQ(m->getStarsForCountry("BRA"), 3);
    // Continent 6 lies past the range 0 to 5 and gives two empty names, not an empty list, so a
    // caller that counts entries gets 2.
    EXPECT_EQ(LevelSelectionManager::teamsForContinent(6), (std::vector<std::string>{"", ""}));

    m->setSelectedOwnTeam("GER");
    m->unlockAllItems();
    EXPECT_EQ(m->highestUnlockedMap(), 5);
    EXPECT_EQ(m->highestUnlockedCountryForMap(5), 12);
    // Zero fits a count from zero here: continent 3 shows a single country, AUS, so its last index
    // is 0.
    EXPECT_EQ(m->highestUnlockedCountryForMap(3), 0);
    EXPECT_EQ(m->getStarsForCountry("GRE"), 3);
    m->selectedOponentCountry = "GRE";
    m->resetLevelData();
    EXPECT_EQ(m->selectedOponentCountry, "");
    // The reset has to remove the keys, not store defaults. A stored 0 or empty string would read
    // the same through a getter with a default, but hasKey would still find it.
    std::vector<std::string> keys = {"HIGHEST_UNLOCKED_MAP", "SELECTED_OWN_TEAM"};
    for (int continent = 0; continent < 6; ++continent) {
        keys.push_back("HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_" + std::to_string(continent));
        for (const std::string& code : LevelSelectionManager::teamsForContinent(continent)) keys.push_back("STARS_" + code);
    }
    for (const std::string& key : keys) EXPECT_FALSE(PlayerPrefs::hasKey(key)) << key;
    EXPECT_EQ(m->selectedOwnTeam(), "");
}

TEST_F(CountrySelection, ASecondManagerRemovesItselfAndTheFirstKeepsItsChoices) {
    // Stored before the manager exists, because the manager copies it into selectedOwnCountry by
    // the end of its first step.
    PlayerPrefs::setString("SELECTED_OWN_TEAM", "ARG");
    LevelSelectionManager* first = makeManager();
    engine->step();
    EXPECT_EQ(first->selectedOwnCountry, "ARG");
    first->selectedOponentCountry = "CRC";
    first->selectedMapNumber = 1;
    GameObject* second = GameObject::create("LevelSelectionManager");
    second->addComponent<LevelSelectionManager>();
    // The duplicate goes away within this step together with its GameObject, so second must not be
    // used afterwards and the count is taken by name.
    engine->step();
    EXPECT_EQ(LevelSelectionManager::instance.get(), first);
    EXPECT_EQ(first->selectedOponentCountry, "CRC");
    EXPECT_EQ(first->selectedMapNumber, 1);
    EXPECT_EQ(countNamed("LevelSelectionManager"), 1);
}

} // namespace
} // namespace modes_testing
