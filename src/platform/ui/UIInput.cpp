#include "platform/ui/UIInput.hpp"

#include <climits>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {
namespace {

int widgetDepth(const GameObject& g) {
    if (auto* w = g.getComponent<Widget>()) return w->depth();
    int best = INT_MIN;
    for (Widget* w : g.getComponentsInChildren<Widget>()) best = std::max(best, w->depth());
    return best == INT_MIN ? 0 : best;
}

int panelDepth(const GameObject& g) {
    auto* p = g.getComponentInParent<Panel>();
    return p ? p->depth() : 0;
}

// "tap-path UI Root/Panel/OkButton" in an input script.
const bool scriptCommand = [] {
    InputScript::defineCommand("tap-path", [](const std::vector<std::string>&, const std::string& rest,
                                              InputScript& script) -> std::string {
        std::string path = rest;
        path.erase(0, path.find_first_not_of(" \t"));
        path.erase(path.find_last_not_of(" \t\r") + 1);
        if (path.empty()) return "\"tap-path\" needs the path of an object";
        script.call([path] { UIInput::tapPath(path); });
        return "";
    });
    return true;
}();

} // namespace

UIInput& UIInput::state() { return Engine::current().system<UIInput>(); }

Vector2 UIInput::screenPoint(const GameObject& object) {
    const Vector3 p = object.transform()->position();
    return {p.x, p.y};
}

GameObject* UIInput::hitTest(const Vector2& point) {
    // Drawing order: depth first through the roots in creation order.
    GameObject* best = nullptr;
    int bestPanel = 0;
    int bestWidget = 0;
    for (const auto& root : Engine::current().objects()) {
        if (root->transform()->parent() || !root->activeInHierarchy() || !root->life()->alive) continue;
        std::vector<GameObject*> tree;
        root->collectHierarchy(tree, false);
        for (GameObject* g : tree) {
            auto* collider = g->getComponent<TapCollider>();
            if (!collider || !collider->enabled() || !collider->screenBox().contains(point)) continue;
            const int pd = panelDepth(*g);
            const int wd = widgetDepth(*g);
            // Later in drawing order wins ties.
            if (!best || pd > bestPanel || (pd == bestPanel && wd >= bestWidget)) {
                best = g;
                bestPanel = pd;
                bestWidget = wd;
            }
        }
    }
    return best;
}

GameObject* UIInput::press(const Vector2& point) {
    UIInput& s = state();
    s.lastTouch_ = point;
    GameObject* hit = hitTest(point);
    s.pressed_ = hit;
    if (hit) hit->sendMessage("OnPress", true, MessageOptions::DontRequireReceiver);
    return hit;
}

void UIInput::drag(const Vector2& point) {
    UIInput& s = state();
    s.lastTouch_ = point;
    if (GameObject* g = s.pressed_.get()) g->sendMessage("OnDrag", {}, MessageOptions::DontRequireReceiver);
}

GameObject* UIInput::release(const Vector2& point) {
    UIInput& s = state();
    GameObject* g = s.pressed_.get();
    s.release(point, true);
    if (!g || !g->activeInHierarchy()) return nullptr;
    auto* collider = g->getComponent<TapCollider>();
    return collider && collider->enabled() && collider->screenBox().contains(point) ? g : nullptr;
}

void UIInput::release(const Vector2& point, bool click) {
    (void)scriptCommand;
    lastTouch_ = point;
    GameObject* g = pressed_.get();
    pressed_.reset();
    if (!g) return;
    g->sendMessage("OnPress", false, MessageOptions::DontRequireReceiver);
    // A click needs the finger to come up over the same, still tappable, object.
    auto* collider = g->getComponent<TapCollider>();
    if (!click || !g->activeInHierarchy() || !collider || !collider->enabled() || !collider->screenBox().contains(point)) return;
    g->sendMessage("OnClick", {}, MessageOptions::DontRequireReceiver);
}

void UIInput::afterUpdate() {
    InputSystem* input = Engine::current().findSystem<InputSystem>();
    if (!input) return;
    // This frame's pointers: the fingers, or the mouse while no finger is down.
    struct Pointer {
        int id;
        Vector2 position;
        TouchPhase phase;
    };
    std::vector<Pointer> pointers;
    for (const Touch& t : input->touches()) pointers.push_back({t.fingerId, t.position, t.phase});
    if (pointers.empty()) {
        const Vector2 mouse = input->mousePosition();
        if (input->keyDown(KeyCode::Mouse0)) pointers.push_back({kMouse, mouse, TouchPhase::Began});
        else if (input->keyUp(KeyCode::Mouse0)) pointers.push_back({kMouse, mouse, TouchPhase::Ended});
        else if (input->key(KeyCode::Mouse0)) pointers.push_back({kMouse, mouse, TouchPhase::Moved});
    }

    bool seen = false;
    for (const Pointer& p : pointers) {
        if (finger_ == kNoFinger && p.phase == TouchPhase::Began) {
            finger_ = p.id;
            press(p.position);
            seen = true;
            continue;
        }
        if (p.id != finger_) continue;
        seen = true;
        switch (p.phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved:
            if (p.position != lastTouch_) drag(p.position);
            break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
            finger_ = kNoFinger;
            release(p.position, true);
            break;
        case TouchPhase::Canceled:
            finger_ = kNoFinger;
            release(p.position, false);
            break;
        }
    }
    // The finger went away without an end (the mouse took over, or it vanished): no click.
    if (!seen && finger_ != kNoFinger) {
        finger_ = kNoFinger;
        release(lastTouch_, false);
    }
}

GameObject* UIInput::tap(const Vector2& point) {
    if (!press(point)) return nullptr;
    return release(point);
}

GameObject* UIInput::tapPath(std::string_view path) {
    const std::string where(path);
    GameObject* g = GameObject::find(path);
    if (!g) {
        Log::info("Tap on \"" + where + "\": no active object there");
        return nullptr;
    }
    auto* collider = g->getComponent<TapCollider>();
    if (!collider || !collider->enabled()) {
        Log::info("Tap on \"" + where + "\": ignored, its tap collider is " + (collider ? "off" : "missing"));
        return nullptr;
    }
    const Rect box = collider->screenBox();
    if (box.width <= 0.0f || box.height <= 0.0f) {
        Log::info("Tap on \"" + where + "\": ignored, it has no size on the screen");
        return nullptr;
    }
    const Vector2 point = box.center();
    GameObject* top = hitTest(point);
    if (top != g) {
        Log::info("Tap on \"" + where + "\": covered by '" + (top ? top->name() : std::string("?")) + "'");
    }
    return tap(point);
}

Vector2 UIInput::lastTouchPosition() { return state().lastTouch_; }
GameObject* UIInput::pressedObject() { return state().pressed_.get(); }

} // namespace platform
