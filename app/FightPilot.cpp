#include "FightPilot.hpp"

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/PickupItemsContainer.hpp"
#include "match/TutorialMenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/ActionZone.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Vector3;

namespace {

// The attack buttons of the touch panel, by the handler each is bound to, with the
// simple attack each one starts (its reach decides when the pilot stops walking).
struct AttackButton {
    const char* handler;
    int attackType;
};
constexpr AttackButton kAttacks[] = {
    {"PunchesButton", 0},
    {"Button_Jab_Cross", 1},
    {"ButtonUpperCut_Left_Right", 2},
    {"ButtonHook_Left_Right", 4},
    {"Button_DoublePunch", 6},
};
constexpr const char* kBlock = "blockPressed";
constexpr const char* kUnblock = "blockReleased";

bool fighting() {
    LevelManager* lm = LevelManager::lInstance.get();
    if (!lm) return false;
    // The controls are on screen once the fight has started.
    GameObject* hud = lm->HUD.get();
    if (!hud || !hud->activeInHierarchy()) return false;
    if (GameConstants::isPlayerDead || GameConstants::isEnemyDead) return false;
    if (!GameConstants::canPlay) return false;
    const auto phase = playerCombat::playerCurrentState;
    return phase != playerCombat::playerState::WARM_UP && phase != playerCombat::playerState::ROUND_BREAK &&
           phase != playerCombat::playerState::ROUND_VICTORY && phase != playerCombat::playerState::ROUND_DEFEAT;
}

} // namespace

