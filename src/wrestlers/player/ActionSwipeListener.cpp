/*
 * Turns presses, swipes and taps on the player's panel into strikes, weapon attacks, blocks and
 * combos. An attack press goes through isAttackAllowed, which moves the static
 * playerCombat::currentState from idle to attack; the routine behind it then reaches CallAttack or
 * hands that lock back. Weapon attacks and close-range combos finish in a delayed call, so the
 * lock stays taken across frames. Update reopens the gate, offers the combo, steers a combo's
 * sprint-in and puts a time limit on scripted walks.
 */
#include "wrestlers/player/ActionSwipeListener.hpp"

#include <cmath>

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/ClickManager.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::Log;
using Lock = playerCombat::myPlayerState;

platform::Ref<ActionSwipeListener> ActionSwipeListener::instance;

void ActionSwipeListener::resetStatics() {
    instance.reset();
    tutorialOverlayEnded = false;
}

namespace {
const bool registered = platform::Statics::add(&ActionSwipeListener::resetStatics);

void show(const platform::Ref<platform::GameObject>& go, bool on) {
    if (platform::GameObject* g = go.get()) g->setActive(on);
}

// Where the finger (or the mouse) is, in screen pixels.
platform::Vector3 pointer() {
    const platform::Vector2 p = platform::UIInput::lastTouchPosition();
    return {p.x, p.y, 0.0f};
}
} // namespace

// ---- Lifecycle ----------------------------------------------------------------------------

void ActionSwipeListener::Awake() {
    if (!instance) instance = this;
    subTiming = 10.0f;
}

void ActionSwipeListener::Start() { startRoutine(startUp()); }

// Prepares the panel in two steps around a short wait. The wrestlers are looked up 0.1 s after the
// lists and the cooldown are set; until then playerCombatScript may still be null, and a strike is
// refused.
platform::Routine ActionSwipeListener::startUp() {
    Combos.assign(GameConstants::Combos.begin(), GameConstants::Combos.end());
    totalCombos = static_cast<int>(Combos.size());
    minComboNumber = 0;
    maxComboNumber = totalCombos;
    attackRatio = GameConstants::playerAttackRatio;
    if (!inTutorial()) DisableAllSubs();
    co_await platform::waitSeconds(0.1f);
    show(comboButton, false);
    bindWrestlers();
    if (inTutorial()) comboNumber = platform::Random::range(minComboNumber, maxComboNumber);
    show(ActionSwipeButtons, false);
    if (!inTutorial()) show(ActionButtons, true);
    InitialiseSubButtons();
}

// Looks the wrestlers up by tag and caches the components of the one in the ring. LevelManager's
// currentPlayer wins over the first object tagged MyPlayer. When neither exists, the component
// references found earlier stay as they are.
void ActionSwipeListener::bindWrestlers() {
    LevelManager* lm = LevelManager::lInstance.get();
    players.clear();
    for (platform::GameObject* g : platform::GameObject::findGameObjectsWithTag("MyPlayer")) players.emplace_back(g);
    player = players.empty() ? nullptr : players.front().get();
    enemy = platform::GameObject::findWithTag("OponentTeam");
    platform::GameObject* current = lm && lm->currentPlayer ? lm->currentPlayer.get() : player.get();
    if (!current) {
        Log::warning("ActionSwipeListener: no wrestler of the player in the ring");
        return;
    }
    playerCombatScript = current->getComponent<playerCombat>();
    playeranimation = current->getComponent<playerAnimation>();
    pm = current->getComponent<playerMovement>();
    OpponentHooks::setPlayer(current);
}

bool ActionSwipeListener::inTutorial() const { return GameConstants::mode == GameConstants::GameMode::TUTORIAL; }

bool ActionSwipeListener::weaponInReach() const {
    return GameConstants::canAttackWithWeapon && !GameConstants::enemyInSubstitute;
}

bool ActionSwipeListener::tutorialEnded() const { return tutorialOverlayEnded; }

bool ActionSwipeListener::tutorialOverlayEnded = false;

