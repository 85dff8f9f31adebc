/*
 * Moves the cut-scene camera according to the static cameraState, which all instances share.
 * PLAYING only switches to OWN_FOCUS, so following begins one frame later; OWN_FOCUS runs the
 * shared follow step, and the other states leave the camera where it is.
 */
#include "match/CutSceneCamera.hpp"

#include <string>

#include "match/CameraScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"

CutSceneCamera::GameCameraState CutSceneCamera::cameraState = CutSceneCamera::GameCameraState::PLAYING;

void CutSceneCamera::resetStatics() { cameraState = GameCameraState::PLAYING; }

namespace {
const bool registered = platform::Statics::add(&CutSceneCamera::resetStatics);
} // namespace

const char* CutSceneCamera::stateName(GameCameraState state) {
    switch (state) {
    case GameCameraState::PLAYING: return "PLAYING";
    case GameCameraState::OPPONENT_RECIEVING_UPPER_CUT_RIGHT: return "OPPONENT_RECIEVING_UPPER_CUT_RIGHT";
    case GameCameraState::OPPONENT_RECIEVING_UPPER_CUT_LEFT: return "OPPONENT_RECIEVING_UPPER_CUT_LEFT";
    case GameCameraState::ENEMY_DEATH: return "ENEMY_DEATH";
    case GameCameraState::OWN_DEATH: return "OWN_DEATH";
    case GameCameraState::ENEMY_FOCUS: return "ENEMY_FOCUS";
    case GameCameraState::OWN_FOCUS: return "OWN_FOCUS";
    case GameCameraState::ROUND_BREAK: return "ROUND_BREAK";
    case GameCameraState::FAR_FOCUS: return "FAR_FOCUS";
    case GameCameraState::NEAR_FOCUS: return "NEAR_FOCUS";
    }
    // Reached only by a value outside the enum.
    return "";
}

void CutSceneCamera::LateUpdate() {
    platform::Log::info(std::string(" camera state is . ") + stateName(cameraState));
    switch (cameraState) {
    case GameCameraState::OWN_FOCUS:
        if (target) {
            // The 180 degree offset puts the camera in front of the target. timeSpan carries the
            // smoothed distance between frames: with the default distance of 10 it grows from 0 at
            // 5 units/s and snaps after about 1.9 s.
            CameraScript::followStep(*transform(), *target, timeSpan, distance, height, heightDamping, rotationDamping, 180.0f);
        }
        break;
    case GameCameraState::PLAYING: cameraState = GameCameraState::OWN_FOCUS; break;
    default: break;
    }
}
