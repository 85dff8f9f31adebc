#pragma once
// A game-side behaviour for the UI tests: it records every call by name it gets (button
// handlers, tween completions, change notifications) with its argument.
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Widget.hpp"

namespace testing_support {

class UiProbe : public platform::Behaviour {
public:
    std::vector<std::string> calls;

    void okButtonClicked() { calls.push_back("okButtonClicked"); }
    void ItemButtonClicked(platform::GameObject* button) {
        calls.push_back("ItemButtonClicked " + (button ? button->name() : std::string("(none)")));
    }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Switched(bool on) { calls.push_back(on ? "Switched on" : "Switched off"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void OnClick() { calls.push_back("OnClick"); }
    void OnPress(bool down) { calls.push_back(down ? "OnPress true" : "OnPress false"); }

    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<UiProbe>({
            {"okButtonClicked", &UiProbe::okButtonClicked},
            {"ItemButtonClicked", &UiProbe::ItemButtonClicked},
            {"Count", &UiProbe::Count},
            {"Volume", &UiProbe::Volume},
            {"Switched", &UiProbe::Switched},
            {"Say", &UiProbe::Say},
            {"OnClick", &UiProbe::OnClick},
            {"OnPress", &UiProbe::OnPress},
        });
        return table;
    }
};

// An object at a screen point with a widget of the given size and a tap collider.
template <class W = platform::Widget>
inline W* tappable(const std::string& name, platform::Vector2 at, platform::Vector2 size,
                   platform::Transform* parent = nullptr) {
    platform::GameObject* go = platform::GameObject::create(name, parent);
    go->transform()->setPosition({at.x, at.y, 0.0f});
    W* w = go->addComponent<W>();
    w->setSize(size);
    go->addComponent<platform::TapCollider>();
    return w;
}

} // namespace testing_support
