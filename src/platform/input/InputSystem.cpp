/*
 * Turns reported input events into the state that game code reads, once per frame in beginFrame.
 * post() only queues; beginFrame keeps last frame's state for edge detection, runs the scripts,
 * applies the device queue, moves the key axes, offers pointers to the on-screen controls and
 * applies the button queue last. The two queues share one rule: after a control has changed state,
 * its further events wait for the next frame. Virtual axes are written directly and bypass the
 * queues. Look-ups of the current system and of axis names go through caches that must be
 * refreshed when their targets come or go.
 */
#include "platform/input/InputSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"

namespace platform {
namespace {

constexpr float kAxisSensitivity = 3.0f; // units a second towards the keys' target
constexpr float kAxisGravity = 3.0f;     // units a second back to 0 when no key is held
// Example: a 0.2 s step whose summed time reads 0.19995 ends now, because 0.19995 + 0.0001 passes
// 0.2; without the margin it would last one more frame.
constexpr float kTimeEpsilon = 1e-4f;    // frame times summed in float reach a duration late

// Shares the id space of captures_ and lastPointer_ with the finger ids, which takeFinger hands
// out from 0 upwards, so it has to stay negative.
constexpr int kMousePointer = -1;

// Identifies what an event changes, for the one-change-per-frame rule.
int controlOf(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        return isMouseButton(e.key) ? -1 : static_cast<int>(e.key);
    case InputEvent::Kind::MouseMove:
        return -1;
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
        return 1000 + e.finger;
    default:
        return -2;
    }
}

} // namespace

