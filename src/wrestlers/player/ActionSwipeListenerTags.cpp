// The tag side of the touch panel: the tag buttons, their set-up, disabling and re-arming,
// the press that starts a tag, the swap and the hand-back.
#include <charconv>

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/MovementCameraFocus.hpp"
#include "match/SubstitutePlayerManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Log;
using Lock = playerCombat::myPlayerState;

namespace {

void show(const platform::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}

// A tag button's name is the team index it brings in; anything else is no index (0).
int teamIndexOf(const GameObject& button) {
    // from_chars stops at the first character that does not fit a number, so the end test makes
    // the whole name count: "2" gives 2, while "2b", "Tag" and an empty name give 0. A number too
    // large for int fails through ec.
    const std::string& name = button.name();
    int value = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size()) return 0;
    return value;
}

platform::Sprite* childSprite(GameObject& parent, int index) {
    platform::Transform* child = parent.transform()->child(index);
    return child ? child->gameObject()->getComponent<platform::Sprite>() : nullptr;
}

void setRingEntry(bool on) {
    playerAnimation* anim = playerAnimation::Share.get();
    if (platform::Animator* a = anim ? anim->animator.get() : nullptr) a->setBool("ringEntry", on);
}

// Players_Life starts at 0 while team indices start at 1, so index 2 reads entry 1. An index
// outside the list gives 0 life instead of reading past its end.
float memberLife(int teamIndex) {
    const int k = teamIndex - 1;
    if (k < 0 || k >= static_cast<int>(GameConstants::Players_Life.size())) return 0.0f;
    return GameConstants::Players_Life[static_cast<std::size_t>(k)];
}

} // namespace

bool ActionSwipeListener::sideFieldsTwo() const { return GameConstants::TotalPlayers >= 2; }

std::string ActionSwipeListener::faceOf(int teamIndex) const {
    // Slot s holds team index s + 1; its wrestler's face is the registry's avatar of that number.
    const PrefabsContainer* prefabs = PrefabsContainer::instance.get();
    // Two shifts by one: team index 2 asks for slot 1, and if wrestler 5 stands there the face is
    // playerAvatars[4]. A number below 1 or past the list gives an empty name.
    const int w = GameConstants::GetSelectedPlayer(teamIndex - 1);
    if (!prefabs || w < 1 || w > static_cast<int>(prefabs->playerAvatars.size())) return {};
    return prefabs->playerAvatars[static_cast<std::size_t>(w - 1)];
}

// ---- Buttons ------------------------------------------------------------------------------

void ActionSwipeListener::OnEnable() { InitialiseSubButtons(); }

void ActionSwipeListener::DisableAllSubs() { setAllSubs(false); }

void ActionSwipeListener::EnableAllSubs() { setAllSubs(true); }

// The tag buttons of the side's partner slots, pressable with their mark shown, or neither.
void ActionSwipeListener::setAllSubs(bool on) {
    // The bound is the size of the side, one more than its partners, so the loop stops early at
    // the first missing child. Child 2 of a button is its mark.
    if (GameObject* box = substituteButton.get()) {
        for (int i = 0; i < GameConstants::TotalPlayers; ++i) {
            platform::Transform* child = box->transform()->child(i);
            if (!child) break;
            if (auto* b = child->gameObject()->getComponent<platform::Button>()) b->setIsEnabled(on);
            if (platform::Transform* mark = child->child(2)) mark->gameObject()->setActive(on);
        }
    }
    // Set even without a button box, because reArmTags counts only while this is false.
    isSubActive = on;
}

void ActionSwipeListener::InitialiseSubButtons() {
    if (GameConstants::TotalPlayers <= 1) {
        show(substituteButton, false);
        return;
    }
    // Each partner slot shows the member who waits there: at the start the side's later
    // members; after a tag the member who went out, as the pressed button shows.
    for (int i = 1; i < GameConstants::TotalPlayers; ++i) {
        // Slot i reads button i - 1. In a side of three, slot 1 reads child 0: named "2" it shows
        // member 2, and named "1" after a tag it shows member 1. A name that is no number gives 0
        // and is raised to 1. Without a button the slot falls back to member i + 1.
        int member = i + 1;
        if (GameObject* box = substituteButton.get()) {
            if (platform::Transform* button = box->transform()->child(i - 1)) member = std::max(1, teamIndexOf(*button->gameObject()));
        }
        const auto slot = static_cast<std::size_t>(i);
        if (slot < subAvatar.size() && subAvatar[slot]) subAvatar[slot]->setSpriteName(faceOf(member));
        if (slot < subProgress.size() && subProgress[slot]) subProgress[slot]->setFillAmount(memberLife(member) / 100.0f);
    }
}