void ActionSwipeListener::tutorialMessage(const char* message) {
    // The tutorial overlay on this object receives the step messages.
    if (inTutorial()) gameObject()->sendMessage(message, {}, platform::MessageOptions::DontRequireReceiver);
}

// boundScriptedWalks comes after sprintIn, so a sprint that arrives in this frame has already
// cleared Far and is no longer counted against its time limit.
void ActionSwipeListener::Update() {
    const float dt = platform::Time::deltaTime();
    // isAttackAllowed leaves spanAttackTime at 0, so the next Update makes AttackAvailable true
    // again. The pair therefore admits at most one press between two updates.
    if (!AttackAvailable) {
        spanAttackTime -= dt;
        if (spanAttackTime <= 0.0f) AttackAvailable = true;
    }
    if (!inTutorial()) reArmTags();
    // While an object tagged MainPlayer exists, the wrestlers are bound anew in each frame. After
    // more than 3 s of such frames check is set and the search stops.
    if (!check && platform::GameObject::findWithTag("MainPlayer")) {
        bindWrestlers();
        checkTime += dt;
        if (checkTime > 3.0f) {
            checkTime = 0.0f;
            check = true;
        }
    }
    if (!inTutorial()) comboOffer();
    // Too many defended punches break the block: blockReleased runs as if the button had been let
    // go, again in each frame while both conditions hold.
    if (playerAnimation::isCovered && playerAnimation::totalPunchDefended > GameConstants::totalPunchesDefendable) blockReleased();
    Allow_AttackOrNot();
    sprintIn();
    boundScriptedWalks();
}

// Counts the cooldown down. The second test is not an else, so the update that uses up the rest
// also reopens the gate: with 0.03 s left and frames of 0.02 s, the first update leaves canAttack
// false and the second makes it true.
void ActionSwipeListener::Allow_AttackOrNot() {
    if (timeForNextAttack > 0.0f) {
        canAttack = false;
        timeForNextAttack -= platform::Time::deltaTime();
    }
    if (timeForNextAttack <= 0.0f) canAttack = true;
}

// ---- Gate ---------------------------------------------------------------------------------

bool ActionSwipeListener::isAttackAllowed() {
    // All four tests come before the first write, so a refused press changes nothing. An admitted
    // one must end in an attack or in giveLockBack, since the lock is what turns later presses
    // away. A running tag is shut out too, as the state is then substitute.
    if (AiScript::currentState != AiScript::EnemyState::idle) return false;
    if (playerCombat::currentState != Lock::idle) return false;
    if (!canAttack) return false;
    if (!AttackAvailable) return false;
    playerCombat::currentState = Lock::attack;
    spanAttackTime = 0.0f;
    AttackAvailable = false;
    return true;
}

void ActionSwipeListener::giveLockBack() {
    // Only the lock this press took goes back: an attack already running keeps it.
    if (playerCombat::currentState == Lock::attack && !isPlayingPunchAnimation()) playerCombat::currentState = Lock::idle;
}

// Wraps a routine for callers that have not taken the lock themselves. A handler that already
// holds it must call the routine directly, because a second pass through the gate would find the
// state no longer idle and refuse.
void ActionSwipeListener::gated(bool (ActionSwipeListener::*routine)()) {
    if (!isAttackAllowed()) return;
    if (!(this->*routine)()) giveLockBack();
}

// ---- Attack routines ----------------------------------------------------------------------

bool ActionSwipeListener::simpleAttack(int k) {
    // Common body of the strikes; k is the position in Attack_Simple. canAttack goes down even
    // when the strike is refused below, and Allow_AttackOrNot raises it again in the next update
    // if no cooldown is running.
    canAttack = false;
    playerCombat* combat = playerCombatScript.get();
    if (!combat) {
        Log::warning("ActionSwipeListener: no combat component to attack with");
        return false;
    }
    // These can still refuse a press that the gate let in; false tells the caller to give the lock
    // back.
    if (!combat->canAct || isPlayingPunchAnimation()) return false;
    combat->CallAttack(GameConstants::Attack_Simple[static_cast<std::size_t>(k)]);
    timeForNextAttack = attackRatio;
    // The answer is read from the lock after the call: a state other than attack counts as not
    // started.
    return playerCombat::currentState == Lock::attack;
}

