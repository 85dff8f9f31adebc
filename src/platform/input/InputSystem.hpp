#pragma once
#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/core/Object.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/OnScreenControl.hpp"
#include "platform/input/Touch.hpp"

namespace platform {

// What a source of input (the scripted finger, a test) reports between frames. Events
// take effect in the input step of the next frame.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, TouchDown, TouchMove, TouchUp, ButtonDown, ButtonUp };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None; // KeyDown, KeyUp (mouse buttons are Mouse0..Mouse2)
    int finger = 0;              // TouchDown, TouchMove, TouchUp
    Vector2 position{0.0f, 0.0f}; // MouseMove, TouchDown, TouchMove
    std::string button;          // ButtonDown, ButtonUp: a virtual button
};

// The phone's input for one engine: keyboard, mouse, touches, the key axes, the virtual
// axes and buttons of the on-screen controls, and the running input scripts. Game code
// reads it through Input and CrossPlatformInputManager; tests and scripts feed it through
// ScriptedInput.
//
// The input step (the start of every frame) applies what was reported since the last
// frame. Each key, button, finger and the mouse changes state at most once per frame: an
// event that would change it a second time waits for the next frame, so a press and a
// release reported together give one frame down (getKeyDown) and the next frame up
// (getKeyUp), and a touch that goes down and moves is seen where it went down first. Moves
// of a finger (or the mouse) within one frame merge into the last one. Edges (down, up)
// are true for exactly the frame in which the change is applied.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // The current engine's input (made when first asked for). Game code asks for it many
    // times a frame, so the last one found is kept until its engine is no longer current or
    // it goes with its engine.
    static InputSystem& current();
    // The same, or null while the current engine has none (none is made).
    static InputSystem* find();

    void beginFrame() override;

    void post(InputEvent event);

    // Keyboard and mouse buttons (the first finger on the screen also holds Mouse0).
    bool key(KeyCode k) const { return held_[index(k)]; }
    bool keyDown(KeyCode k) const { return held_[index(k)] && !wasHeld_[index(k)]; }
    bool keyUp(KeyCode k) const { return !held_[index(k)] && wasHeld_[index(k)]; }
    bool keyBefore(KeyCode k) const { return wasHeld_[index(k)]; } // held in the last frame
    // The mouse position; while fingers are on the screen, that of the newest finger.
    Vector2 mousePosition() const { return mousePosition_; }
    const std::vector<Touch>& touches() const { return touches_; }

    // The key axes "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows,
    // S/W). Smoothed values move towards the keys' target at 3 units a second (and jump to
    // 0 first when the direction reverses); raw values are -1, 0 or 1.
    bool hasAxis(std::string_view name) const;
    float axis(std::string_view name, bool raw) const;
    // The key axis of that name, or null (one look-up for both questions).
    const float* findAxis(std::string_view name, bool raw) const;

    // Virtual axes and buttons: registered by the on-screen controls (or by game code),
    // counted so that two registrations need two removals.
    void registerVirtualAxis(const std::string& name);
    void unregisterVirtualAxis(const std::string& name);
    bool hasVirtualAxis(std::string_view name) const;
    void setVirtualAxis(const std::string& name, float value);
    float virtualAxis(std::string_view name) const;
    // The value of the virtual axis of that name, or null while it is not registered.
    const float* findVirtualAxis(std::string_view name) const;
    // Both values of a name at once, virtual and key axis (each null when there is none): the
    // game reads the same two axes every frame, so the last few names' answers are kept
    // until a virtual axis comes or goes.
    struct AxisValues {
        const float* virtualValue = nullptr;
        const float* keysValue = nullptr;
    };
    AxisValues findAxes(std::string_view name, bool raw) const;

    void registerVirtualButton(const std::string& name);
    void unregisterVirtualButton(const std::string& name);
    bool hasVirtualButton(std::string_view name) const;
    bool virtualButton(std::string_view name) const;
    bool virtualButtonDown(std::string_view name) const;
    bool virtualButtonUp(std::string_view name) const;

    // On-screen controls (they join when attached and leave when removed).
    void addControl(OnScreenControl* control);
    void removeControl(OnScreenControl* control);
    void releaseCaptures(OnScreenControl* control);
    const std::vector<OnScreenControl*>& controls() const { return controls_; }

    // Input scripts, played one after another.
    void play(const InputScript& script);
    bool scriptPlaying() const { return !scripts_.empty(); }
    void stopScripts();

    // Finger ids of the scripted fingers: the lowest id not in use.
    int takeFinger();
    void freeFinger(int finger);
    // The scripted finger that holds the on-screen joystick, -1 for none.
    int joystickFinger() const { return joystickFinger_; }
    void setJoystickFinger(int finger) { joystickFinger_ = finger; }

    // One error line per unknown axis or button name, not one per frame.
    void reportUnknownOnce(const std::string& what);

private:
    static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
    void applyDeviceEvents();
    void applyButtonEvents();
    void updateAxes(float dt);
    void deliverPointers();
    void runScripts(float dt);
    void stepScripts(float dt);

    struct VirtualAxis {
        int registrations = 0;
        float value = 0.0f;
    };
    struct VirtualButton {
        int registrations = 0;
        bool held = false;
        bool wasHeld = false;
    };
    struct KeyAxis {
        std::string name;
        std::array<KeyCode, 2> negative;
        std::array<KeyCode, 2> positive;
        float value = 0.0f;
        float raw = 0.0f;
    };
    struct RunningScript {
        InputScript script;
        std::size_t next = 0;  // the next step to begin
        bool inStep = false;   // a step with a duration is running
        float elapsed = 0.0f;
    };

    std::vector<InputEvent> pending_;
    std::vector<InputEvent> pendingButtons_;

    std::array<bool, kKeyCodeCount> deviceHeld_{}; // keys and the mouse's own buttons
    std::array<bool, kKeyCodeCount> held_{};       // as read: Mouse0 also while a finger is down
    std::array<bool, kKeyCodeCount> wasHeld_{};
    Vector2 deviceMouse_{0.0f, 0.0f};
    Vector2 mousePosition_{0.0f, 0.0f};
    std::vector<Touch> touches_;
    std::vector<KeyAxis> keyAxes_;

    std::map<std::string, VirtualAxis, std::less<>> virtualAxes_;
    std::uint64_t virtualAxesVersion_ = 1; // changes when a virtual axis comes or goes
    struct AxisMemo {
        std::string name;
        std::uint64_t version = 0; // virtualAxesVersion_ it was found under; 0: nothing kept
        const float* virtualValue = nullptr;
        const KeyAxis* keys = nullptr;
    };
    mutable std::array<AxisMemo, 4> axisMemo_;
    std::map<std::string, VirtualButton, std::less<>> virtualButtons_;

    std::vector<OnScreenControl*> controls_;
    std::map<int, Ref<OnScreenControl>> captures_; // pointer id -> control that holds it
    std::map<int, Pointer> lastPointer_;

    std::deque<RunningScript> scripts_;
    bool runningScripts_ = false;
    bool stopRequested_ = false;
    std::set<int> fingersInUse_;
    int joystickFinger_ = -1;
    std::set<std::string> reported_;
};

} // namespace platform
