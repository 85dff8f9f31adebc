// The in-match tutorial: its overlay (PrefabsContainer.TutorialMenuPrefab, tagged
// "TutorialManager", with a control panel of its own, the lesson buttons and pointers, the
// instruction line, the weapon hint and the close and settings buttons) and the cut-scene
// the tutorial match opens with.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/CutSceneCamera.hpp"
#include "match/CutSceneEndManager.hpp"
#include "match/CutSceneManager.hpp"
#include "match/TutorialMenuManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/TweenPosition.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kOverlayDepth = 12;
constexpr float kCutSceneLength = 6.0f;
const platform::Vector2 kKey{120.0f, 120.0f};

struct Lesson {
    const char* name;
    const char* caption;
    const char* method; // the panel's handler
    platform::Vector2 at;
    platform::Ref<GameObject> TutorialMenuManager::*button;
    platform::Ref<GameObject> TutorialMenuManager::*pointer;
};

void buildTutorialMenu(GameObject& root) {
    rootPanel(root, kOverlayDepth);
    root.setTag("TutorialManager");
    auto* panel = root.addComponent<ActionSwipeListener>();
    // Template values before the overlay wakes: its Awake hides the lesson buttons.
    GameObject* buttons = node("ActionButtons", root.transform());
    panel->ActionButtons = buttons;
    GameObject* swipes = node("ActionSwipeButtons", root.transform());
    panel->ActionSwipeButtons = swipes;

    const Lesson lessons[] = {
        {"PunchesButton", "Punches", "ButtonUpperCut_Left_Right", {540.0f, -400.0f}, &TutorialMenuManager::punchesButton, &TutorialMenuManager::pointer_punchesButton},
        {"KicksButton", "Kicks", "ButtonHook_Left_Right", {680.0f, -400.0f}, &TutorialMenuManager::kicksButton, &TutorialMenuManager::pointer_kicksButton},
        {"CutPunchesButton", "Jab", "Button_Jab_Cross", {820.0f, -400.0f}, &TutorialMenuManager::cutPunchesButton, &TutorialMenuManager::pointer_cutPunchesButton},
        {"DoublePunchButton", "Double Punch", "Button_DoublePunch", {820.0f, -260.0f}, &TutorialMenuManager::doublePunchButton, &TutorialMenuManager::pointer_doublePunchButton},
        {"ComboButton", "Combo", "AttackCombo", {740.0f, -90.0f}, &TutorialMenuManager::comboButton, &TutorialMenuManager::pointer_comboButton},
    };
    struct Bound {
        const Lesson* lesson;
        GameObject* button;
        GameObject* pointer;
    };
    std::vector<Bound> bound;
    for (const Lesson& l : lessons) {
        GameObject* b = captioned(button(l.name, buttons->transform(), l.at, kKey, panel, l.method), l.caption);
        GameObject* p = picture(std::string("Pointer_") + l.name, root.transform(), {l.at.x - 110.0f, l.at.y + 60.0f}, {80.0f, 80.0f}, "pointer")
                            ->gameObject();
        bound.push_back({&l, b, p});
    }
    // The tag button brings partner 2 in: the panel's handler is told which button it was.
    // It stands on the touch panel's tag button, which it teaches.
    GameObject* subs = node("SubstituteButtons", root.transform(), {-875.0f, 320.0f});
    GameObject* tag = picture("2", subs->transform(), {}, kKey, "btn_2")->gameObject();
    tag->addComponent<platform::TapCollider>();
    tag->addComponent<platform::Button>()->onClick.add(panel, "Substitute", platform::Ref<GameObject>(tag));
    GameObject::create("Bar", tag->transform());
    GameObject::create("Face", tag->transform());
    GameObject::create("Enabled", tag->transform());
    captioned(tag, "Tag");
    GameObject* tagPointer = picture("Pointer_Switch", root.transform(), {-760.0f, 340.0f}, {80.0f, 80.0f}, "pointer")->gameObject();

    GameObject* instruction = node("InstructionPanel", root.transform(), {0.0f, 360.0f});
    platform::Text* line = text("Instruction", instruction->transform(), {}, {1200.0f, 80.0f});
    GameObject* arrow = picture("WeaponArrow", root.transform(), {0.0f, -200.0f}, {120.0f, 120.0f}, "arrow")->gameObject();
    GameObject* stick = node("Joystick", root.transform(), {-740.0f, -320.0f});
    auto* joystick = stick->addComponent<platform::Joystick>();
    joystick->centre = {220.0f, 220.0f};
    joystick->radius = 120.0f;

    auto* overlay = root.addComponent<TutorialMenuManager>();
    for (const Bound& b : bound) {
        overlay->*(b.lesson->button) = b.button;
        overlay->*(b.lesson->pointer) = b.pointer;
    }
    overlay->switchButton = subs;
    overlay->pointer_switchButton = tagPointer;
    overlay->instructionLabel = line;
    overlay->arrow = arrow;
    overlay->joystick = stick;
    GameObject* close = captioned(button("CloseButton", root.transform(), {860.0f, 440.0f}, {90.0f, 90.0f}, overlay, "closeButtonCliced"), "✕");
    close->setActive(false);
    overlay->closeButton = close;
    // In the top-left corner, above the tag button that the switch lesson shows.
    captioned(button("SettingsButton", root.transform(), {-800.0f, 470.0f}, {170.0f, 90.0f}, overlay, "settingButtonCliced"),
              "Settings");
}

} // namespace

void buildTutorialCutScene() {
    // The champion's introduction: the camera faces a point that glides along the ring; at
    // the end the cut-scene goes and the overlay opens.
    GameObject* holder = GameObject::create("CutScene");
    auto* marker = holder->addComponent<CutSceneManager>();
    GameObject* focus = GameObject::create("CutSceneFocus", holder->transform());
    auto* glide = focus->addComponent<platform::TweenPosition>();
    glide->from = {-3.0f, 1.5f, 1.5f};
    glide->to = {3.0f, 1.5f, 1.5f};
    glide->duration = kCutSceneLength;
    glide->onFinished.add(marker, "cutSceneFinished");
    GameObject* camera = GameObject::create("CutSceneCamera", holder->transform());
    camera->transform()->setPosition({0.0f, 5.0f, 10.0f});
    camera->addComponent<platform::Camera>();
    camera->addComponent<CutSceneCamera>()->target = focus->transform();

    GameObject* end = GameObject::create("CutSceneEnd");
    auto* ending = end->addComponent<CutSceneEndManager>();
    ending->CutSceneHolder = holder;
    ending->shouldDestroyHolder = true;
    end->setActive(false);
    marker->endObject = end;
}

void registerTutorialMenu() {
    addTemplate("PrefabsContainer/TutorialMenuPrefab", "TutorialMenuPrefab", buildTutorialMenu);
}

} // namespace content