// The tutorial step advances on the second press of the hook button. Press one makes
// kickButtonPressed 1 and sends PressAgain; press two makes it 2 and sends CutPunchesPerformed. A
// strike that did not start sends nothing.
bool ActionSwipeListener::AttackCross() {
    if (!simpleAttack(0)) return false;
    tutorialMessage(kickButtonPressed < 2 ? "PressAgain" : "CutPunchesPerformed");
    return true;
}

bool ActionSwipeListener::AttackJab() {
    if (!simpleAttack(1)) return false;
    tutorialMessage("PressAgain");
    return true;
}

bool ActionSwipeListener::AttackUpperCutLeft() {
    if (!simpleAttack(2)) return false;
    tutorialMessage(cutPunchButtonPressed < 2 ? "PressAgain" : "JabPerformed");
    return true;
}

bool ActionSwipeListener::AttackUpperCutRight() {
    if (!simpleAttack(3)) return false;
    tutorialMessage(cutPunchButtonPressed < 2 ? "PressAgain" : "JabPerformed");
    return true;
}

bool ActionSwipeListener::AttackSwipe() {
    if (!simpleAttack(4)) return false;
    tutorialMessage("PressAgain");
    return true;
}

bool ActionSwipeListener::AttackSwipeRight() {
    if (!simpleAttack(5)) return false;
    tutorialMessage(kickButtonPressed < 2 ? "PressAgain" : "CutPunchesPerformed");
    return true;
}

bool ActionSwipeListener::attackDoublePunch() {
    if (!simpleAttack(6)) return false;
    tutorialMessage("DoublePunchPerformed");
    return true;
}

// ---- Buttons ------------------------------------------------------------------------------

void ActionSwipeListener::Button_Jab_Cross() {
    // The gate comes before the counter, so a press refused here does not move the tutorial on.
    if (!isAttackAllowed()) return;
    int c = 0;
    if (inTutorial()) c = ++jabButtonPressed;
    if (weaponInReach()) {
        // For a pick-up the lock stays taken during the 0.7 s delay, which keeps other strikes out
        // until AttackChair runs and either attacks or gives it back.
        AttackChair_Sec(0.7f);
        return;
    }
    bool started = false;
    if (inTutorial() && !tutorialEnded()) {
        // While the tutorial's steps run the strike is fixed: the first counted press gives a jab,
        // later ones a swipe. Otherwise one of the two is drawn at random.
        started = c == 1 ? AttackJab() : AttackSwipe();
    } else {
        started = platform::Random::range(0, 2) == 0 ? AttackJab() : AttackSwipe();
    }
    if (!started) giveLockBack();
}

void ActionSwipeListener::ButtonUpperCut_Left_Right() {
    if (!isAttackAllowed()) return;
    int c = 0;
    if (inTutorial()) c = ++cutPunchButtonPressed;
    if (weaponInReach()) {
        AttackChair_Sec(0.7f);
        return;
    }
    bool started = false;
    if (inTutorial() && !tutorialEnded()) {
        started = c == 1 ? AttackUpperCutLeft() : AttackUpperCutRight();
    } else {
        started = platform::Random::range(0, 2) == 0 ? AttackUpperCutLeft() : AttackUpperCutRight();
    }
    if (!started) giveLockBack();
}

// Counts in kickButtonPressed, which AttackCross and AttackSwipeRight read to choose their
// tutorial message, so the count has to go up before they are called.
void ActionSwipeListener::ButtonHook_Left_Right() {
    if (!isAttackAllowed()) return;
    int c = 0;
    if (inTutorial()) c = ++kickButtonPressed;
    if (weaponInReach()) {
        AttackChair_Sec(0.7f);
        return;
    }
    bool started = false;
    if (inTutorial() && !tutorialEnded()) {
        started = c == 1 ? AttackCross() : AttackSwipeRight();
    } else {
        started = platform::Random::range(0, 2) == 0 ? AttackCross() : AttackSwipeRight();
    }
    if (!started) giveLockBack();
}

