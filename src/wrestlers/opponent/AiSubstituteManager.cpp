/*
 * Works in two stages: Update steers and measures while `substitute` is set, then hands over once
 * to the coroutine ManageSubstitute, which paces the swap with timed waits. The chosen partner is
 * the one-based GameConstants::Enemy_SelectedSubstitute, turned into a list index in both stages.
 * The CharacterController is off from the first walking frame until the coroutine's last steps or
 * abort. abort is the shared way out for a knock-out and for a missing partner, and it lowers the
 * flags that both stages raise.
 */
#include "wrestlers/opponent/AiSubstituteManager.hpp"

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/SubstituteEnemyManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<AiSubstituteManager> AiSubstituteManager::_instance;

void AiSubstituteManager::resetStatics() { _instance.reset(); }

namespace {
// The constant exists only so that its initialiser registers the reset at program start.
const bool registered = platform::Statics::add(&AiSubstituteManager::resetStatics);
} // namespace

void AiSubstituteManager::Awake() {
    // The first instance to wake keeps the handle; a later one leaves it alone until resetStatics
    // has cleared it.
    if (!_instance.valid()) _instance = this;
}

void AiSubstituteManager::Start() {
    enemyCollider = getComponent<platform::CharacterController>();
    // This is a copy of the list; Update picks the partner from LevelManager's own list instead.
    if (LevelManager* lm = LevelManager::lInstance.get()) substitutes = lm->Enemy_Substitutes;
}

void AiSubstituteManager::DisableColliderForSubstitute() {
    if (platform::CharacterController* c = enemyCollider.get()) c->setEnabled(false);
}

void AiSubstituteManager::EnableCollider() {
    if (platform::CharacterController* c = enemyCollider.get()) c->setEnabled(true);
}

void AiSubstituteManager::Update() {
    if (GameConstants::isPlayerDead) {
        // During the coroutine's waits `substitute` is already false, so swapping_ is what lets a
        // knock-out stop a swap under way. abort clears all three conditions, so it does not
        // repeat on the next frame.
        if (substitute || swapping_ || GameConstants::enemyInSubstitute) abort();
        return;
    }
    if (!substitute) return;
    DisableColliderForSubstitute();
    Log::info("Control is here 1");
    Log::info("Selected substitute == " + std::to_string(GameConstants::Enemy_SelectedSubstitute));
    LevelManager* lm = LevelManager::lInstance.get();
    // Member numbers start at 1: member 3 is index 2, while 0 gives -1, fails the range check and
    // ends in abort.
    const int k = GameConstants::Enemy_SelectedSubstitute - 1;
    subSelected = lm && k >= 0 && k < static_cast<int>(lm->Enemy_Substitutes.size()) ? lm->Enemy_Substitutes[static_cast<std::size_t>(k)].get() : nullptr;
    AiMovement* movement = AiMovement::_instance.get();
    if (!subSelected || !movement) {
        // Nothing to walk to: the tag-out is dropped and the opponent fights on.
        Log::warning("AiSubstituteManager: no apron model for member " + std::to_string(GameConstants::Enemy_SelectedSubstitute));
        abort();
        return;
    }
    distance = platform::distance(transform()->position(), subSelected->transform()->position());
    Log::info("Control is here 2");
    GameConstants::enemyInSubstitute = true;
    // With the default limit of 4.0, a distance of 5.2 keeps the opponent walking; exactly 4.0
    // already starts the swap.
    if (distance > distanceToSubstitute) {
        movement->canMove = true;
        return;
    }
    movement->canMove = false;
    // Cleared before the routine starts, so the next Update returns early and cannot start a
    // second swap.
    substitute = false;
    startRoutine(ManageSubstitute());
}

