/*
 * Turns a selected button index into clips on two models by way of the kExchanges table. A row's
 * position is its button index, so the row numbers tested in onSelect depend on the table's order.
 * onSelect plays a row in one of three ways: a lasting crossfade on both models, the longer dodge
 * sequence of row 3, or exchange, which can add a camera clip. The two timed ways start one
 * routine per model, so the models run side by side and the row's delays decide whose clip comes
 * first.
 */
#include "devtools/ScrollViewButtons.hpp"

#include "platform/core/Log.hpp"

using namespace platform;

namespace {

// One row of the panel: a camera clip (or none), the first model's clip and delay, the
// second model's clip and delay.
struct Exchange {
    const char* camera;
    const char* first;
    // In seconds. The model with the longer delay is the one that answers: row 17 starts Punch1 at
    // 0 and Dodge1 at 0.4, so there the first model dodges the second.
    float firstDelay;
    const char* second;
    float secondDelay;
};

// Rows 0 to 33; rows 3 and 23 to 28 are played differently (see onSelect).
const Exchange kExchanges[] = {
    {nullptr, "Clinch1", 0.0f, "GetHit6", 0.0f},
    {nullptr, "Punch1", 0.0f, "GetHit1", 0.5f},
    {nullptr, "Punch2", 0.0f, "GetHit1", 0.8f},
    {nullptr, "Punch3", 0.0f, "GetHit2", 0.2f},
    {nullptr, "Punch4", 0.0f, "GetHit2", 0.4f},
    {nullptr, "Kick1", 0.0f, "GetHit2", 0.8f},
    {nullptr, "Kick2", 0.0f, "GetHit1", 0.5f},
    {nullptr, "Kick3", 0.0f, "GetHit2", 0.5f},
    {nullptr, "Kick4", 0.0f, "GetHit2", 0.5f},
    {nullptr, "Kick5", 0.0f, "Block1", 0.3f},
    {nullptr, "Kick6", 0.0f, "Block3", 0.3f},
    {"CameraSubmission1", "Submission1", 0.0f, "GetHitSubMission1", 0.0f},
    {"CameraStunt1", "Stunt1", 0.5f, "Kick4", 0.0f},
    {"CameraCelebrate1", "Celebrate1", 0.0f, "Idle2", 0.0f},
    {"CameraDie1", "Die1", 0.4f, "Kick6", 0.0f},
    {"CameraDie2", "Die2", 0.4f, "Kick4", 0.0f},
    {"CameraDie3", "Die3", 0.7f, "Punch2", 0.0f},
    {nullptr, "Dodge1", 0.4f, "Punch1", 0.0f},
    {nullptr, "Dodge2", 0.6f, "Punch2", 0.0f},
    {nullptr, "Dodge3", 0.3f, "Kick4", 0.0f},
    {nullptr, "Block1", 0.2f, "Kick5", 0.0f},
    {nullptr, "Block2", 0.2f, "Kick6", 0.0f},
    {nullptr, "Block3", 0.2f, "Punch4", 0.0f},
    {nullptr, "Idle2", 0.0f, "Idle1", 0.0f},
    {nullptr, "Idle1", 0.0f, "Idle2", 0.0f},
    {nullptr, "WalkForward1", 0.0f, "WalkForward1", 0.0f},
    {nullptr, "WalkBackward1", 0.0f, "WalkBackward1", 0.0f},
    {nullptr, "WalkRightward", 0.0f, "WalkRightward", 0.0f},
    {nullptr, "WalkLeftWard1", 0.0f, "WalkLeftWard1", 0.0f},
    {nullptr, "GetHit1", 0.5f, "Kick2", 0.0f},
    {nullptr, "GetHit2", 0.5f, "Kick3", 0.0f},
    {nullptr, "GetHit3", 0.4f, "Kick4", 0.0f},
    {nullptr, "GetHit6", 0.0f, "Clinch1", 0.0f},
    {"CameraSubmission1", "GetHitSubMission1", 0.0f, "Submission1", 0.0f},
};
// Derived from the table, 34 at present, so a row appended at the end becomes playable without a
// change to the bound in onSelect.
constexpr int kExchangeCount = static_cast<int>(sizeof kExchanges / sizeof kExchanges[0]);

} // namespace

void ScrollViewButtons::onSelect(int index) {
    if (index == 0) Log::info("select 0");
    if (index == 35) Log::info("select 1");
    if (index >= kExchangeCount) return; // 34 and above play nothing
    const Exchange& row = kExchanges[index];
    // The delays of these rows are not passed on, so a value other than 0 there would have no
    // effect.
    if (index >= 23 && index <= 28) {
        // Both models fade straight into the clip and stay in it.
        bothCrossFade(row.first, row.second);
        return;
    }
    if (index == 3) {
        startRoutine(PlayActionMMA1(row.firstDelay, row.first));
        startRoutine(PlayActionMMA2(row.secondDelay, row.second));
        return;
    }
    exchange(row.camera, row.first, row.firstDelay, row.second, row.secondDelay);
}

void ScrollViewButtons::exchange(const char* camera, const char* first, float firstDelay, const char* second,
                                 float secondDelay) {
    if (camera) {
        // Without a rig only the camera clip is skipped; both models still play.
        if (Animation* rig = clips(CameraRotate, "CameraRotate")) rig->play(camera);
    }
    startRoutine(PlayActionMMA1(firstDelay, first));
    startRoutine(PlayActionGetHit(secondDelay, second));
}

void ScrollViewButtons::bothCrossFade(const char* first, const char* second) {
    crossFade(animationObject, "animationObject", first, 0.7f);
    crossFade(animationObject2, "animationObject2", second, 0.7f);
}

// Each wait counts from the step before it. With row 3's values GetHit2 starts at 0.2 s, Dodge3 at
// 0.7, Dodge2 at 1.3, GetHit2 again at 2.1 and Idle2 at 3.0. The name is taken by value because
// the routine is suspended before it uses the string and needs a copy of its own.
Routine ScrollViewButtons::PlayActionMMA2(float inputTime, std::string animationName) {
    co_await waitSeconds(inputTime);
    crossFade(animationObject2, "animationObject2", animationName, 0.3f);
    co_await waitSeconds(0.5f);
    crossFade(animationObject2, "animationObject2", "Dodge3", 0.5f);
    co_await waitSeconds(0.6f);
    crossFade(animationObject2, "animationObject2", "Dodge2", 0.2f);
    co_await waitSeconds(0.8f);
    if (Animation* player = clips(animationObject2, "animationObject2")) player->play("GetHit2");
    co_await waitSeconds(0.9f);
    crossFade(animationObject2, "animationObject2", "Idle2", 0.4f);
}