void ActionSwipeListener::Button_DoublePunch() {
    if (!isAttackAllowed()) return;
    if (weaponInReach()) {
        AttackChair_Sec(0.7f);
        return;
    }
    if (!attackDoublePunch()) giveLockBack();
}

// Forwards to a punch handler without taking the lock first, as both handlers pass the gate
// themselves and would refuse if it were already taken. In the tutorial, presses 1 and 2 go to the
// jab handler and press 3 onward to the upper cuts.
void ActionSwipeListener::PunchesButton() {
    int c = 0;
    if (inTutorial()) c = ++punchesButtonPressed;
    if (weaponInReach()) {
        // The weapon attack passes the gate like every other strike.
        if (isAttackAllowed()) AttackChair_Sec(0.7f);
        return;
    }
    if (inTutorial() && !tutorialEnded()) {
        if (c <= 2) {
            Button_Jab_Cross();
        } else {
            ButtonUpperCut_Left_Right();
        }
        return;
    }
    if (platform::Random::range(0, 2) == 0) {
        Button_Jab_Cross();
    } else {
        ButtonUpperCut_Left_Right();
    }
}

void ActionSwipeListener::doublePunchAttacked() { gated(&ActionSwipeListener::attackDoublePunch); }

void ActionSwipeListener::weaponAttackProcessComplete() {
    if (ChairController* chair = ChairController::_instance.get()) chair->weaponAttackCompleted = true;
}

void ActionSwipeListener::ComboAttack() {
    const bool attacking = isPlayingPunchAnimation();
    if (playerCombatScript && playerCombatScript->canAct && !attacking && !isPlayingImpactAnimation()) ++totalCombo;
}

// ---- Weapon -------------------------------------------------------------------------------

void ActionSwipeListener::AttackChair_Sec(float sec) {
    if (!inTutorial() && GameConstants::weaponEnabled) {
        // Already holding one: the press starts nothing and gives the lock back.
        giveLockBack();
        return;
    }
    GameConstants::weaponEnabled = true;
    if (ChairController* chair = ChairController::_instance.get()) {
        chair->AttackChairButtonCalled();
    } else {
        Log::warning("ActionSwipeListener: no weapon controller to pick the weapon up");
    }
    // A delay of 0 means the default of 0.5 s; the 0.7 s the buttons pass is used as given.
    invoke("AttackChair", sec == 0.0f ? 0.5f : sec);
}

// Second half of the weapon press, run by the delayed call. Things may have changed during the
// wait, so outside the tutorial canAct and the running animation are tested now.
void ActionSwipeListener::AttackChair() {
    const int t = GameConstants::isWeaponTable ? GameConstants::Table_Attack : GameConstants::Chair_Attack;
    playerCombat* combat = playerCombatScript.get();
    if (!combat) {
        Log::warning("ActionSwipeListener: no combat component for the weapon attack");
        giveLockBack();
        return;
    }
    // The tutorial branch attacks without asking canAct or the animator. It clears
    // weaponAttackCompleted, which weaponAttackProcessComplete sets again.
    if (inTutorial()) {
        tutorialMessage("WeaponAttackPerformed");
        GameConstants::attackingWithWeapon = true;
        if (ChairController* chair = ChairController::_instance.get()) chair->weaponAttackCompleted = false;
        combat->CallAttack(t);
        timeForNextAttack = attackRatio;
        return;
    }
    if (combat->canAct && !isPlayingPunchAnimation()) {
        GameConstants::attackingWithWeapon = true;
        combat->CallAttack(t);
        timeForNextAttack = attackRatio;
        return;
    }
    // Refused: the weapon stays in the hand and the lock taken 0.7 s ago goes back.
    giveLockBack();
}

// ---- Zones --------------------------------------------------------------------------------

void ActionSwipeListener::leftEndSwipePressed() { initialPosition = pointer(); }