platform::Routine AiSubstituteManager::ManageSubstitute() {
    swapping_ = true;
    Log::info("Started Substitute co-routine");
    // Counted at the start, so a swap that is aborted later is included; AiScript's totalSubs goes
    // up only on completion.
    ++GameConstants::enemyTotalSubstitute;
    GameConstants::isEnemyGoingOut = true;
    SubstituteEnemyManager* bench = SubstituteEnemyManager::instance.get();
    AiMovement* movement = AiMovement::_instance.get();
    auto* animator = getComponent<platform::Animator>();
    if (bench) bench->SetPositionForSub();
    GameObject* positioner = bench ? bench->enemySubPositioner.get() : nullptr;
    if (movement && positioner) movement->target = positioner->transform()->position();
    if (animator) animator->setBool("ringEntry", true);
    if (movement) movement->shouldWait = true;
    co_await platform::waitSeconds(3.0f);
    // The knock-out may have come during the wait, and the member's life and model must not change
    // after it.
    if (GameConstants::isPlayerDead) {
        abort();
        co_return;
    }

    LevelManager* lm = LevelManager::lInstance.get();
    bench = SubstituteEnemyManager::instance.get();
    positioner = bench ? bench->enemySubPositioner.get() : nullptr;
    // Sent while enemyLife and Enemy_CurrentActive still describe the outgoing member.
    if (HUDMenu* hud = HUDMenu::Share.get()) {
        hud->gameObject()->sendMessage("UpdateEnemySubs", {}, platform::MessageOptions::DontRequireReceiver);
    }
    const int incoming = GameConstants::Enemy_SelectedSubstitute - 1;
    // Without a stored life for the incoming member, enemyLife keeps its present value.
    if (incoming >= 0 && incoming < static_cast<int>(GameConstants::Enemies_Life.size())) {
        GameConstants::enemyLife = GameConstants::Enemies_Life[static_cast<std::size_t>(incoming)];
    }
    if (movement && lm && lm->ringOrigin) movement->target = lm->ringOrigin->transform()->position();
    GameObject* fighter = lm ? lm->enemy.get() : gameObject();
    if (fighter && positioner) fighter->transform()->setLocalPosition(positioner->transform()->localPosition());
    if (lm) {
        // The smaller count keeps the index inside the list. With three players and incoming index
        // 1, model 1 is switched on and models 0 and 2 off.
        const int count = std::min(GameConstants::TotalPlayers, static_cast<int>(lm->Enemies.size()));
        for (int k = 0; k < count; ++k) {
            if (GameObject* model = lm->Enemies[static_cast<std::size_t>(k)].get()) model->setActive(k == incoming);
        }
    }
    // Comes after the model switch, so the incoming member's model is already the active one.
    if (AiAnimation* anim = AiAnimation::Share.get()) anim->AssignAvatar();
    if (bench) bench->SubstitutePlayer();
    co_await platform::waitSeconds(0.2f);

    if (bench) bench->SetPositionForIncoming();
    GameConstants::isEnemyGoingOut = false;
    if (animator) animator->setBool("ringEntry", true);
    co_await platform::waitSeconds(3.0f);

    if (animator) animator->setBool("ringEntry", false);
    if (movement) movement->shouldWait = false;
    lm = LevelManager::lInstance.get();
    fighter = lm ? lm->enemy.get() : gameObject();
    // Read again after SetPositionForIncoming and the wait, so the fighter is placed where the
    // positioner is now, not where it was on the way out.
    positioner = bench ? bench->enemySubPositioner.get() : nullptr;
    if (fighter && positioner) fighter->transform()->setLocalPosition(positioner->transform()->localPosition());
    if (movement && lm && lm->player) movement->target = lm->player->transform()->position();
    EnableCollider();
    if (AiScript* ai = AiScript::instance.get()) ++ai->totalSubs;
    if (AiWeaponController* weapons = AiWeaponController::_instance.get()) weapons->setHandsForChair();
    // Written near the end: up to here Enemy_CurrentActive still names the outgoing member.
    GameConstants::Enemy_CurrentActive = GameConstants::Enemy_SelectedSubstitute;
    swapping_ = false;
}

void AiSubstituteManager::abort() {
    // The human is down (or the partner is missing): the tag-out ends where it stands and
    // leaves no tag state behind; the opponent stays where the swap has put it.
    stopAllRoutines();
    swapping_ = false;
    substitute = false;
    GameConstants::enemyInSubstitute = false;
    GameConstants::isEnemyGoingOut = false;
    if (auto* animator = getComponent<platform::Animator>()) animator->setBool("ringEntry", false);
    if (AiMovement* movement = AiMovement::_instance.get()) {
        movement->shouldWait = false;
        movement->canMove = false;
    }
    EnableCollider();
    // Only the tag-out state is left for idle; a state that AiScript has entered since then stays.
    if (AiScript::currentState == AiScript::EnemyState::substitute) AiScript::currentState = AiScript::EnemyState::idle;
    // The controls return only when the human is still up, as after a missing partner; a knock-out
    // leaves the HUD as it is.
    if (!GameConstants::isPlayerDead) {
        if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
        if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
            if (GameObject* buttons = panel->ActionButtons.get()) buttons->setActive(true);
        }
    }
}
