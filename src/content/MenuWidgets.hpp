#pragma once
// The widgets the menu screens and dialogs are built of (screen pixels, 1920 x 1080, origin
// at the bottom-left; a child stands at its parent's position plus its local offset).
#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Text.hpp"

namespace content::menu {

inline constexpr float kScreenCentreX = 960.0f;
inline constexpr float kScreenCentreY = 540.0f;

// An empty object at a local offset from its parent (at the screen centre for a root).
inline platform::GameObject* node(const std::string& name, platform::Transform* parent, platform::Vector2 at = {}) {
    platform::GameObject* g = platform::GameObject::create(name, parent);
    if (parent) {
        g->transform()->setLocalPosition({at.x, at.y, 0.0f});
    } else {
        g->transform()->setPosition({kScreenCentreX + at.x, kScreenCentreY + at.y, 0.0f});
    }
    return g;
}

// What a dialog lays over the screens under it (they show through, dimmed), and what a
// full screen opened over a live one lays over it (it hides them, the world too).
inline constexpr platform::Color kDialogBackdrop{0.02f, 0.03f, 0.06f, 0.62f};
inline constexpr platform::Color kScreenBackdrop{0.13f, 0.15f, 0.23f, 1.0f};

// The panel depths the menus share, lowest first: a menu screen; the header bar over the
// screens; a full screen opened over the live main menu (with the screen backdrop: over the
// main menu's more-games drawer at 6, whose knob stands out at the screen's edge, and the
// header, which it hides too); a dialog over them all. What a file lays between them (or a
// screen a match opens, over its touch panel at 10 and its overlays at 15) has its own depth
// in that file.
inline constexpr int kScreenDepth = 1;
inline constexpr int kHeaderDepth = 5;
inline constexpr int kOverMainMenuDepth = 7;
inline constexpr int kDialogDepth = 20;

// A root of its own drawn at the given panel depth (a scene's backdrop 0, then the depths
// above), with a backdrop over all of a lower depth when given one.
inline platform::GameObject* rootPanel(platform::GameObject& root, int depth,
                                       std::optional<platform::Color> backdrop = std::nullopt) {
    root.transform()->setPosition({kScreenCentreX, kScreenCentreY, 0.0f});
    auto* panel = root.addComponent<platform::Panel>();
    panel->setDepth(depth);
    if (backdrop) panel->setBackdrop(*backdrop);
    return &root;
}

inline platform::Sprite* picture(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                                 platform::Vector2 size, const std::string& sprite) {
    auto* s = node(name, parent, at)->addComponent<platform::Sprite>();
    s->setSize(size);
    s->setSpriteName(sprite);
    return s;
}

// A sprite button whose clicks call method on target.
inline platform::GameObject* button(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                                    platform::Vector2 size, platform::Behaviour* target, const std::string& method) {
    platform::GameObject* g = picture(name, parent, at, size, "btn_" + name)->gameObject();
    g->addComponent<platform::TapCollider>();
    g->addComponent<platform::Button>()->onClick.add(target, method);
    return g;
}

// A label; a key makes it a localized label (its text follows the language).
inline platform::Label* label(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                              platform::Vector2 size, const std::string& key = {}) {
    auto* l = node(name, parent, at)->addComponent<platform::Label>();
    l->setSize(size);
    if (!key.empty()) l->setKey(key);
    return l;
}

// A button's caption: a label "Label" over the button, inside its edges. Its words double as
// their localization key, so a caption the language tables have follows the language. A
// button shows only the texts it is given: without a caption or a label of its own it is
// blank. Returns the button.
inline platform::GameObject* captioned(platform::GameObject* button, const std::string& words) {
    const platform::Widget* face = button->getComponent<platform::Widget>();
    const platform::Vector2 size = face ? face->size() : platform::Vector2{200.0f, 80.0f};
    platform::Label* caption = label("Label", button->transform(), {}, {size.x - 6.0f, std::min(size.y * 0.8f, 72.0f)}, words);
    if (face) caption->setDepth(face->depth()); // drawn over its button, made after it
    return button;
}

// A canvas text.
inline platform::Text* text(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                            platform::Vector2 size) {
    auto* t = node(name, parent, at)->addComponent<platform::Text>();
    t->setSize(size);
    return t;
}

// The canvas set's twin of a widget that the game fills alongside it (the same text or
// picture on the canvas layer): it keeps what the game writes into it but is not drawn, so
// the screen shows it once, through the toolkit's widget.
template <class W> W* canvasTwin(W* twin) {
    twin->setEnabled(false);
    return twin;
}

// A lock's colour: a locked thing is told from an open one by it.
inline constexpr platform::Color kLockColour{0.30f, 0.32f, 0.40f, 1.0f};

// The dark track a bar fills.
inline constexpr platform::Color kBarTrack{0.09f, 0.11f, 0.16f, 1.0f};

// A bar showing a value from 0 to 1 (its foreground sprite's fill over its dark track).
inline platform::ProgressBar* bar(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                                  platform::Vector2 size, float value) {
    platform::GameObject* g = node(name, parent, at);
    auto* track = g->addComponent<platform::Sprite>();
    track->setSize(size);
    track->setColor(kBarTrack);
    auto* b = g->addComponent<platform::ProgressBar>();
    b->foreground = picture("Foreground", g->transform(), {}, size, "bar_fill");
    b->setValueSilently(value);
    return b;
}

// A button whose clicks call method on target with the button's own object (rows and locks
// that the handler tells apart by their names), its sprite drawn at the given depth.
inline platform::GameObject* selfButton(const std::string& name, platform::Transform* parent, platform::Vector2 at,
                                        platform::Vector2 size, platform::Behaviour* target, const std::string& method,
                                        int depth = 0) {
    platform::Sprite* s = picture(name, parent, at, size, "btn_" + name);
    s->setDepth(depth);
    platform::GameObject* g = s->gameObject();
    g->addComponent<platform::TapCollider>();
    g->addComponent<platform::Button>()->onClick.add(target, method, platform::Value{platform::Ref<platform::GameObject>(g)});
    return g;
}

} // namespace content::menu
