// The entrance selection screen of the menu scene: its previews, the choice it writes and
// where its done button leads.
#include "frontend/MenuFixture.hpp"

#include "frontend/CameraAdjustments.hpp"

#include "match/EntranceMenuManager.hpp"
#include "platform/services/AudioRecord.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using platform::AudioRecord;
using platform::GameObject;
using Entrance = GameConstants::EntranceModes;

// Reaches the screen the way a player does, by tapping widget paths in a real menu scene, so the
// button that leads there is tested along with the EntranceMenuManager it brings up.
class EntranceScreen : public MenuFixture {
protected:
    // The main menu's entrance button opens the screen.
    EntranceMenuManager* open(int teamSize) {
        GameConstants::TotalPlayers = teamSize;
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        // Sounds played while the scene loads are forgotten, so the counts in the tests start with
        // the tap on the entrance button.
        AudioRecord::clear();
        // Starts on another choice than the screen's default: the later check for Car then proves
        // that opening the screen writes it.
        GameConstants::entranceMode = Entrance::Dance;
        tap("MainMenu/MainPanel/EntranceButton");
        engine->step();
        return GameObject::findObjectOfType<EntranceMenuManager>();
    }
    // Gives -1 when no object carries the tag, which differs from 0, a target left with nothing
    // but the camera pose. A team of 2 has 2 dancers, the car, the bike and the pose: 5 children,
    // so 4.
    static int previews() {
        GameObject* target = GameObject::findWithTag("EntranceTarget");
        return target ? target->transform()->childCount() - 1 : -1; // less the camera pose
    }
};

TEST_F(EntranceScreen, OpensOnTheCarWithOneSoundAndPreviewsOfTheTeam) {
    for (int teamSize : {1, 2}) {
        SCOPED_TRACE(teamSize);
        // The test framework has already set the fixture up once, so each pass tears down first
        // and then builds a fresh scene for its team size.
        TearDown();
        SetUp();
        EntranceMenuManager* screen = open(teamSize);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(GameConstants::entranceMode, Entrance::Car);
        EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "EntranceCar"), 1);
        EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "EntranceBike"), 0);
        EXPECT_EQ(previews(), teamSize + 2) << "the dancers, the car and the bike";
        // An assertion that ends the test, because the lines below index dancePlayers and a
        // shorter list would be read past its end.
        ASSERT_EQ(screen->dancePlayers.size(), static_cast<std::size_t>(teamSize));
        EXPECT_FALSE(screen->dancePlayers[0]->activeSelf());
        EXPECT_TRUE(screen->car->activeSelf());
        EXPECT_FALSE(screen->bike->activeSelf());
        for (const auto& a : screen->carPlayersAnim) EXPECT_TRUE(a->getBool("PlayerCar"));
        if (teamSize == 2) {
            const float apart = screen->dancePlayers[1]->transform()->localPosition().x - screen->dancePlayers[0]->transform()->localPosition().x;
            EXPECT_FLOAT_EQ(apart, 2.0f);
        }
        // Choosing again replays the sound; the bike has its own.
        tap("EntranceSelectionMenu/CarButton");
        tap("EntranceSelectionMenu/BikeButton");
        // Opening the screen played the car sound once, and the tap on the car, though already
        // chosen, makes it two.
        EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "EntranceCar"), 2);
        EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "EntranceBike"), 1);
        EXPECT_EQ(GameConstants::entranceMode, Entrance::Bike);
        tap("EntranceSelectionMenu/DanceButton");
        EXPECT_EQ(GameConstants::entranceMode, Entrance::Dance);
        EXPECT_TRUE(screen->dancePlayers[0]->activeSelf());
        EXPECT_FALSE(screen->car->activeSelf());
    }
}

TEST_F(EntranceScreen, DoneLeadsToTheMainMenuOrOnToTheVersusScreen) {
    struct Case {
        MenuManager::SubMenuState from;
        const char* next;
        bool previewsKept;
    } cases[] = {{MenuManager::SubMenuState::MAIN_MENU, "MainMenu", false},
                 {MenuManager::SubMenuState::COMBO_SELECTION, "VersusMenuPrefab", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        TearDown();
        SetUp();
        ASSERT_NE(open(2), nullptr);
        // The sub state tells the done button where the player came from. It is set after the
        // screen is open, so the opening itself runs the same way in both cases.
        MenuManager::subState = c.from;
        // Raised by hand, so that the false expected below can only come from the done button.
        CameraAdjustments::moveCameraFromEntranceToMain = true;
        // Names recorded on the way to this screen are dropped, or they could satisfy wasOpened
        // before done is tapped.
        opened.clear();
        tap("EntranceSelectionMenu/DoneButton");
        EXPECT_TRUE(wasOpened(c.next));
        EXPECT_FALSE(CameraAdjustments::moveCameraFromEntranceToMain) << "the next menu camera starts at rest";
        EXPECT_EQ(GameObject::findObjectOfType<EntranceMenuManager>(), nullptr);
        // The target object itself outlives the screen in both cases: 0 means it is there but
        // emptied, while a missing target would give -1 and fail.
        EXPECT_EQ(previews(), c.previewsKept ? 4 : 0);
        if (c.previewsKept) {
            EXPECT_EQ(MenuManager::state, MenuManager::MenuState::VERSUS_MENU);
        }
    }
}

} // namespace
} // namespace frontend_testing
