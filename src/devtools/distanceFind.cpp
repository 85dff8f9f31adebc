/*
 * Runs the corner combo as a small state machine that Update advances by at most one state per
 * frame. Attack clears Ended and starts a routine that sets the state, the start time and the
 * length of the drive, which Update then reads. The opponent is moved to the corner, the run goes
 * on until the two are close, and the hit step raises the last triggers, sets Ended and schedules
 * ResetValues. Start stores both poses for Reset. The animators are optional, but without player2
 * Update does nothing.
 */
#include "devtools/distanceFind.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

void distanceFind::Start() {
    // Reset returns to this pose. player2 has to be set by now for the opponent's pose to be
    // captured as well.
    playerPosition = transform()->position();
    playerRotation = transform()->eulerAngles();
    if (player2) {
        enemyPosition = player2->position();
        enemyRotation = player2->eulerAngles();
    }
}

void distanceFind::Update() {
    if (!player2) return;
    Distance = distance(transform()->position(), player2->position());
    if (look) {
        transform()->lookAt(*player2);
        player2->lookAt(*transform());
    }
    // Distance and the look option above keep working between combos; only the state machine stops
    // here.
    if (Ended) return;

    switch (comboState) {
    case CornerCombo::MoveToCorner: {
        Transform* target = corner();
        // None has no step of its own, so after a missing corner the combo rests until another
        // Attack.
        if (!target) {
            comboState = CornerCombo::None;
            break;
        }
        if (distance(player2->position(), target->position()) > 0.1f) {
            // With speed 0.1 and a journey of 2, 4 seconds give a fraction of 0.4 / 2 = 0.2.
            distCovered = (Time::time() - startTime) * speed;
            // A drive that began at the corner has no length to divide by: it is complete.
            fracJourney = journeyLength > 0.0f ? distCovered / journeyLength : 1.0f;
            // The blend starts from the opponent's present position, so each frame closes that
            // share of the remaining gap, not a fixed length. The clamp keeps him from passing the
            // corner once the fraction exceeds 1. The platform:: is needed because the float
            // member lerp hides the function inside this class.
            player2->setPosition(platform::lerp(player2->position(), target->position(), Mathf::clamp01(fracJourney)));
            if (origin) player2->lookAt(*origin->transform());
        } else {
            // The switch has already been entered, so the run begins with the next Update.
            comboState = CornerCombo::RunAfterEnemy;
        }
        break;
    }
    case CornerCombo::RunAfterEnemy:
        // The run clip's own movement closes the gap; nothing here moves the attacker.
        trigger(playerAnim, "Run");
        transform()->lookAt(*player2);
        trigger(enemyAnim, "InCorner");
        if (distance(transform()->position(), player2->position()) <= 1.1f) comboState = CornerCombo::HitCombo;
        break;
    case CornerCombo::HitCombo:
        trigger(playerAnim, "AttackCombo");
        trigger(enemyAnim, "ImpactCombo");
        Run = false;
        // Closes the state machine from the next Update on, until Attack clears it again.
        Ended = true;
        MaintainDistance();
        // ResetValues clears the two triggers raised above, so it is delayed, not called directly.
        // The name is a string and must stay the same as the entry in methods().
        invoke("ResetValues", 0.5f);
        comboState = CornerCombo::None;
        break;
    case CornerCombo::None:
        break;
    }
}

void distanceFind::Attack() {
    Ended = false;
    comboCoroutine = startRoutine(MoveToCornerPosition());
}

Routine distanceFind::MoveToCornerPosition() {
    comboState = CornerCombo::MoveToCorner;
    startTime = Time::time();
    Transform* target = corner();
    // Update divides by this length, so it is measured anew for each attack; a missing opponent or
    // corner gives 0, which Update handles.
    journeyLength = player2 && target ? distance(player2->position(), target->position()) : 0.0f;
    // The number goes in before the trigger, so it is already set when Attack_ is raised. Impact
    // keeps the same order.
    setFloat(playerAnim, "AttackNum", static_cast<float>(comboNumber));
    trigger(playerAnim, "Attack_");
    Impact();
    moveEnemyToCorner = true;
    // Nothing follows this wait, but the co_await is what makes the function a coroutine.
    co_await waitSeconds(0.1f);
}

void distanceFind::Impact() {
    setFloat(enemyAnim, "ImpactNum", static_cast<float>(comboNumber));
    trigger(enemyAnim, "Impact_");
}

void distanceFind::MaintainDistance() {
    if (objB) {
        const Vector3 towards = normalize(objB->transform()->position() - transform()->position());
        // The sign gives the direction: with distanceToMaintain 1.0, a Distance of 1.5 steps 0.5
        // towards objB, and 0.7 gives -0.3, a step away.
        vect = towards * (Distance - distanceToMaintain);
        transform()->setPosition(transform()->position() + vect);
    }
    if (player2) transform()->lookAt(*player2);
}

void distanceFind::ResetValues() {
    Run = false;
    Ended = true;
    distCovered = 0.0f;
    fracJourney = 0.0f;
    // RunAfterEnemy raises Run and InCorner on each of its frames, so one may still be pending
    // when the combo is over.
    clearTrigger(enemyAnim, "Impact_");
    clearTrigger(enemyAnim, "ImpactCombo");
    clearTrigger(enemyAnim, "InCorner");
    clearTrigger(playerAnim, "AttackCombo");
    clearTrigger(playerAnim, "Run");
    clearTrigger(playerAnim, "Attack_");
}

void distanceFind::Reset() {
    transform()->setPosition(playerPosition);
    transform()->setEulerAngles(playerRotation);
    if (player2) {
        player2->setPosition(enemyPosition);
        player2->setEulerAngles(enemyRotation);
    }
}

void distanceFind::Move() {
    input = {CrossPlatformInputManager::getAxis("Horizontal"), CrossPlatformInputManager::getAxis("Vertical")};
    if (input.x != 0.0f || input.y != 0.0f) {
        const Vector3 local{input.x, 0.0f, input.y};
        const Vector3 direction = cameraObject ? cameraObject->transformDirection(local) : local;
        transform()->setForward(direction);
        setFloat(playerAnim, "Walk", 1.0f);
    } else {
        setFloat(playerAnim, "Walk", 0.0f);
    }
}

Transform* distanceFind::corner() const {
    // The range tests must come before the element test, as they guard the indexing. An empty list
    // fails for any index.
    if (moveToPosition < 0 || moveToPosition >= static_cast<int>(Corners.size()) || !Corners[moveToPosition]) {
        Log::warning("distanceFind: no corner " + std::to_string(moveToPosition) + " among " +
                     std::to_string(Corners.size()) + " corners");
        return nullptr;
    }
    return Corners[moveToPosition]->transform();
}

void distanceFind::trigger(const Ref<Animator>& animator, const char* name) const {
    if (animator) animator->setTrigger(name);
}

void distanceFind::clearTrigger(const Ref<Animator>& animator, const char* name) const {
    if (animator) animator->resetTrigger(name);
}

void distanceFind::setFloat(const Ref<Animator>& animator, const char* name, float value) const {
    if (animator) animator->setFloat(name, value);
}

const MethodTable& distanceFind::methods() const {
    static const auto table = MethodTable::of<distanceFind>({
        {"Attack", &distanceFind::Attack},
        {"Reset", &distanceFind::Reset},
        {"MaintainDistance", &distanceFind::MaintainDistance},
        {"ResetValues", &distanceFind::ResetValues},
    });
    return table;
}
