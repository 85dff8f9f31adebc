/*
 * Fills a two-team result panel and runs it on timers: Start writes the labels, hides the body and
 * schedules its return, while Update advances the bar until it is full and then calls
 * showGameOverAd. The continue button opens the menu for the current mode and closes this one. A
 * label, flag or panel that is not set is skipped.
 */
#include "match/SummaryMenuManager.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameModeManager.hpp"
#include "state/GameStatsScript.hpp"

using platform::Log;

void SummaryMenuManager::Start() {
    updateData();
    if (background) {
        // Grows the panel from zero size over one second, so it has settled before the body
        // appears at two.
        platform::Tween::scaleFrom(background.get(), {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 1}, {"easetype", "easeOutBounce"}});
    }
    invoke("showContent", 2.0f);
    Log::info("////////////////////////////////////////////Name" + name());
    if (content) content->setActive(false);
    if (title) title->setText("SUMMARY");
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnGameOver;
}

void SummaryMenuManager::updateData() {
    const auto team = [](const platform::Ref<platform::Label>& l, const platform::Ref<platform::Sprite>& flag, int number) {
        // One string serves as label text and as sprite name, so each flag sprite must carry the
        // name getTeamNameInt returns.
        const std::string country = ControllerScript::getTeamNameInt(number);
        if (l) l->setText(country);
        if (flag) flag->setSpriteName(country);
    };
    team(name_team1, flag_team1, ControllerScript::team1);
    team(name_team2, flag_team2, ControllerScript::team2);
    if (goals_team1) goals_team1->setText(std::to_string(GameStatsScript::ownTeamGoals));
    if (goals_team2) goals_team2->setText(std::to_string(GameStatsScript::otherTeamGoals));
}

void SummaryMenuManager::showContent() {
    if (content) content->setActive(true);
}

void SummaryMenuManager::Update() {
    // A bar starting at 0 needs about 0.67 s at this rate. Once at 1 it fails this test, which
    // keeps showAd from being set again in later frames.
    if (!showAd && adProgressBar && adProgressBar->value() < 1.0f) {
        adProgressBar->setValue(adProgressBar->value() + 1.5f * platform::Time::deltaTime());
        if (adProgressBar->value() >= 1.0f) showAd = true;
    }
    if (showAd) showGameOverAd();
}

void SummaryMenuManager::showGameOverAd() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnGameOver;
    Log::info("show Ad Now");
    // Cleared so that Update does not call this again in the next frame.
    showAd = false;
}

void SummaryMenuManager::continueButtonClicked() {
    if (isHalfTime) {
        platform::Time::setTimeScale(1.0f);
    } else if (GameModeManager::mode == GameModeManager::GameMode::QUICK_MATCH) {
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/MatchEndMenu_Quick"));
    } else if (GameModeManager::mode == GameModeManager::GameMode::TOURNAMENT) {
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/MatchEndMenu_Tournament"));
    }
    // Reached in each case; in a mode other than the two above the menu closes with no successor.
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& SummaryMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<SummaryMenuManager>({
        {"showContent", &SummaryMenuManager::showContent},
        {"showGameOverAd", &SummaryMenuManager::showGameOverAd},
        {"continueButtonClicked", &SummaryMenuManager::continueButtonClicked},
    });
    return table;
}