// Brings the tag buttons back after 10 s spent more than 5 units from the partner. Coming closer
// pauses the countdown without restarting it: 4 s apart, a spell beside the partner and a little
// over 6 s more apart enable the buttons.
void ActionSwipeListener::reArmTags() {
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* current = lm ? lm->currentPlayer.get() : nullptr;
    // The object tagged "SubstitutePlayer" is the player's bench, which carries its manager.
    const SubstitutePlayerManager* bench = SubstitutePlayerManager::instance.get();
    GameObject* partner = bench ? bench->gameObject() : GameObject::findWithTag("SubstitutePlayer");
    if (!current || !partner || isSubActive) return;
    if (platform::distance(current->transform()->position(), partner->transform()->position()) <= 5.0f) return;
    subTiming -= platform::Time::deltaTime();
    if (subTiming < 0.0f) {
        EnableAllSubs();
        subTiming = 10.0f;
    }
}

// ---- The press ----------------------------------------------------------------------------

void ActionSwipeListener::Substitute(GameObject* subButton) {
    if (!subButton) {
        Log::warning("ActionSwipeListener: a tag press without its button");
        return;
    }
    const int index = teamIndexOf(*subButton);
    // Rejects a name that is no number, since teamIndexOf then gives 0, and the member already in
    // the ring.
    if (index < 1 || index > GameConstants::TotalPlayers || index == GameConstants::CurrentActivePlayer) {
        Log::warning("ActionSwipeListener: the tag button \"" + subButton->name() + "\" names no partner");
        return;
    }
    // These tests stand before the gate because isAttackAllowed takes the lock; returning after it
    // would leave the lock taken with no tag to free it.
    if (!sideFieldsTwo() || swapping_ || isSubstitutionTriggered) return;
    if (!isAttackAllowed()) return;
    // The partner is stored only for a press that goes through.
    GameConstants::SelectedSubstitute = index;
    subButtonPressed = subButton;
    substitutionPressed();
}

// Turns the attack lock just taken by the gate into a substitute lock, which shuts out strikes but
// still lets AttackCombo in. Outside the tutorial it also hides the controls and starts the timed
// walk; the swap itself is left to switchPlayers.
void ActionSwipeListener::substitutionPressed() {
    playerCombat::currentState = Lock::substitute;
    ChairController* chair = ChairController::_instance.get();
    platform::BoxCollider* reach = chair ? chair->colliderThis.get() : nullptr;
    if (inTutorial()) {
        tutorialMessage("SwitchPerformed");
        GameConstants::inTutotialSubstitute = true;
        if (reach) {
            reach->setEnabled(false);
            reach->setEnabled(true);
        }
    } else {
        if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
        show(ActionButtons, false);
        // Marks the tag as requested: comboOffer hides its button, Substitute refuses another
        // press and boundScriptedWalks starts timing the walk.
        isSubstitutionTriggered = true;
        tagWalkTime_ = 0.0f;
        if (reach) reach->setEnabled(false);
        DisableAllSubs();
        if (reach) reach->setEnabled(true);
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->Deactivate_PickupItems();
    }
    OpponentHooks::disableWeaponCollider();
}

void ActionSwipeListener::ActiveSubstitute() {
    OpponentHooks::clearTagOutStarted();
}

// Undoes what substitutionPressed set up. The tag buttons are not enabled here; they return
// through reArmTags, as isSubActive is already false.
void ActionSwipeListener::giveUpTagWalk() {
    // The walk did not reach the partner: the request is dropped and the lock given back.
    Log::warning("ActionSwipeListener: the tag walk did not reach the partner, the tag is given up");

    isSubstitutionTriggered = false;
    GameConstants::substitueInProgress = false;
    if (playerCombat::currentState == Lock::substitute) playerCombat::currentState = Lock::idle;
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
    show(ActionButtons, true);
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->Activate_PickupItems();
    OpponentHooks::enableWeaponCollider();
    if (playerAnimation* anim = playeranimation.get()) anim->Walk(0.0f);
}