// findAxis and findAxes hand out pointers into keyAxes_, so the list is filled here and must not
// grow or shrink afterwards.
InputSystem::InputSystem() {
    keyAxes_.push_back({"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}});
    keyAxes_.push_back({"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}});
}

namespace {
// The input last handed out and the engine it belongs to.
const Engine* g_inputEngine = nullptr;
// Not owned. It is valid only together with g_inputEngine, so the two are set and cleared as a
// pair.
InputSystem* g_input = nullptr;
} // namespace

// Without this the cache would keep pointing at a destroyed system, and a later engine at the same
// address would match it.
InputSystem::~InputSystem() {
    if (g_input == this) {
        g_input = nullptr;
        g_inputEngine = nullptr;
    }
}

// A miss is not cached, so a system created later is found on the next call.
InputSystem* InputSystem::find() {
    Engine& engine = Engine::current();
    if (g_input && g_inputEngine == &engine) return g_input;
    InputSystem* found = engine.findSystem<InputSystem>();
    if (found) {
        g_input = found;
        g_inputEngine = &engine;
    }
    return found;
}

InputSystem& InputSystem::current() {
    Engine& engine = Engine::current();
    if (g_input && g_inputEngine == &engine) return *g_input;
    InputSystem& found = engine.system<InputSystem>();
    g_input = &found;
    g_inputEngine = &engine;
    return found;
}

// Button events get their own queue because they are applied after the controls have handled their
// pointers. Order is kept within each queue, not between the two.
void InputSystem::post(InputEvent event) {
    if (event.kind == InputEvent::Kind::ButtonDown || event.kind == InputEvent::Kind::ButtonUp) {
        pendingButtons_.push_back(std::move(event));
    } else {
        pending_.push_back(std::move(event));
    }
}

void InputSystem::beginFrame() {
    const float dt = Engine::current().unscaledDeltaTime();
    // Must come before held_ is rebuilt: keyDown, keyUp and the mouse pointer's phase all compare
    // the two arrays.
    wasHeld_ = held_;
    for (auto& [name, b] : virtualButtons_) b.wasHeld = b.held;
    // Lifted fingers are gone one frame after they were seen lifted; the others stand still
    // until a move says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }

    // Runs ahead of applyDeviceEvents so that events posted by a script step count in this same
    // frame.
    runScripts(dt);
    applyDeviceEvents();

    held_ = deviceHeld_;
    const std::size_t mouse0 = index(KeyCode::Mouse0);
    const bool fingerDown = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    // The finger's press goes into held_ only. deviceHeld_ keeps the mouse's own button, so
    // lifting a finger does not release a mouse button that is still down.
    held_[mouse0] = deviceHeld_[mouse0] || fingerDown;
    // New touches are appended, so the last one is the newest. A finger lifted in this frame is
    // still in the list and still gives its position.
    mousePosition_ = touches_.empty() ? deviceMouse_ : touches_.back().position;

    updateAxes(dt);
    deliverPointers();
    // Last, so that a button event posted by a control while it handles a pointer takes effect in
    // this frame, not the next.
    applyButtonEvents();
}

// Example: down, up, down, up for one key, all posted together, take four frames, one change in
// each. Events for other controls are not held up by them.
void InputSystem::applyDeviceEvents() {
    if (pending_.empty()) return; // most frames: no event came
    std::vector<InputEvent> later;
    std::set<int> changed;  // controls that changed state this frame
    std::set<int> deferred; // controls whose events wait, to keep their order
    for (InputEvent& e : pending_) {
        const int control = controlOf(e);
        // After a press or a release, anything more for the same key, finger or mouse
        // (a move included) belongs to the next frame.
        if (deferred.count(control) || changed.count(control)) {
            deferred.insert(control);
            later.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            const bool down = e.kind == InputEvent::Kind::KeyDown;
            // An event that repeats the present state changes nothing and does not block the key:
            // a second KeyDown for a held key followed by its KeyUp releases it in this frame.
            if (deviceHeld_[index(e.key)] != down) {
                deviceHeld_[index(e.key)] = down;
                changed.insert(control);
            }
            break;
        }
        case InputEvent::Kind::MouseMove:
            deviceMouse_ = e.position;
            break;
        case InputEvent::Kind::TouchDown: {
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
            if (it != touches_.end()) {
                Log::warning("Input: finger " + std::to_string(e.finger) + " is already on the screen");
                break;
            }
            touches_.push_back({e.finger, e.position, {0.0f, 0.0f}, TouchPhase::Began});
            changed.insert(control);
            break;
        }
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp: {
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
            if (it == touches_.end()) {
                Log::warning("Input: finger " + std::to_string(e.finger) + " is not on the screen");
                break;
            }
            if (e.kind == InputEvent::Kind::TouchMove) {
                // Moves in one frame add up: from (0, 0) to (3, 0) and then (3, 4) gives a delta
                // of (3, 4). A move to the same place leaves the finger Stationary.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (it->deltaPosition != Vector2{0.0f, 0.0f}) it->phase = TouchPhase::Moved;
            } else {
                it->phase = TouchPhase::Ended;
                // Makes a new TouchDown with this id wait for the next frame, when beginFrame has
                // removed the Ended entry; otherwise it would be refused as already on the screen.
                changed.insert(control);
            }
            break;
        }
        default:
            break;
        }
    }
    // Deferred events stay at the front, ahead of whatever is posted before the next frame.
    pending_ = std::move(later);
}

// Follows the rule of applyDeviceEvents with the button's name as the control.
void InputSystem::applyButtonEvents() {
    if (pendingButtons_.empty()) return;
    std::vector<InputEvent> later;
    std::set<std::string> changed;
    std::set<std::string> deferred;
    for (InputEvent& e : pendingButtons_) {
        if (deferred.count(e.button) || changed.count(e.button)) {
            deferred.insert(e.button);
            later.push_back(std::move(e));
            continue;
        }
        const bool down = e.kind == InputEvent::Kind::ButtonDown;
        auto it = virtualButtons_.find(e.button);
        if (it == virtualButtons_.end()) {
            // A release of an unknown button has nothing to let go and is dropped without
            // registering the name.
            if (!down) continue;
            // A press of a button nobody registered registers it, so that no press is lost.
            it = virtualButtons_.try_emplace(e.button).first;
            it->second.registrations = 1;
        }
        if (it->second.held != down) {
            it->second.held = down;
            changed.insert(e.button);
        }
    }
    pendingButtons_ = std::move(later);
}

void InputSystem::updateAxes(float dt) {
    for (KeyAxis& a : keyAxes_) {
        const bool neg = held_[index(a.negative[0])] || held_[index(a.negative[1])];
        const bool pos = held_[index(a.positive[0])] || held_[index(a.positive[1])];
        // Keys of both directions held together cancel to 0, and the value then slides back as if
        // none were held.
        a.raw = static_cast<float>(pos) - static_cast<float>(neg);
        if (a.raw != 0.0f) {
            // Example with dt 0.02: at value 1 with raw turned to -1, the value drops to 0 and
            // then moves 3 * 0.02, giving -0.06 in this frame.
            if (a.value != 0.0f && (a.value > 0.0f) != (a.raw > 0.0f)) a.value = 0.0f;
            a.value = Mathf::moveTowards(a.value, a.raw, kAxisSensitivity * dt);
        } else {
            a.value = Mathf::moveTowards(a.value, 0.0f, kAxisGravity * dt);
        }
    }
}

bool InputSystem::hasAxis(std::string_view name) const {
    return std::any_of(keyAxes_.begin(), keyAxes_.end(), [&](const KeyAxis& a) { return a.name == name; });
}

// An unknown name reads as 0, the same as an axis at rest; findAxis tells the two apart.
float InputSystem::axis(std::string_view name, bool raw) const {
    const float* value = findAxis(name, raw);
    return value ? *value : 0.0f;
}

const float* InputSystem::findAxis(std::string_view name, bool raw) const {
    for (const KeyAxis& a : keyAxes_) {
        if (a.name == name) return raw ? &a.raw : &a.value;
    }
    return nullptr;
}

// ---------------------------------------------------------------- pointers and controls

void InputSystem::deliverPointers() {
    std::vector<Pointer> pointers;
    if (!touches_.empty()) {
        for (const Touch& t : touches_) pointers.push_back({t.fingerId, t.position, t.phase});
    } else {
        const std::size_t m = index(KeyCode::Mouse0);
        const bool now = deviceHeld_[m];
        // wasHeld_ also counts fingers, so a mouse button held while the last finger leaves comes
        // back as Moved, not Began. It has no capture by then, so no control takes it as a new
        // press.
        const bool before = wasHeld_[m];
        if (now || before) {
            TouchPhase phase = now && !before ? TouchPhase::Began : (now ? TouchPhase::Moved : TouchPhase::Ended);
            pointers.push_back({kMousePointer, deviceMouse_, phase});
        }
    }
    // No pointer now and none before: nothing to hand anyone.
    if (pointers.empty() && captures_.empty() && lastPointer_.empty()) return;

    std::set<int> seen;
    for (const Pointer& p : pointers) {
        seen.insert(p.id);
        lastPointer_[p.id] = p;
        if (p.phase == TouchPhase::Began) {
            // A new press starts without an owner, even if an older capture of the same id was
            // left over.
            captures_.erase(p.id);
            // A copy: a control may leave while it handles the pointer.
            auto controls = controls_;
            for (OnScreenControl* c : controls) {
                // Checked against the live list before the pointer is used, since a handler called
                // earlier in this loop may have removed this control.
                if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
                if (!c->isActiveAndEnabled()) continue;
                bool taken = false;
                // The first control in joining order that returns true owns the pointer until
                // release; taken starts as false, so a call that fails to finish claims nothing.
                guarded(c, "pointer down", [&] { taken = c->pointerDown(p); });
                if (taken) {
                    captures_[p.id] = Ref<OnScreenControl>(c);
                    break;
                }
            }
            continue;
        }
        auto it = captures_.find(p.id);
        if (it == captures_.end()) continue;
        OnScreenControl* c = it->second.get();
        // A control that is gone or disabled loses the pointer without a pointerUp call, and the
        // pointer is not offered to another control.
        if (!c || !c->isActiveAndEnabled()) {
            captures_.erase(it);
            continue;
        }
        if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) {
            // Erased before the call: the handler may remove its control, and releaseCaptures
            // would then erase this entry and invalidate the iterator.
            captures_.erase(it);
            guarded(c, "pointer up", [&] { c->pointerUp(p); });
        } else {
            guarded(c, "pointer move", [&] { c->pointerMove(p); });
        }
    }
    // A pointer that vanished without a release (the mouse gave way to a finger) lets go.
    for (auto it = captures_.begin(); it != captures_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        OnScreenControl* c = it->second.get();
        // There is no pointer for this id in this frame, so the release is reported at its last
        // known position.
        Pointer last = lastPointer_[it->first];
        last.phase = TouchPhase::Canceled;
        it = captures_.erase(it);
        if (c && c->isActiveAndEnabled()) guarded(c, "pointer up", [&] { c->pointerUp(last); });
    }
    // A pointer that ended in this frame still counts as seen; its entry goes in the next frame,
    // after which the early return above can apply again.
    std::erase_if(lastPointer_, [&](const auto& entry) { return !seen.count(entry.first); });
}

void InputSystem::addControl(OnScreenControl* control) {
    if (std::find(controls_.begin(), controls_.end(), control) == controls_.end()) controls_.push_back(control);
}

void InputSystem::removeControl(OnScreenControl* control) {
    // Leaving the list and dropping the captures belong together, so that no later pointer event
    // reaches the control. It gets no pointerUp for what it held.
    std::erase(controls_, control);
    releaseCaptures(control);
}

void InputSystem::releaseCaptures(OnScreenControl* control) {
    std::erase_if(captures_, [&](const auto& entry) { return entry.second.get() == control || !entry.second.valid(); });
}

// ---------------------------------------------------------------- virtual axes and buttons

void InputSystem::registerVirtualAxis(const std::string& name) {
    auto [it, added] = virtualAxes_.try_emplace(name);
    // Only a new entry changes the version. It makes findAxes look again, including for names it
    // had remembered as missing.
    if (added) ++virtualAxesVersion_;
    ++it->second.registrations;
}

void InputSystem::unregisterVirtualAxis(const std::string& name) {
    auto it = virtualAxes_.find(name);
    if (it == virtualAxes_.end()) return;
    if (--it->second.registrations <= 0) {
        virtualAxes_.erase(it);
        // findAxes may still hold a pointer to the erased value; the new version keeps it from
        // being used.
        ++virtualAxesVersion_;
    }
}

bool InputSystem::hasVirtualAxis(std::string_view name) const { return virtualAxes_.find(name) != virtualAxes_.end(); }

void InputSystem::setVirtualAxis(const std::string& name, float value) {
    // Setting an unknown axis registers it with a count of 1, so a single unregisterVirtualAxis
    // removes it again.
    auto [it, added] = virtualAxes_.try_emplace(name);
    if (added) {
        it->second.registrations = 1;
        ++virtualAxesVersion_;
    }
    it->second.value = value;
}

float InputSystem::virtualAxis(std::string_view name) const {
    const float* value = findVirtualAxis(name);
    return value ? *value : 0.0f;
}

// The pointer stays good, and shows later setVirtualAxis values, until the axis is erased; other
// axes coming and going do not move it.
const float* InputSystem::findVirtualAxis(std::string_view name) const {
    auto it = virtualAxes_.find(name);
    return it == virtualAxes_.end() ? nullptr : &it->second.value;
}

InputSystem::AxisValues InputSystem::findAxes(std::string_view name, bool raw) const {
    // The name's length picks one of four slots: "Horizontal" (10) uses slot 2 and "Vertical" (8)
    // slot 0, so the two do not push each other out. Names that share a slot replace one another,
    // which costs a new search but gives the same answer.
    AxisMemo& memo = axisMemo_[name.size() % axisMemo_.size()];
    if (memo.version != virtualAxesVersion_ || memo.name != name) {
        memo.name.assign(name);
        memo.version = virtualAxesVersion_;
        memo.virtualValue = findVirtualAxis(name);
        memo.keys = nullptr;
        for (const KeyAxis& a : keyAxes_) {
            if (a.name == name) {
                // The whole axis is kept rather than one value, so one entry serves both raw and
                // smoothed reads.
                memo.keys = &a;
                break;
            }
        }
    }
    return {memo.virtualValue, memo.keys ? (raw ? &memo.keys->raw : &memo.keys->value) : nullptr};
}

void InputSystem::registerVirtualButton(const std::string& name) { ++virtualButtons_[name].registrations; }

void InputSystem::unregisterVirtualButton(const std::string& name) {
    auto it = virtualButtons_.find(name);
    if (it == virtualButtons_.end()) return;
    // The held state goes with the entry, so a button removed while held reports no
    // virtualButtonUp.
    if (--it->second.registrations <= 0) virtualButtons_.erase(it);
}

bool InputSystem::hasVirtualButton(std::string_view name) const {
    return virtualButtons_.find(name) != virtualButtons_.end();
}

bool InputSystem::virtualButton(std::string_view name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && it->second.held;
}

bool InputSystem::virtualButtonDown(std::string_view name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && it->second.held && !it->second.wasHeld;
}

bool InputSystem::virtualButtonUp(std::string_view name) const {
    auto it = virtualButtons_.find(name);
    return it != virtualButtons_.end() && !it->second.held && it->second.wasHeld;
}

// ---------------------------------------------------------------- scripts

void InputSystem::play(const InputScript& script) {
    if (script.empty()) return;
    // The queue plays its own copy of the steps, so steps the caller adds later are not played. A
    // running step may call play(): push_back on a deque leaves the reference held by stepScripts
    // valid.
    scripts_.push_back({script});
}

void InputSystem::stopScripts() {
    if (runningScripts_) {
        // Clearing now would destroy the function object that is still executing. runScripts does
        // the clearing after stepScripts has returned.
        stopRequested_ = true; // a step asked for it: stop once that step returns
    } else {
        scripts_.clear();
    }
}

void InputSystem::runScripts(float dt) {
    runningScripts_ = true;
    stepScripts(dt);
    runningScripts_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        scripts_.clear();
    }
}

void InputSystem::stepScripts(float dt) {
    while (!scripts_.empty() && !stopRequested_) {
        RunningScript& run = scripts_.front();
        const auto& steps = run.script.steps();
        if (run.inStep) {
            // next was advanced when the step began, so the running step is the one before it.
            const InputScript::Step& step = steps[run.next - 1];
            // Counting starts in the frame after the step began: at 0.1 s a frame, a wait of 0.2
            // ends in the second frame after. Surplus time is not carried over, so two waits of
            // 0.05 still take two such frames.
            run.elapsed += dt;
            if (run.elapsed + kTimeEpsilon < step.seconds) return;
            run.inStep = false;
            if (step.end) guarded(nullptr, "input script", step.end);
        }
        // Begin steps until one lasts (it then ends in a later frame).
        while (run.next < steps.size() && !stopRequested_) {
            // next moves on before begin runs, so a step that fails is not repeated.
            const InputScript::Step& step = steps[run.next++];
            if (step.begin) guarded(nullptr, "input script", step.begin);
            if (step.seconds > 0.0f) {
                run.inStep = true;
                run.elapsed = 0.0f;
                return;
            }
            if (step.end) guarded(nullptr, "input script", step.end);
        }
        if (stopRequested_) return;
        scripts_.pop_front();
        // The next script begins in the same frame, as if it were part of this one.
        dt = 0.0f;
    }
}

// Example: with 0, 1 and 3 in use the result is 2. The id stays reserved until freeFinger is
// called.
int InputSystem::takeFinger() {
    int f = 0;
    while (fingersInUse_.count(f)) ++f;
    fingersInUse_.insert(f);
    return f;
}

void InputSystem::freeFinger(int finger) { fingersInUse_.erase(finger); }

void InputSystem::reportUnknownOnce(const std::string& what) {
    // insert reports true only for a text not seen before, so repeats are silent for the life of
    // this system. The whole message is the key: a different wording counts as new.
    if (reported_.insert(what).second) Log::error(what);
}

} // namespace platform
