// The briefcase bracket screen (PrefabsContainer.clashModeMenu): the first column of eight
// boxes, the four qualifiers, the two finalists and the winner, each box a pair (toolkit
// sprites and canvas pictures, one child per slot), with the winner's label and the buttons.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/ClashModeMenuListener.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Image.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kWrestlers = 12;
const platform::Vector2 kFace{70.0f, 70.0f};

// A box of two faces at a point: the toolkit box and, when asked for, its canvas twin at the
// same place.
void box(const std::string& name, platform::Transform* parent, platform::Vector2 at, platform::Ref<GameObject>& sprites,
         platform::Ref<GameObject>* pictures) {
    GameObject* s = node(name, parent, at);
    GameObject* p = pictures ? node("_" + name, parent, at) : nullptr;
    for (int k = 0; k < ClashModeMenuListener::kSlots; ++k) {
        const platform::Vector2 slot{(static_cast<float>(k) - 0.5f) * 80.0f, 0.0f};
        picture("Slot" + std::to_string(k), s->transform(), slot, kFace, "");
        if (p) node("Slot" + std::to_string(k), p->transform(), slot)->addComponent<platform::Image>()->setSize(kFace);
    }
    sprites = s;
    if (pictures) *pictures = p;
}

void buildClashModeMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<ClashModeMenuListener>();
    platform::Transform* t = root.transform();
    for (int n = 1; n <= kWrestlers; ++n) screen->avatars.push_back("face_" + std::to_string(n));
    for (std::size_t i = 0; i < 8; ++i) {
        box("S16_" + std::to_string(i), t, {-750.0f, 380.0f - 100.0f * static_cast<float>(i)}, screen->S16[i],
            &screen->_S16[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        box("Qualifier" + std::to_string(i), t, {-450.0f, 330.0f - 200.0f * static_cast<float>(i)},
            screen->qualifiers[i], &screen->_qualifiers[i]);
        box("SemiFinalist" + std::to_string(i), t, {-300.0f, 330.0f - 200.0f * static_cast<float>(i)},
            screen->semiFinalist[i], nullptr);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        box("Finalist" + std::to_string(i), t, {-150.0f, 230.0f - 400.0f * static_cast<float>(i)}, screen->Finalist[i],
            &screen->_Finalist[i]);
    }
    box("Winner", t, {150.0f, 30.0f}, screen->Winner, &screen->_Winner);
    screen->WinnerLabel = label("WinnerLabel", t, {150.0f, -60.0f}, {200.0f, 60.0f});
    screen->nextBtn = captioned(button("NextButton", t, {600.0f, -430.0f}, {320.0f, 100.0f}, screen, "nextButtonClicked"),
                                "Next");
    captioned(button("BackButton", t, {-840.0f, 480.0f}, {110.0f, 110.0f}, screen, "backBtn"), "Back");
    captioned(button("ResetButton", t, {600.0f, -300.0f}, {320.0f, 100.0f}, screen, "clashResetButton"), "Reset");
    captioned(button("WinButton", t, {600.0f, -170.0f}, {320.0f, 100.0f}, screen, "WinMatch"), "Win");
}

} // namespace

void registerBriefcaseBracket() {
    addTemplate("PrefabsContainer/clashModeMenu", "clashModeMenu", buildClashModeMenu);
}

} // namespace content