void ActionSwipeListener::rightEndSwipePressed() { initialPosition = pointer(); }

void ActionSwipeListener::leftEndSwipeReleased() { releaseZone(false); }

void ActionSwipeListener::rightEndSwipeReleased() { releaseZone(true); }

// Sorts the released touch by its larger axis. 40 px across and 12 up is a horizontal swipe; 5
// across and 30 up is an upper cut; 8 by 3 is too short and counts as a tap. So does an exact tie
// such as 20 by 20, which passes neither strict comparison.
void ActionSwipeListener::releaseZone(bool right) {
    finalPosition = pointer();
    swipeDistanceY = std::fabs(finalPosition.y - initialPosition.y);
    swipeDistanceX = std::fabs(finalPosition.x - initialPosition.x);
    // The zones pass the attack gate like the buttons: a strike never starts while the other
    // side acts or a strike of the player runs.
    if (swipeDistanceX > swipeDistanceY && swipeDistanceX > 10.0f) {
        gated(right ? &ActionSwipeListener::AttackSwipeRight : &ActionSwipeListener::AttackSwipe);
        return;
    }
    if (swipeDistanceY > 10.0f && swipeDistanceY > swipeDistanceX) {
        gated(right ? &ActionSwipeListener::AttackUpperCutRight : &ActionSwipeListener::AttackUpperCutLeft);
        return;
    }
    ClickManager* clicks = ClickManager::CMInstance.get();
    const char* single = right ? "rightEndClicked" : "leftEndClicked";
    if (!clicks) {
        invoke(single, 0.2f);
        return;
    }
    if (right) {
        // The second tap replaces the first: it asks for the double punch and cancels the single
        // strike still waiting from the tap before.
        if (clicks->DoubleClick()) {
            gated(&ActionSwipeListener::attackDoublePunch);
            cancelInvoke(single);
        } else {
            invoke(single, 0.2f);
        }
        return;
    }
    if (clicks->DoubleClick()) {
        gated(&ActionSwipeListener::attackDoublePunch);
    } else if (clicks->DoubleClick()) {
        gated(&ActionSwipeListener::attackDoublePunch);
        cancelInvoke(single);
    } else {
        invoke(single, 0.2f);
    }
}

// Takes the lock when the delayed call runs, not at the tap, so an attack that began in the
// meantime makes it refuse.
void ActionSwipeListener::leftEndClicked() { gated(&ActionSwipeListener::AttackJab); }

void ActionSwipeListener::rightEndClicked() { gated(&ActionSwipeListener::AttackCross); }

// ---- Block --------------------------------------------------------------------------------

void ActionSwipeListener::blockPressed() {
    isBlocked = true;
    if (playerCombat* combat = playerCombatScript.get()) combat->CallDefense("block_1");
}

void ActionSwipeListener::blockReleased() {
    isBlocked = false;
    if (playerCombat* combat = playerCombatScript.get()) combat->CallDefense("block_3");
}

// ---- Combo --------------------------------------------------------------------------------

void ActionSwipeListener::comboOffer() {
    // Decides afresh in each update whether the combo button shows. A missing HUD or circle counts
    // as not full. The limits are strict: enemyLife of exactly 10 offers nothing.
    HUDMenu* hud = HUDMenu::Share.get();
    const bool circleFull = hud && hud->playerComboCircle && hud->playerComboCircle->fillAmount() > 0.95f;
    const bool offered = GameConstants::enemyLife > 10.0f && AiScript::enemyCurrentState != AiScript::enemyState::breathing &&
                         circleFull && !GameConstants::isSubsituted && !isSubstitutionTriggered && !GameConstants::SelectedCombos.empty();
    if (offered) {
        playerCombat::playerCurrentState = playerCombat::playerState::offensive;
        show(comboButton, true);
        if (hud->playerComboCircle) hud->playerComboCircle->gameObject()->setActive(true);
    } else {
        show(comboButton, false);
    }
}

