// The arena around the fight: the briefcase set of the briefcase mode (the prize hung over
// the ring with its trigger, the spot "StairStart" where the human side sets up the ladder,
// and the hint of that spot with its marks), the crowd figures around the ring, and the
// dressing: backdrop and ground pairs, ring and arena textures, painted and flashing lights
// and a turning lighting rig.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/AudienceContrler.hpp"
#include "match/AudienceSMB.hpp"
#include "match/ChangeEnvironment.hpp"
#include "match/FakeLightsManager.hpp"
#include "match/GroundTextures.hpp"
#include "match/LightFlash.hpp"
#include "match/RotateThis.hpp"
#include "platform/core/Resources.hpp"
#include "platform/render/Renderer.hpp"
#include "match/MarkerManager.hpp"
#include "match/TitleRewardController.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace content {

using platform::GameObject;

namespace {

// A plain 2 × 2 picture of one colour.
platform::TextureRef plainTexture(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<platform::Texture>();
    t->name = name;
    t->width = 2;
    t->height = 2;
    for (int i = 0; i < 4; ++i) t->pixels.insert(t->pixels.end(), {r, g, b, 255});
    return t;
}

std::shared_ptr<platform::Material> surface(const std::string& name, GameObject& on) {
    auto material = std::make_shared<platform::Material>(name);
    on.addComponent<platform::Renderer>()->setSharedMaterial(material);
    return material;
}

} // namespace

void registerArenaTextures() {
    for (int n = 1; n <= 5; ++n) {
        const auto shade = static_cast<std::uint8_t>(40 * n);
        platform::Resources::add<platform::Texture>("Textures/" + std::to_string(n), plainTexture("Backdrop" + std::to_string(n), shade, 20, 60));
        platform::Resources::add<platform::Texture>("Textures/g" + std::to_string(n), plainTexture("Ground" + std::to_string(n), 30, shade, 30));
    }
}

void buildArenaDressing() {
    GameObject* arena = GameObject::create("Arena");
    auto* pair = arena->addComponent<GroundTextures>();
    pair->bg = surface("Backdrop", *GameObject::create("Backdrop", arena->transform()));
    pair->ground = surface("Ground", *GameObject::create("Ground", arena->transform()));

    auto* environment = arena->addComponent<ChangeEnvironment>();
    environment->shouldChangeRing = true;
    environment->shouldChangeArena = true;
    environment->ringMaterial = surface("RingMat", *GameObject::create("RingMat", arena->transform()));
    environment->arenaMaterial = surface("ArenaMat", *GameObject::create("Stands", arena->transform()));
    for (int i = 0; i < 3; ++i) {
        environment->ringTextures.push_back(plainTexture("Ring" + std::to_string(i), 200, static_cast<std::uint8_t>(60 * i), 40));
        environment->arenaTextures.push_back(plainTexture("Arena" + std::to_string(i), static_cast<std::uint8_t>(50 * i), 50, 120));
    }

    auto* painted = arena->addComponent<FakeLightsManager>();
    GameObject* rig = GameObject::create("LightingRig", arena->transform());
    rig->transform()->setLocalPosition({0.0f, 8.0f, 0.0f});
    rig->addComponent<RotateThis>();
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = GameObject::create("Lamp" + std::to_string(i), rig->transform());
        lamp->transform()->setLocalPosition({i < 2 ? -3.0f : 3.0f, 0.0f, i % 2 ? -3.0f : 3.0f});
        painted->lightsMaterials.push_back(surface("LampMat" + std::to_string(i), *lamp));
        painted->lightsTextures.push_back(plainTexture("LightPattern" + std::to_string(i), 255, 255, static_cast<std::uint8_t>(60 * i)));
        GameObject* flash = GameObject::create("Flash" + std::to_string(i), lamp->transform());
        surface("FlashMat", *flash);
        flash->addComponent<LightFlash>();
    }
}

GameObject* buildBriefcaseGroup() {
    GameObject* group = GameObject::create("BriefcaseGroup");
    GameObject* prize = GameObject::create("Briefcase", group->transform());
    prize->transform()->setLocalPosition({0.0f, 3.4f, 0.0f});
    auto* box = prize->addComponent<platform::BoxCollider>();
    box->setSize({0.5f, 0.4f, 0.2f});
    box->setTrigger(true);
    prize->addComponent<platform::Rigidbody>()->setKinematic(true);
    prize->addComponent<TitleRewardController>();

    // The spot where the human side sets up the ladder: beside the ring's own ladder, which
    // stands under the briefcase at the ring centre. The wrestler's reach trigger meets it a
    // little over a metre away; turned to the ladder, his climb then brings his reach up to
    // the briefcase, whichever way he came.
    GameObject* stairStart = GameObject::create("StairStart", group->transform());
    stairStart->setTag("StairStart");
    stairStart->transform()->setLocalPosition({0.0f, 0.85f, 0.0f});
    auto* stairBox = stairStart->addComponent<platform::BoxCollider>();
    stairBox->setSize({0.3f, 0.3f, 0.3f});
    stairBox->setTrigger(true);

    GameObject* hint = GameObject::create("MarkerManager", group->transform());
    menu::rootPanel(*hint, 12);
    auto* marker = hint->addComponent<MarkerManager>();
    // The marks of the spot: a square on the canvas around it (a flat zone, drawn by its rim).
    GameObject* marks = GameObject::create("Markers", group->transform());
    marks->transform()->setLocalPosition({0.0f, 0.02f, 0.0f});
    auto* marksBox = marks->addComponent<platform::BoxCollider>();
    marksBox->setSize({1.2f, 0.04f, 1.2f});
    marksBox->setTrigger(true);
    marker->markers = marks;
    marker->messages = menu::label("Message", hint->transform(), {0.0f, 300.0f}, {1200.0f, 60.0f});
    return group;
}

GameObject* buildCrowd() {
    AudienceSMB::registerType();
    GameObject* crowd = GameObject::create("Audience");
    crowd->addComponent<AudienceContrler>();
    // Two rows of figures on the four sides (two a row: the crowd costs every frame): the
    // front row on legacy clips, the back row on the crowd's animator.
    const float sides[4][2] = {{0.0f, 6.5f}, {0.0f, -6.5f}, {6.5f, 0.0f}, {-6.5f, 0.0f}};
    int n = 0;
    for (const auto& side : sides) {
        for (int i = -1; i <= 1; i += 2) {
            const bool alongX = side[0] == 0.0f;
            const float offset = 1.6f * static_cast<float>(i);
            GameObject* front = GameObject::create("Fan" + std::to_string(n++), crowd->transform());
            front->transform()->setLocalPosition({alongX ? offset : side[0], 0.0f, alongX ? side[1] : offset});
            front->addComponent<platform::Animation>()->loadClips("Audience");
            GameObject* back = GameObject::create("Fan" + std::to_string(n++), crowd->transform());
            back->transform()->setLocalPosition(
                {alongX ? offset : side[0] * 1.2f, 0.8f, alongX ? side[1] * 1.2f : offset});
            back->addComponent<platform::Animator>()->loadController("Audience_AnimatorController");
        }
    }
    return crowd;
}

} // namespace content