// Puts a time limit on the two walks that otherwise end by arriving. Each timer returns to 0 as
// soon as its conditions fail, so separate walks do not add up. With tagWalkLimit at 8, the tag is
// given up in the first update that takes the count past 8 s.
void ActionSwipeListener::boundScriptedWalks() {
    const float dt = platform::Time::deltaTime();
    if (isSubstitutionTriggered && !swapping_) {
        tagWalkTime_ += dt;
        if (tagWalkTime_ > tagWalkLimit) giveUpTagWalk();
    } else {
        tagWalkTime_ = 0.0f;
    }
    playerMovement* movement = pm.get();
    // The limit covers the approach only: when sprintIn clears Far on arrival, the timer goes back
    // to 0.
    if (calledCombo && Far && movement && movement->sprint) {
        sprintTime_ += dt;
        if (sprintTime_ > sprintLimit) {
            // The sprint-in did not close in: the combo is dropped and the lock given back.
            Log::warning("ActionSwipeListener: the sprint-in did not reach the opponent, the combo is dropped");
            movement->sprint = false;
            calledCombo = false;
            Far = false;
            playingCombo = false;
            if (playerAnimation* anim = playeranimation.get()) anim->Sprint(false);
            if (LevelManager* lm = LevelManager::lInstance.get()) lm->Activate_PickupItems();
            if (playerCombat::currentState == Lock::attack || playerCombat::currentState == Lock::substitute) {
                playerCombat::currentState = Lock::idle;
            }
            sprintTime_ = 0.0f;
        }
    } else {
        sprintTime_ = 0.0f;
    }
}

// ---- The swap -----------------------------------------------------------------------------

void ActionSwipeListener::ManageSubButton(GameObject* btn) {
    if (!btn) return;
    // Turns the pressed button into the one for the member leaving the ring, so it has to run
    // before resetSubstitutions updates CurrentActivePlayer. Member 1 tagging with button "2"
    // renames it "1"; the next press of it brings member 1 back.
    const int out = GameConstants::CurrentActivePlayer;
    btn->setName(std::to_string(out));
    platform::Transform* bar = btn->transform()->child(0);
    Log::error("active: " + faceOf(out));
    Log::error(bar ? bar->gameObject()->name() : std::string());
    if (platform::Sprite* face = childSprite(*btn, 1)) face->setSpriteName(faceOf(out));
    if (platform::Sprite* life = childSprite(*btn, 0)) life->setFillAmount(memberLife(out) / 100.0f);
    Log::error("selected: " + faceOf(GameConstants::SelectedSubstitute));
}

// Used when a knock-out cuts the swap short, in place of the hand-back: it lowers the flags and
// re-enables the movement controller that switchPlayers turned off.
void ActionSwipeListener::endSwap() {
    swapping_ = false;
    GameConstants::isSubsituted = false;
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->substitute = false;
    if (playerMovement* movement = playerMovement::_instance.get()) {
        if (movement->controller) movement->controller->setEnabled(true);
    }
    setRingEntry(false);
}

// First stage of a tag: the wrestler is turned to the apron with the ring entry flag set for 3 s,
// then models, life and camera change over. In a match the hand-back follows and keeps swapping_
// set; the tutorial goes on with two delayed calls.
platform::Routine ActionSwipeListener::switchPlayers() {
    swapping_ = true;
    LevelManager* lm = LevelManager::lInstance.get();
    SubstitutePlayerManager* bench = SubstitutePlayerManager::instance.get();
    if (!inTutorial()) {
        Log::error("2 should be : " + (subButtonPressed ? subButtonPressed->name() : std::string()));
        ManageSubButton(subButtonPressed.get());
    }
    OpponentHooks::enableWeaponCollider();
    playerMovement* movement = playerMovement::_instance.get();
    if (movement && movement->controller) movement->controller->setEnabled(false);
    GameConstants::isSubsituted = true;
    if (lm) lm->substitute = true;
    if (bench) bench->SetPositionForSub();
    GameObject* positioner = bench ? bench->subPositioner.get() : nullptr;
    GameObject* current = lm ? lm->currentPlayer.get() : nullptr;
    if (current && positioner) {
        const platform::Vector3 p = positioner->transform()->position();
        current->transform()->lookAt({p.x, current->transform()->position().y, p.z});
    }
    setRingEntry(true);
    co_await platform::waitSeconds(3.0f);

    // The swap of models, life, grip and focus. A missing piece ends the swap here, with
    // the hand-back still to follow, so that nothing is left half-swapped with the lock held.
    lm = LevelManager::lInstance.get();
    // The raw pointers from before the 3 s wait are read again, since their objects may have
    // changed or gone in the meantime.
    bench = SubstitutePlayerManager::instance.get();
    current = lm ? lm->currentPlayer.get() : nullptr;
    positioner = bench ? bench->subPositioner.get() : nullptr;
    // SelectedSubstitute counts from 1 and Players from 0, so partner 2 is Players[1]; a result
    // outside the list is caught below.
    const int incoming = GameConstants::SelectedSubstitute - 1;
    const bool knockedOut = GameConstants::isPlayerDead || GameConstants::isEnemyDead;
    if (knockedOut) {
        // A knock-out during the swap ends the tag where it stands.
        endSwap();
        co_return;
    }
    if (!lm || !bench || !current || !positioner || incoming < 0 || incoming >= static_cast<int>(lm->Players.size()) ||
        !lm->Players[static_cast<std::size_t>(incoming)]) {
        Log::warning("ActionSwipeListener: the swap is missing a wrestler or the apron positioner; it ends here");
    } else {
        GameConstants::playerLife = memberLife(GameConstants::SelectedSubstitute);
        if (playerAnimation* anim = playerAnimation::Share.get()) anim->reEnter = true;
        lm->substitute = true;
        const int count = std::min(GameConstants::TotalPlayers, static_cast<int>(lm->Players.size()));
        // Leaves the incoming model as the active one of the side. AssignAvatar comes after the
        // loop, when that change is complete.
        for (int k = 0; k < count; ++k) {
            if (GameObject* model = lm->Players[static_cast<std::size_t>(k)].get()) model->setActive(k == incoming);
        }
        if (playerAnimation* anim = playerAnimation::Share.get()) anim->AssignAvatar();
        bench->SubstitutePlayer();
        current->transform()->setLocalPosition(positioner->transform()->localPosition());
        current->transform()->setRotation(positioner->transform()->rotation());
        playerMovement::canMove = false;
        if (GameObject* reach = GameObject::findWithTag("PlayerCollider")) {
            if (auto* chair = reach->getComponent<ChairController>()) chair->setHandsForChair();
        }
        if (GameObject* focus = GameObject::findWithTag("MovementFocus")) {
            if (auto* follow = focus->getComponent<MovementCameraFocus>()) follow->setPlayerCamera();
        }
        GameConstants::isSubsituted = true;
        setRingEntry(true);
    }
    // The order of the delays matters: ChangePosition places the wrestler at 3.0 s, and the combo
    // starts from there at 3.5 s. AttackCombo accepts the substitute lock if it is still held.
    if (inTutorial()) {
        if (bench) bench->SetPositionForIncoming();
        invoke("ChangePosition", 3.0f);
        invoke("AttackCombo", 3.5f);
        swapping_ = false;
        co_return;
    }
    startRoutine(resetSubstitutions());
}

