// The menu scene's camera: the glide towards the open screen's pose and the start at a
// target pose after the combo shop.
#include "MenuFixture.hpp"
#include "frontend/CameraAdjustments.hpp"
#include "platform/core/SceneManager.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using State = MenuManager::MenuState;

class MenuCamera : public MenuFixture {
protected:
    // The menu scene starts again with the router on the main menu.
    void reopen() {
        MenuManager::state = State::MAIN_MENU;
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
    }
    static GameObject* camera() { return GameObject::find("Main Camera"); }
    static Vector3 at() { return camera()->transform()->position(); }
    static Vector3 comboPose() { return GameObject::find("ComboTarget")->transform()->position(); }
    static Vector3 entrancePose() { return GameObject::find("EntranceTarget/EntranceCameraPose")->transform()->position(); }
};

TEST_F(MenuCamera, AfterTheComboShopTheCameraStartsAtTheComboPoseAndGlidesHome) {
    openMenuScene(State::MAIN_MENU);
    const Vector3 rest = at();
    ASSERT_GT(platform::distance(rest, comboPose()), 1.0f);

    CameraAdjustments::moveCameraFromComboSelectionToMain = true;
    reopen();
    engine->step(); // the camera's start, then one frame of the glide
    EXPECT_FALSE(CameraAdjustments::moveCameraFromComboSelectionToMain) << "the flag is spent";
    const float whole = platform::distance(comboPose(), rest);
    // Each frame closes a tenth of what is left: one frame leaves nine tenths.
    EXPECT_NEAR(platform::distance(at(), rest), 0.9f * whole, 1e-3f);
    engine->step();
    EXPECT_NEAR(platform::distance(at(), rest), 0.81f * whole, 1e-3f);
    run(2.0f);
    EXPECT_LT(platform::distance(at(), rest), 1e-3f);

    reopen();
    engine->step();
    EXPECT_LT(platform::distance(at(), rest), 1e-4f) << "the next start begins at rest";
}

TEST_F(MenuCamera, WithBothFlagsOnlyTheEntranceFlagIsConsumed) {
    CameraAdjustments::moveCameraFromEntranceToMain = true;
    CameraAdjustments::moveCameraFromComboSelectionToMain = true;
    openMenuScene(State::MAIN_MENU); // the camera's start, then one frame of the glide home
    const Vector3 rest = camera()->getComponent<CameraAdjustments>()->resetCamera;
    EXPECT_LT(platform::distance(at(), platform::lerp(entrancePose(), rest, 0.1f)), 1e-4f)
        << "one tenth of the way home from the entrance pose";
    EXPECT_FALSE(CameraAdjustments::moveCameraFromEntranceToMain);
    EXPECT_TRUE(CameraAdjustments::moveCameraFromComboSelectionToMain) << "kept for the next start";
}

TEST_F(MenuCamera, EachScreenGlidesToItsPoseAndOtherScreensLeaveTheCameraAlone) {
    openMenuScene(State::MAIN_MENU);
    struct Case {
        State state;
        bool moves;
    } cases[] = {{State::COMBO_SELECTION, true}, {State::ENTRANCE_SELECTION, true}, {State::MAP_MENU, false},
                 {State::VERSUS_MENU, false}, {State::MAIN_MENU, true}};
    for (const Case& c : cases) {
        MenuManager::state = c.state;
        engine->step(); // a target is found in the frame it is first needed, without a move
        const Vector3 before = at();
        MenuManager::state = c.state;
        engine->step();
        EXPECT_EQ(platform::distance(at(), before) > 1e-5f, c.moves) << static_cast<int>(c.state);
    }
    MenuManager::state = State::COMBO_SELECTION;
    run(3.0f);
    EXPECT_LT(platform::distance(at(), comboPose()), 1e-3f);
}

} // namespace
} // namespace frontend_testing