void ActionSwipeListener::AttackCombo() {
    // A held substitute lock is let through although the gate refuses it: this is how the opening
    // combo after a tag starts. In other states the gate takes the lock as for a strike.
    if (!isAttackAllowed() && playerCombat::currentState != Lock::substitute) return;
    if (GameConstants::SelectedCombos.empty() && !TestCombo && !inTutorial()) {
        // No combo chosen for this match: nothing to draw from.
        Log::info("Total combos are : 0");
        giveLockBack();
        return;
    }
    // Needed for the substitute case, where the gate did not set the lock.
    playerCombat::currentState = Lock::attack;
    if (GameConstants::weaponEnabled) {
        if (ChairController* chair = ChairController::_instance.get()) chair->DropChair();
    }
    OpponentHooks::stopAnimationRoutines();
    if (playerAnimation* anim = playeranimation.get()) anim->stopAllRoutines();
    GameConstants::playerComboStamina = 0.0f;
    playingCombo = true;
    show(comboButton, false);

    const auto& getUp = GameConstants::Attack_GetUp;
    int type = 0;
    // Three sources for the attack: the test switch takes comboNumber as set, clamped to the
    // table; the tutorial draws an index into Attack_GetUp; a match draws from SelectedCombos.
    if (TestCombo) {
        const std::size_t n = isGetUpTest ? getUp.size() : GameConstants::Attack_Combo.size();
        const std::size_t k = static_cast<std::size_t>(std::clamp(comboNumber, 0, static_cast<int>(n) - 1));
        type = isGetUpTest ? getUp[k] : GameConstants::Attack_Combo[k];
    } else if (inTutorial()) {
        comboNumber = platform::Random::range(0, 15);
        type = getUp[static_cast<std::size_t>(comboNumber)];
    } else {
        const int count = static_cast<int>(GameConstants::SelectedCombos.size());
        Log::info("Total combos are : " + std::to_string(count));
        const int i = platform::Random::range(0, count);
        Log::info("Selected combo = " + std::to_string(i));
        comboNumber = GameConstants::SelectedCombos[static_cast<std::size_t>(i)];
        if (comboNumber < 0 || comboNumber >= static_cast<int>(getUp.size())) {
            Log::warning("ActionSwipeListener: combo " + std::to_string(comboNumber) + " is not in the table, using combo 0");
            comboNumber = 0;
        }
        type = getUp[static_cast<std::size_t>(comboNumber)];
    }
    attackType = type;

    // Near enough, or with no movement component to sprint with, the combo plays after 0.3 s.
    // Beyond 2.1 this function only arms the sprint, and sprintIn plays the combo on arrival.
    playerMovement* movement = pm.get();
    if (!movement || movement->distanceFromEnemy <= 2.1f) {
        invoke("playComboAnimation", 0.3f);
        return;
    }
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->Deactivate_PickupItems();
    float d = 0.0f;
    // The attack type also selects the distance table: below 20 it indexes the simple one, 20 to
    // 29 the combo one less 20, from 30 the get-up one less 30. Type 34 reads
    // Attacking_Distance_ComboGetup[4]; a negative type is raised to 0.
    if (attackType < 20) {
        d = GameConstants::Attacking_Distance_Simple[static_cast<std::size_t>(std::max(0, attackType))];
    } else if (attackType < 30) {
        d = GameConstants::Attacking_Distance_Combo[static_cast<std::size_t>(attackType - 20)];
    } else {
        d = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(attackType - 30)];
    }
    movement->distanceTillSprint = d + movement->sprintOffset;
    movement->sprint = true;
    Far = true;
    calledCombo = true;
}

// testCombo takes effect only with TestCombo on; otherwise AttackCombo draws its own number over
// it.
void ActionSwipeListener::AttackComboOf() {
    comboNumber = testCombo;
    AttackCombo();
}