// Hands control back in stages: after 3 s the wrestler is placed, after 4 s the joystick returns
// with the opening combo or an idle lock, after 6 s the attack buttons and pick-ups come back.
platform::Routine ActionSwipeListener::resetSubstitutions() {
    swapping_ = true;
    if (SubstitutePlayerManager* bench = SubstitutePlayerManager::instance.get()) bench->SetPositionForIncoming();
    co_await platform::waitSeconds(3.0f);
    GameConstants::CurrentActivePlayer = GameConstants::SelectedSubstitute;
    ChangePosition();
    co_await platform::waitSeconds(1.0f);
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
    // AttackCombo turns back when no combo is chosen, and giveLockBack leaves a substitute lock
    // alone, so an empty list has to go to the branch that frees the lock.
    if (GameConstants::enemyLife > 11.0f && !GameConstants::SelectedCombos.empty()) {
        AttackCombo();
    } else {
        playerCombat::currentState = Lock::idle;
        // The tag is over: without the opening combo (whose start clears it) nothing else
        // would, and the match camera would stay on the wrestler's own focus for good.
        GameConstants::substitueInProgress = false;
    }
    co_await platform::waitSeconds(2.0f);
    show(ActionButtons, true);
    if (GameObject* wall = GameObject::findWithTag("wall")) wall->setLayer(platform::LayerMask::nameToLayer("Default"));
    if (LevelManager* driver = LevelManager::lInstance.get()) driver->Activate_PickupItems();
    swapping_ = false;
}

// Shared by resetSubstitutions and the tutorial's delayed call. Placing needs both the wrestler
// and the positioner; the movement controller is turned on again even if one of them is missing.
void ActionSwipeListener::ChangePosition() {
    LevelManager* lm = LevelManager::lInstance.get();
    SubstitutePlayerManager* bench = SubstitutePlayerManager::instance.get();
    GameObject* current = lm ? lm->currentPlayer.get() : nullptr;
    GameObject* positioner = bench ? bench->subPositioner.get() : nullptr;
    if (current && positioner) {
        current->transform()->setLocalPosition(positioner->transform()->localPosition());
        current->transform()->setRotation(positioner->transform()->rotation());
    }
    if (playerMovement* movement = playerMovement::_instance.get()) {
        if (movement->controller) movement->controller->setEnabled(true);
    }
    // The swap is over once the wrestler stands in its place (the tutorial's swap and the
    // hand-back both end here): the flag that a swap is under way goes down with it.
    if (lm) lm->substitute = false;
}
