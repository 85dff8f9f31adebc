/*
 * Keeps the entrance camera behind one of two focus objects, found by tag. Start records the
 * distance and height set up for the scene, and LateUpdate either widens them during the pull-away
 * or puts them back, then takes one follow step. Two switches steer it: isEnemyActive picks the
 * focus that is looked up and whose rotation tween is changed, while LevelManager::cameraState
 * decides which focus is followed. ChangeTheDistance begins the pull-away and stopForFight ends it
 * along with the camera's work.
 */
#include "match/EntranceCamera.hpp"

#include "match/CameraScript.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/TweenRotation.hpp"

using platform::GameObject;
using platform::Transform;
using State = LevelManager::GameCameraState;

platform::Ref<EntranceCamera> EntranceCamera::instance;

void EntranceCamera::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&EntranceCamera::resetStatics);

Transform* tagged(const char* tag) {
    GameObject* g = GameObject::findWithTag(tag);
    return g ? g->transform() : nullptr;
}
} // namespace

void EntranceCamera::Start() {
    if (!instance) instance = this;
    defaultDistance = distance;
    defaultHeight = height;
    if (Transform* focus = tagged("EntrancePlayerFocus")) {
        platform::Vector3 angles = focus->localEulerAngles();
        angles.y = -170.0f;
        focus->setLocalEulerAngles(angles);
        target = focus;
    }
    // Runs even when no tagged focus was found, so ownPlayer then mirrors whatever target already
    // held, possibly nothing.
    ownPlayer = target;
}

void EntranceCamera::smoothFollow(Transform* focus, float wantedDistance, float wantedHeight, float hd, float rd) {
    if (!focus) return;
    CameraScript::followStep(*transform(), *focus, timeSpan, wantedDistance, wantedHeight, hd, rd);
}

void EntranceCamera::stopForFight() {
    changeDistance = false;
    // A call still pending would set changeDistance again after it was cleared above.
    cancelInvoke("ChangeTheDistance");
    setEnabled(false);
}

void EntranceCamera::LateUpdate() {
    Transform* focus = nullptr;
    // The lookup is repeated on each frame until the tagged object exists, so the camera may start
    // before its focus does.
    if (isEnemyActive) {
        if (!enemyPlayer) enemyPlayer = tagged("EntranceEnemyFocus");
        focus = enemyPlayer.get();
    } else {
        if (!target) target = tagged("PlayerCamerFocus");
        focus = target.get();
    }

    if (changeDistance) {
        if (focus) {
            if (auto* sweep = focus->getComponent<platform::TweenRotation>()) {
                fromRotation = sweep->from;
                toRotation = sweep->to;
                // Only the y angles are replaced; x and z keep the tween's own values.
                fromRotation.y = 90.0f;
                toRotation.y = -110.0f;
                sweep->from = fromRotation;
                sweep->to = toRotation;
            }
        }
        if (distance != Distance_2nd) {
            // The steps are added per frame: from distance 10 and height 5, ten frames give 15 and
            // 5.2.
            distance += 0.5f;
            height += 0.02f;
        }
    } else {
        // Restoring both values here means that each pull-away starts from the values Start
        // recorded.
        distance = defaultDistance;
        height = defaultHeight;
    }

    switch (LevelManager::cameraState) {
    case State::OWN_FOCUS: smoothFollow(target.get(), distance, height, heightDamping, rotationDamping); break;
    case State::ENEMY_FOCUS:
        // The lookup above is skipped while isEnemyActive is false, yet this state can be set on
        // its own, so the focus is looked up here too. The distance is fixed at 4, so of the
        // pull-away only the height reaches this view.
        if (!enemyPlayer) enemyPlayer = tagged("EntranceEnemyFocus");
        smoothFollow(enemyPlayer.get(), 4.0f, height, heightDamping, rotationDamping);
        break;
    // No follow step is taken in this frame; following resumes on the next one.
    case State::PLAYING: LevelManager::cameraState = State::OWN_FOCUS; break;
    default: break;
    }
}

const platform::MethodTable& EntranceCamera::methods() const {
    static const auto table = platform::MethodTable::of<EntranceCamera>({
        {"ChangeTheDistance", &EntranceCamera::ChangeTheDistance},
    });
    return table;
}
