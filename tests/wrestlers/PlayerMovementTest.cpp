// The human's movement reads the on-screen joystick once a frame, and afresh in every frame.
#include "FightFixture.hpp"

#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace fight_testing {
namespace {

using platform::CrossPlatformInputManager;

class PlayerMovementTest : public FightFixture {};

TEST_F(PlayerMovementTest, TheStickIsReadAfreshInEveryFrame) {
    match();
    if (HasFatalFailure()) return;
    auto* movement = human->getComponent<playerMovement>();
    ASSERT_NE(movement, nullptr);
    // The finger's deflection in each frame (none: lifted), and whether the wrestler moves.
    struct Frame {
        bool held;
        platform::Vector2 deflection;
        bool moving;
    } frames[] = {
        {true, {1.0f, 0.0f}, true}, {true, {0.0f, -1.0f}, true}, {true, {-0.6f, 0.5f}, true},
        {false, {0.0f, 0.0f}, false}, {true, {0.0f, 1.0f}, true}, {false, {0.0f, 0.0f}, false},
    };
    int i = 0;
    for (const Frame& f : frames) {
        if (f.held) {
            platform::ScriptedInput::holdJoystick(f.deflection);
        } else {
            platform::ScriptedInput::releaseJoystick();
        }
        engine->step(kFrame);
        ASSERT_TRUE(playerMovement::canMove) << i;
        const platform::Vector2 stick{CrossPlatformInputManager::getAxis("Horizontal"), CrossPlatformInputManager::getAxis("Vertical")};
        EXPECT_EQ(movement->input, stick) << i;
        EXPECT_EQ(movement->moving, f.moving) << i;
        if (f.held) {
            EXPECT_GT(platform::distance(stick, platform::Vector2(0.0f)), 0.3f) << i;
        }
        ++i;
    }
}

} // namespace
} // namespace fight_testing