FightPilot::FightPilot(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

float FightPilot::chance() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>((state_ >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

GameObject* FightPilot::buttonFor(std::string_view handler) {
    // The first button bound to the handler, else the first touch zone that hands it on, in
    // the order of the finders (objects in creation order, then their components). One walk
    // over the world that stops at the first such button: the world changes between nearly
    // every two taps (each hit's effect comes and goes), so lists kept by the world's version
    // would be built again for nearly every tap.
    ActionZone* zone = nullptr;
    for (const auto& g : GameObject::allObjects()) {
        if (!g->activeInHierarchy() || !g->life()->alive) continue;
        for (const auto& c : g->components()) {
            if (c->isMarkedForDestroy()) continue;
            if (auto* b = platform::component_cast::as<platform::Button>(c.get())) {
                for (const platform::Handler& h : b->onClick.entries()) {
                    if (h.method == handler) return b->gameObject();
                }
            } else if (auto* z = platform::component_cast::as<ActionZone>(c.get()); z && !zone) {
                // Buttons that are held (the block) hand their press and release to the panel.
                if (z->pressed == handler || z->released == handler) zone = z;
            }
        }
    }
    return zone ? zone->gameObject() : nullptr;
}

bool FightPilot::tapButton(std::string_view handler) {
    GameObject* button = buttonFor(handler);
    if (!button) return false;
    return platform::UIInput::tap(platform::UIInput::screenPoint(*button)) != nullptr;
}

bool FightPilot::pressButton(std::string_view handler, bool down) {
    GameObject* button = buttonFor(handler);
    if (!button) return false;
    const platform::Vector2 at = platform::UIInput::screenPoint(*button);
    return down ? platform::UIInput::press(at) != nullptr : platform::UIInput::release(at) != nullptr;
}

void FightPilot::steer(const Vector3& towards) {
    // The joystick moves the wrestler in the match camera's frame when there is one.
    Vector3 local = towards;
    if (GameObject* camera = GameObject::findWithTag("CameraObject")) {
        local = camera->transform()->inverseTransformDirection(towards);
    }
    platform::Vector2 stick(local.x, local.z);
    const float length = platform::distance(stick, platform::Vector2(0.0f));
    if (length < 1e-4f) {
        letGo();
        return;
    }
    platform::ScriptedInput::holdJoystick(stick / length);
    steering_ = true;
}

void FightPilot::letGo() {
    if (!steering_) return;
    platform::ScriptedInput::releaseJoystick();
    steering_ = false;
}

bool FightPilot::leaveTheMatch() {
    // The round break's resume, the summaries' continue and the reward dialog's way back to
    // the menus, once each shows.
    for (const char* path : {"RoundUpScoringMenu/Body/ResumeButton", "KoMatchSummary/Body/ContinueButton",
                             "MatchSummary/Body/ContinueButton", "QuickMatchEndMenuManager/Body/ResumeButton"}) {
        if (GameObject* button = GameObject::find(path)) {
            return platform::UIInput::tap(platform::UIInput::screenPoint(*button)) != nullptr;
        }
    }
    return false;
}

void FightPilot::letGoOfTheControls() {
    letGo();
    if (guarding_) {
        pressButton(kUnblock, false);
        guarding_ = false;
    }
}

bool FightPilot::tryTagOut() {
    // Now and then, when its wrestler is low and the partner fresher, a finger taps the tag
    // button (the movement then walks the wrestler to the partner); once a match.
    const ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    if (!panel || !panel->isSubActive || GameConstants::TotalPlayers < 2) return false;
    const float now = platform::Time::time();
    if (now < nextTagThought_) return false;
    nextTagThought_ = now + 1.0f;
    const int partner = GameConstants::CurrentActivePlayer == 1 ? 2 : 1;
    const float own = GameConstants::playerLife;
    const float fresh = GameConstants::Players_Life[static_cast<std::size_t>(partner - 1)];
    if (tags_ >= 1 || own > 30.0f || fresh < own + 40.0f || chance() > 0.5f) return false;
    // The press disables the tag buttons, so the finger finds none under it on release.
    tapButton("Substitute");
    if (!panel->isSubstitutionTriggered) return false;
    ++tags_;
    return true;
}

GameObject* FightPilot::propToFetch() {
    // Now and then, when the ring has props and the hands are free, the pilot goes for the
    // nearest one instead of the opponent.
    const PickupItemsContainer* props = PickupItemsContainer::instance.get();
    if (!props || !props->anyAllowed() || GameConstants::weaponEnabled || GameConstants::enemyWeaponEnabled) {
        fetching_ = false;
        return nullptr;
    }
    const float now = platform::Time::time();
    if (!fetching_ && now >= nextPropThought_) {
        nextPropThought_ = now + 4.0f;
        fetching_ = chance() < 0.25f;
    }
    if (!fetching_) return nullptr;
    GameObject* human = GameObject::findWithTag("MyPlayer");
    GameObject* nearest = nullptr;
    float best = platform::Mathf::Infinity;
    for (GameObject* prop : GameObject::findGameObjectsWithTag("PickUp")) {
        const platform::Transform* holder = prop->transform()->parent();
        if (holder && (holder->gameObject()->compareTag("ChairGrip") || holder->gameObject()->compareTag("EnemyChairGrip"))) {
            continue; // in someone's hands
        }
        const float d = platform::distance(prop->transform()->position(), human->transform()->position());
        if (d < best) {
            best = d;
            nearest = prop;
        }
    }
    if (!nearest) fetching_ = false;
    return nearest;
}

bool FightPilot::playTheBriefcaseFinale() {
    if (GameConstants::mode != GameConstants::GameMode::CLASHMODE || AiScript::currentState != AiScript::EnemyState::death ||
        GameConstants::isPlayerDead || GameConstants::winStatus != GameConstants::WinStatus::NONE) {
        return false;
    }
    // Set up: the climb and the grab at the top run by themselves.
    if (playerCombat::currentState == playerCombat::myPlayerState::afterDeath) {
        letGo();
        return true;
    }
    const HUDMenu* hud = HUDMenu::Share.get();
    GameObject* human = GameObject::findWithTag("MyPlayer");
    if (!human || !hud || !hud->joystick || !hud->joystick->activeInHierarchy()) {
        letGo();
        return true;
    }
    // First the ladder, the only prop still in the ring (touching it takes it into the
    // hands), then the spot where it is set up.
    GameObject* goal = GameConstants::pickedLadder ? GameObject::findWithTag("StairStart") : GameObject::findWithTag("PickUp");
    if (!goal) {
        letGo();
        return true;
    }
    const Vector3 own = human->transform()->position();
    const Vector3 to = goal->transform()->position();
    steer(Vector3(to.x - own.x, 0.0f, to.z - own.z));
    return true;
}

bool FightPilot::takeTheLessons() {
    const TutorialMenuManager* overlay = TutorialMenuManager::instance.get();
    if (!overlay) return false;
    // A finger taps the lesson's button a moment after it shows, as the instruction asks; the
    // tag lesson's button is the one inside its group.
    const float now = platform::Time::time();
    if (now < nextLessonTap_) return true;
    nextLessonTap_ = now + 1.0f;
    for (const platform::Ref<GameObject>* lesson : {&overlay->punchesButton, &overlay->kicksButton, &overlay->cutPunchesButton,
                                                    &overlay->doublePunchButton, &overlay->comboButton, &overlay->switchButton}) {
        GameObject* shown = lesson->get();
        if (!shown || !shown->activeInHierarchy()) continue;
        if (lesson == &overlay->switchButton && shown->transform()->childCount() > 0) {
            shown = shown->transform()->child(0)->gameObject();
        }
        if (platform::UIInput::tap(platform::UIInput::screenPoint(*shown))) ++taps_;
        return true;
    }
    return true;
}

void FightPilot::beforeFrame() {
    const float now = platform::Time::time();
    if (playTheBriefcaseFinale()) return;
    if (takeTheLessons()) return;
    if (!fighting()) {
        letGoOfTheControls();
        // Only a round break or a decided match puts up a screen to tap on (looking for one
        // every frame of the warm-up would cost more than the fight).
        if (foughtYet_ && (GameConstants::isRoundOver || GameConstants::winStatus != GameConstants::WinStatus::NONE)) {
            leaveTheMatch();
        }
        return;
    }
    foughtYet_ = true;
    GameObject* human = GameObject::findWithTag("MyPlayer");
    GameObject* opponent = GameObject::findWithTag("OponentTeam");
    if (!human || !opponent) return;

    // Guard: now and then, when the opponent starts an attack, hold the block for a moment.
    const bool opponentAttacks = AiScript::currentState == AiScript::EnemyState::attack;
    if (opponentAttacks && !attackSeen_) {
        attackSeen_ = true;
        if (!guarding_ && chance() < 0.3f && pressButton(kBlock, true)) {
            guarding_ = true;
            guardUntil_ = now + 1.0f;
            ++guards_;
        }
    }
    if (!opponentAttacks) attackSeen_ = false;
    if (guarding_) {
        letGo();
        if (now < guardUntil_) return;
        pressButton(kUnblock, false);
        guarding_ = false;
    }

    // While the wrestler walks to the partner, the swap runs or the controls are away (the
    // opponent tags out), the finger waits.
    const ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    const LevelManager* lm = LevelManager::lInstance.get();
    const HUDMenu* hud = HUDMenu::Share.get();
    const bool stickShown = hud && hud->joystick && hud->joystick->activeInHierarchy();
    if ((panel && panel->isSubstitutionTriggered) || GameConstants::isSubsituted || (lm && lm->substitute) || !stickShown ||
        GameConstants::enemyInSubstitute) {
        letGo();
        return;
    }
    const bool free = playerCombat::currentState == playerCombat::myPlayerState::idle &&
                      AiScript::currentState == AiScript::EnemyState::idle;
    if (free && tryTagOut()) {
        letGo();
        return;
    }

    const Vector3 own = human->transform()->position();
    Vector3 other = opponent->transform()->position();
    const playerMovement* movement = playerMovement::_instance.get();
    float gap = movement ? movement->distanceFromEnemy : platform::distance(own, other);
    const AttackButton& next = kAttacks[static_cast<std::size_t>(taps_) % std::size(kAttacks)];
    float reach = GameConstants::AttackAllowed_Distance_Simple[static_cast<std::size_t>(next.attackType)];
    if (GameObject* prop = propToFetch(); prop && !GameConstants::canAttackWithWeapon) {
        other = prop->transform()->position();
        gap = platform::distance(Vector3(own.x, 0.0f, own.z), Vector3(other.x, 0.0f, other.z));
        reach = 0.0f;
    }
    if (gap > reach - 0.1f && !(fetching_ && GameConstants::canAttackWithWeapon)) {
        steer(Vector3(other.x - own.x, 0.0f, other.z - own.z));
        return;
    }
    letGo();
    // A finger reacts: the next tap comes a moment after both wrestlers are free again.
    if (!free) {
        waitingForFree_ = true;
        return;
    }
    if (waitingForFree_) {
        waitingForFree_ = false;
        nextTap_ = now + 0.15f + 0.45f * chance();
    }
    if (now < nextTap_) return;
    if (tapButton(next.handler)) {
        ++taps_;
        waitingForFree_ = true;
        // A strike with a prop in reach is the weapon attack: the fetch is over.
        if (GameConstants::weaponEnabled) fetching_ = false;
    }
}
