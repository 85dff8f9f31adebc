#include "platform/ui/UIInput.hpp"

#include <algorithm>
#include <climits>
#include <optional>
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

// The panel whose backdrop stops taps at the largest depth now, or none: no widget of a
// lower panel depth takes a tap.
const Panel* coveringBackdrop() {
    const Panel* top = nullptr;
    for (const Panel* p : GameObject::findObjectsOfType<Panel>()) {
        if (p->stopsTaps() && (!top || p->depth() > top->depth())) top = p;
    }
    return top;
}

// The part of a tap collider's box that can be seen (and tapped): its box cut by the clip
// regions of the panels above it.
Rect tappableBox(const TapCollider& collider) {
    const Rect box = collider.screenBox();
    const std::optional<Rect> area = Panel::visibleArea(*collider.gameObject());
    return area ? box.intersection(*area) : box;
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

void UIInput::join(TapCollider& collider) { colliders_.emplace_back(&collider); }

Vector2 UIInput::screenPoint(const GameObject& object) {
    const Vector3 p = object.transform()->position();
    return {p.x, p.y};
}

GameObject* UIInput::hitTest(const Vector2& point) {
    // Only an object with a tap collider can be hit, so the colliders are the candidates: an
    // enabled one that holds the point, the first tap collider of an object that is alive and
    // active all the way up. They are weighed as a walk through the drawing order (depth first
    // through the roots in creation order) would weigh them: the larger panel depth, then the
    // larger widget depth, then the later in drawing order.
    struct Candidate {
        GameObject* object;
        int panel;
        int widget;
        std::vector<int> drawn; // the root's place among the objects, then each child index down
    };
    UIInput* router = Engine::current().findSystem<UIInput>();
    if (!router) return nullptr; // no tap collider was ever attached
    std::vector<Candidate> candidates;
    const Panel* backdrop = coveringBackdrop();
    std::vector<Ref<TapCollider>>& colliders = router->colliders_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        TapCollider* collider = colliders[i].get();
        if (!collider) continue; // removed: dropped from the list
        colliders[kept++] = std::move(colliders[i]);
        GameObject* g = collider->gameObject();
        if (collider->isMarkedForDestroy() || !g->activeInHierarchy() || !collider->enabled()) continue;
        if (g->getComponent<TapCollider>() != collider) continue;
        Transform* root = g->transform();
        bool shown = true;
        std::vector<int> drawn;
        for (Transform* t = root; t; t = t->parent()) {
            root = t;
            if (!t->gameObject()->activeInHierarchy()) shown = false;
            if (t->parent()) drawn.push_back(t->siblingIndex());
        }
        if (!shown || !root->gameObject()->life()->alive || !collider->screenBox().contains(point)) continue;
        // Cut away by a panel's clip region, or under a backdrop that stops taps.
        if (const std::optional<Rect> area = Panel::visibleArea(*g); area && !area->contains(point)) continue;
        const int panel = panelDepth(*g);
        if (backdrop && panel < backdrop->depth()) continue;
        drawn.push_back(0); // the root's place, filled in below
        std::reverse(drawn.begin(), drawn.end());
        candidates.push_back({g, panel, widgetDepth(*g), std::move(drawn)});
    }
    colliders.resize(kept);
    if (candidates.empty()) return nullptr;
    if (candidates.size() > 1) {
        // The roots' places in creation order.
        std::vector<const GameObject*> roots;
        for (const Candidate& c : candidates) roots.push_back(c.object->transform()->root()->gameObject());
        std::size_t placed = 0;
        const auto& objects = Engine::current().objects();
        for (std::size_t at = 0; at < objects.size() && placed < roots.size(); ++at) {
            for (std::size_t k = 0; k < roots.size(); ++k) {
                if (roots[k] == objects[at].get()) {
                    candidates[k].drawn[0] = static_cast<int>(at);
                    ++placed;
                }
            }
        }
    }
    const Candidate* best = &candidates[0];
    for (const Candidate& c : candidates) {
        if (c.panel != best->panel ? c.panel > best->panel
                                   : (c.widget != best->widget ? c.widget > best->widget : c.drawn > best->drawn)) {
            best = &c;
        }
    }
    return best->object;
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
    return collider && collider->enabled() && tappableBox(*collider).contains(point) ? g : nullptr;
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
    if (!click || !g->activeInHierarchy() || !collider || !collider->enabled() || !tappableBox(*collider).contains(point)) return;
    g->sendMessage("OnClick", {}, MessageOptions::DontRequireReceiver);
}

void UIInput::afterUpdate() {
    InputSystem* input = InputSystem::find();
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
    const Rect whole = collider->screenBox();
    if (whole.width <= 0.0f || whole.height <= 0.0f) {
        Log::info("Tap on \"" + where + "\": ignored, it has no size on the screen");
        return nullptr;
    }
    // A finger taps the middle of what it sees of the widget.
    const Rect box = tappableBox(*collider);
    if (box.empty()) {
        Log::info("Tap on \"" + where + "\": ignored, it lies outside its panel's clip region");
        return nullptr;
    }
    const Vector2 point = box.center();
    GameObject* top = hitTest(point);
    if (top != g) {
        const Panel* backdrop = coveringBackdrop();
        if (!top && backdrop && panelDepth(*g) < backdrop->depth()) {
            Log::info("Tap on \"" + where + "\": covered by the backdrop of '" + backdrop->gameObject()->name() + "'");
        } else {
            Log::info("Tap on \"" + where + "\": covered by '" + (top ? top->name() : std::string("?")) + "'");
        }
    }
    return tap(point);
}

Vector2 UIInput::lastTouchPosition() { return state().lastTouch_; }
GameObject* UIInput::pressedObject() { return state().pressed_.get(); }

} // namespace platform
