#include "platform/ui/UIInput.hpp"

#include <climits>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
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
    s.lastTouch_ = point;
    GameObject* g = s.pressed_.get();
    s.pressed_.reset();
    if (!g) return nullptr;
    g->sendMessage("OnPress", false, MessageOptions::DontRequireReceiver);
    // A click needs the finger to come up over the same, still tappable, object.
    auto* collider = g->getComponent<TapCollider>();
    if (!g->activeInHierarchy() || !collider || !collider->enabled() || !collider->screenBox().contains(point)) return nullptr;
    g->sendMessage("OnClick", {}, MessageOptions::DontRequireReceiver);
    return g;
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
    const TapCollider::Box box = collider->screenBox();
    if (box.empty()) {
        Log::info("Tap on \"" + where + "\": ignored, it has no size on the screen");
        return nullptr;
    }
    const Vector2 point = box.centre();
    GameObject* top = hitTest(point);
    if (top != g) {
        Log::info("Tap on \"" + where + "\": covered by '" + (top ? top->name() : std::string("?")) + "'");
    }
    return tap(point);
}

Vector2 UIInput::lastTouchPosition() { return state().lastTouch_; }
GameObject* UIInput::pressedObject() { return state().pressed_.get(); }

} // namespace platform