// Acts only between AttackCombo's sprint order and the start of the animation. Far goes down once
// the distance falls below distanceTillSprint, and the combo may then play.
void ActionSwipeListener::sprintIn() {
    playerMovement* movement = pm.get();
    if (!movement || !calledCombo) return;
    if (movement->distanceFromEnemy < movement->distanceTillSprint) Far = false;
    LevelManager* lm = LevelManager::lInstance.get();
    if (Far) {
        if (lm && lm->player && lm->enemy) {
            const platform::Vector3 target = lm->enemy->transform()->position();
            platform::Transform* self = lm->player->transform();
            // The height difference is left out so the wrestler turns without tilting. A zero
            // vector has no direction to look in, so the rotation then stays.
            const platform::Vector3 dir{target.x - self->position().x, 0.0f, target.z - self->position().z};
            if (platform::magnitude(dir) > 0.0f) self->setRotation(platform::lookRotation(dir));
        }
        return;
    }
    // On arrival the combo is held back while the opponent shows an impact or EnemyComboStatus is
    // set; calledCombo stays set, so the next update tries again.
    if (OpponentHooks::isPlayingImpactAnimation() || GameConstants::EnemyComboStatus) return;
    playComboAnimation();
    calledCombo = false;
}

// Reached by the delayed call at close range or from sprintIn. It passes no gate, since
// AttackCombo has already taken the lock.
void ActionSwipeListener::playComboAnimation() {
    GameConstants::isSubsituted = false;
    if (playerAnimation* anim = playerAnimation::Share.get()) anim->stopAnimation("ringEntry");
    playerCombat* combat = playerCombatScript.get();
    if (!combat) {
        Log::warning("ActionSwipeListener: no combat component for the combo");
        playerCombat::currentState = Lock::idle;
    } else if (!inTutorial()) {
        combat->CallAttack(attackType);
        GameConstants::playerComboStamina = 0.0f;
        isComboButtonActive = false;
        playingCombo = false;
    } else {
        combat->CallAttack(attackType);
        tutorialMessage("ComboPerformed");
    }
    GameConstants::substitueInProgress = false;
}

// ---- Animation probes, pause --------------------------------------------------------------

bool ActionSwipeListener::isPlayingPunchAnimation() const {
    // Reads the animator's attack flag. Without an animation component or an animator the answer
    // is false, so this probe then holds no strike back.
    playerAnimation* anim = playeranimation.get();
    if (!anim) return false;
    platform::Animator* a = anim->gameObject()->getComponentInChildren<platform::Animator>();
    return a && a->getBool("attack");
}

bool ActionSwipeListener::isPlayingImpactAnimation() const {
    platform::GameObject* e = enemy.get();
    if (!e) return false;
    platform::Animator* a = e->getComponentInChildren<platform::Animator>();
    return a && a->getBool("impact");
}

void ActionSwipeListener::pauseButtonClicked() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the pause screen")) platform::instantiate(prefabs->PauseMenu);
    OnPause();
}

void ActionSwipeListener::OnPause() {
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
    show(ActionButtons, false);
    show(pauseButton, false);
}

void ActionSwipeListener::OnUnPause() {
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
    show(ActionButtons, true);
    show(pauseButton, true);
}

// ---- The panel's own combo lists ----------------------------------------------------------

void ActionSwipeListener::RetrieveDataFromJson() {
    MyCombosData.clear();
    SelectedCombos.clear();
    for (int slot = 0; slot < 10; ++slot) {
        const std::string text = GameConstants::GetCombo(slot);
        // Empty and unreadable slots are skipped, so the lists are packed: records in slots 0 and
        // 3 end up at positions 0 and 1.
        if (text.empty()) continue;
        std::string reason;
        if (auto record = ComboData::fromJson(text, &reason)) {
            SelectedCombos.push_back(record->comboNumber);
            MyCombosData.push_back(*record);
        } else {
            Log::info("Combo slot " + std::to_string(slot) + " read as empty: " + reason);
        }
    }
    retrieved_ = true;
}

