/*
 * Timed clip playback on two models: each routine waits, fades to a clip, waits for its length and
 * fades to that model's idle clip. Players are looked up by model when needed, and a model without
 * one is logged under its field name.
 */
#include "devtools/ClipExchangePanel.hpp"

#include "platform/core/Log.hpp"

using namespace platform;

Animation* ClipExchangePanel::clips(const Ref<GameObject>& model, const char* field) const {
    Animation* player = model ? model->getComponent<Animation>() : nullptr;
    if (!player) Log::warning(std::string(field) + " has no clip player on " + gameObject()->name());
    return player;
}

void ClipExchangePanel::crossFade(const Ref<GameObject>& model, const char* field, const std::string& clip,
                                  float fade) const {
    if (Animation* player = clips(model, field)) player->crossFade(clip, fade);
}

// The name is taken by value so that the coroutine keeps its own copy; a reference could dangle
// once the routine is suspended.
Routine ClipExchangePanel::PlayActionMMA1(float inputTime, std::string animationName) {
    co_await waitSeconds(inputTime);
    Animation* player = clips(animationObject, "animationObject");
    if (!player || !player->clip(animationName)) co_return; // no such clip: nothing more
    player->crossFade(animationName, 0.3f);
    // The wait starts together with the fade, so the 0.3 seconds of fading count as part of the
    // clip's length.
    co_await waitSeconds(player->clipLength(animationName));
    // Looks the player up again instead of using the pointer from before the wait.
    crossFade(animationObject, "animationObject", "Idle1", 0.3f);
}

Routine ClipExchangePanel::PlayActionGetHit(float inputTime, std::string animationName) {
    co_await waitSeconds(inputTime);
    Animation* player = clips(animationObject2, "animationObject2");
    if (!player || !player->clip(animationName)) co_return;
    player->crossFade(animationName, 0.3f);
    co_await waitSeconds(player->clipLength(animationName));
    crossFade(animationObject2, "animationObject2", "Idle2", 0.5f);
}
