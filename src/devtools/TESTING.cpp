/*
 * Turns button presses into scene loads, ad requests and level events. An ad handler only stores a
 * code in the shared AdConstants::currentState, which is a single slot, so a later press replaces
 * an earlier code. Two of the handlers first require the "UI" object; the others write
 * unconditionally. The two level handlers share the counter anal: the start reports it, the end
 * reports it and then advances it. methods() pairs the handlers with their names as text.
 */
#include "devtools/TESTING.hpp"

#include "frontend/AnalyticsManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "screens/AdConstants.hpp"

using namespace platform;

namespace {

// Several handlers pass the same code, so currentState alone does not tell which button was
// pressed.
void request(AdConstants::States state) { AdConstants::currentState = state; }

// The screens' moments are only recorded while the ad layer's "UI" object is in the scene.
void requestWithUi(AdConstants::States state) {
    // Without the tagged object the previous code stays in place.
    if (GameObject::findWithTag("UI")) AdConstants::currentState = state;
}

} // namespace

// A build index outside the build loads nothing (the scene manager logs it).
void TESTING::nextScene() { SceneManager::loadScene(SceneManager::activeSceneBuildIndex() + 1); }
// From scene 0 this asks for index -1.
void TESTING::backScene() { SceneManager::loadScene(SceneManager::activeSceneBuildIndex() - 1); }

void TESTING::ironSourceStaticAd() { request(AdConstants::States::OnGameOver); }
void TESTING::IronSourceRewardedAd() { request(AdConstants::States::OnRewarded); }
void TESTING::MoreGames() { request(AdConstants::States::OnMoreGames); }
void TESTING::FacebookInterstitial() { request(AdConstants::States::OnMainMenu); }
void TESTING::FacebookRewardedAd() { request(AdConstants::States::OnMainMenu); }
void TESTING::CrossPromotionAd() { request(AdConstants::States::OnMainMenu); }
void TESTING::EngineAdsVideo() { request(AdConstants::States::OnGameOver); }
void TESTING::EngineAdsRewardedAd() { request(AdConstants::States::OnGameOver); }
void TESTING::ChartboostRewardedAd() { request(AdConstants::States::OnRewarded); }
void TESTING::ChartboostStatic() { request(AdConstants::States::OnBecomeActive); }
void TESTING::OnGameOverState() { request(AdConstants::States::OnGameOver); }
void TESTING::OnPauseState() { request(AdConstants::States::OnPause); }
void TESTING::OnRewardedState() { request(AdConstants::States::OnRewarded); }
void TESTING::AdmobStatic() { request(AdConstants::States::OnMainMenu); }
void TESTING::AdmobVideo() { request(AdConstants::States::OnGameOver); }
void TESTING::AdmobRewarded() { request(AdConstants::States::OnRewarded); }
void TESTING::OnMainMenuState() { requestWithUi(AdConstants::States::OnMainMenu); }
void TESTING::HalfSummaryState() { requestWithUi(AdConstants::States::OnHalfSummaryMenu); }

// LevelStatus remembers each reported start in the player prefs, so a second press with the same
// number sends nothing until the end handler has moved the number on.
void TESTING::sendLevelAnalyticsOnStart() {
    AnalyticsManager::Instance()->LevelStatus(AnalyticsManager::levelState::LEVEL_STARTED, anal);
}

void TESTING::sendLevelAnalyticsOnEnd() {
    // The event has to go out before the increment: with anal at 1 this reports the end of level 1
    // and leaves 2 for the next start. The number advances even when LevelStatus stays silent
    // because this end was reported before.
    AnalyticsManager::Instance()->LevelStatus(AnalyticsManager::levelState::LEVEL_ENDED, anal);
    anal += 1;
}

const MethodTable& TESTING::methods() const {
    // Built once, on the first call, and shared by every instance, since it holds member pointers
    // and no object. The names are plain strings: renaming a handler does not change its text
    // here. The handlers with empty bodies are listed too, so their names exist in the table like
    // the others.
    static const auto table = MethodTable::of<TESTING>({
        {"nextScene", &TESTING::nextScene},
        {"backScene", &TESTING::backScene},
        {"ironSourceStaticAd", &TESTING::ironSourceStaticAd},
        {"IronSourceRewardedAd", &TESTING::IronSourceRewardedAd},
        {"MoreGames", &TESTING::MoreGames},
        {"FacebookInterstitial", &TESTING::FacebookInterstitial},
        {"FacebookRewardedAd", &TESTING::FacebookRewardedAd},
        {"CrossPromotionAd", &TESTING::CrossPromotionAd},
        {"EngineAdsVideo", &TESTING::EngineAdsVideo},
        {"EngineAdsRewardedAd", &TESTING::EngineAdsRewardedAd},
        {"ChartboostRewardedAd", &TESTING::ChartboostRewardedAd},
        {"ChartboostStatic", &TESTING::ChartboostStatic},
        {"OnGameOverState", &TESTING::OnGameOverState},
        {"OnPauseState", &TESTING::OnPauseState},
        {"OnRewardedState", &TESTING::OnRewardedState},
        {"AdmobStatic", &TESTING::AdmobStatic},
        {"AdmobVideo", &TESTING::AdmobVideo},
        {"AdmobRewarded", &TESTING::AdmobRewarded},
        {"OnMainMenuState", &TESTING::OnMainMenuState},
        {"HalfSummaryState", &TESTING::HalfSummaryState},
        {"sendLevelAnalyticsOnStart", &TESTING::sendLevelAnalyticsOnStart},
        {"sendLevelAnalyticsOnEnd", &TESTING::sendLevelAnalyticsOnEnd},
        {"FacebookVideo", &TESTING::FacebookVideo},
        {"OtherBannerShow", &TESTING::OtherBannerShow},
        {"OtherBannerHide", &TESTING::OtherBannerHide},
        {"AdmobBannerShow", &TESTING::AdmobBannerShow},
        {"AdmobBannerHide", &TESTING::AdmobBannerHide},
        {"ChartboostVideoAd", &TESTING::ChartboostVideoAd},
    });
    return table;
}