void ActionSwipeListener::SaveDataToJson() {
    // Writing lists that were never read from the slots would empty all ten of them.
    if (!retrieved_) {
        Log::warning("ActionSwipeListener: the combo slots were not read, nothing is written");
        return;
    }
    const platform::PlayerPrefs::SaveTogether together; // the ten slots in one save
    for (int slot = 0; slot < 10; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // Records go back by list position, and slots past the end receive an empty string. Two
        // records fill slots 0 and 1 and clear 2 to 9.
        GameConstants::SelectCombo(slot, i < MyCombosData.size() ? MyCombosData[i].toJson() : std::string());
    }
}

// Uses up one count of a combo and saves at once. Reading the slots first matters, since otherwise
// SaveDataToJson would refuse and the use would be lost.
void ActionSwipeListener::DecrementCombo(int number) {
    if (!retrieved_) RetrieveDataFromJson();
    for (auto it = MyCombosData.begin(); it != MyCombosData.end();) {
        // The count drops only after the number matched, so other records stay untouched. A count
        // of 3 becomes 2 and stays; a count of 1 becomes 0 and the record goes, with erase already
        // returning the next element.
        if (it->comboNumber == number && --it->counts < 1) {
            it = MyCombosData.erase(it);
        } else {
            ++it;
        }
    }
    std::erase(SelectedCombos, number);
    SaveDataToJson();
}

// Maps names to handlers; the static table is built on the first call and shared by later ones.
// The names this class passes to invoke, such as AttackChair or leftEndClicked, stand here too, so
// a rename has to change both places.
const platform::MethodTable& ActionSwipeListener::methods() const {
    static const auto table = platform::MethodTable::of<ActionSwipeListener>({
        {"PunchesButton", &ActionSwipeListener::PunchesButton},
        {"Button_Jab_Cross", &ActionSwipeListener::Button_Jab_Cross},
        {"ButtonUpperCut_Left_Right", &ActionSwipeListener::ButtonUpperCut_Left_Right},
        {"ButtonHook_Left_Right", &ActionSwipeListener::ButtonHook_Left_Right},
        {"Button_DoublePunch", &ActionSwipeListener::Button_DoublePunch},
        {"AttackCombo", &ActionSwipeListener::AttackCombo},
        {"blockPressed", &ActionSwipeListener::blockPressed},
        {"blockReleased", &ActionSwipeListener::blockReleased},
        {"leftEndSwipePressed", &ActionSwipeListener::leftEndSwipePressed},
        {"leftEndSwipeReleased", &ActionSwipeListener::leftEndSwipeReleased},
        {"rightEndSwipePressed", &ActionSwipeListener::rightEndSwipePressed},
        {"rightEndSwipeReleased", &ActionSwipeListener::rightEndSwipeReleased},
        {"pauseButtonClicked", &ActionSwipeListener::pauseButtonClicked},
        {"doublePunchAttacked", &ActionSwipeListener::doublePunchAttacked},
        {"weaponAttackProcessComplete", &ActionSwipeListener::weaponAttackProcessComplete},
        {"AttackComboOf", &ActionSwipeListener::AttackComboOf},
        {"ComboAttack", &ActionSwipeListener::ComboAttack},
        {"AttackCovered", &ActionSwipeListener::AttackCovered},
        {"AttackChair", &ActionSwipeListener::AttackChair},
        {"playComboAnimation", &ActionSwipeListener::playComboAnimation},
        {"leftEndClicked", &ActionSwipeListener::leftEndClicked},
        {"rightEndClicked", &ActionSwipeListener::rightEndClicked},
        {"OnPause", &ActionSwipeListener::OnPause},
        {"OnUnPause", &ActionSwipeListener::OnUnPause},
        {"Substitute", &ActionSwipeListener::Substitute},
        {"substitutionReleased", &ActionSwipeListener::substitutionReleased},
        {"ActiveSubstitute", &ActionSwipeListener::ActiveSubstitute},
        {"EnableAllSubs", &ActionSwipeListener::EnableAllSubs},
        {"DisableAllSubs", &ActionSwipeListener::DisableAllSubs},
        {"InitialiseSubButtons", &ActionSwipeListener::InitialiseSubButtons},
        {"ChangePosition", &ActionSwipeListener::ChangePosition},
    });
    return table;
}
