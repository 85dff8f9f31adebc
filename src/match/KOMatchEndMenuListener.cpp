/*
 * Shows the outcome of a knock-out, fills a progress bar and carries out the buttons below it.
 * Start copies names, flags and the result text into the widgets once; from then on Update moves
 * the bar until showAd turns true, which records the ad placement and brings up the continue
 * button. The outcome comes from shared state, namely GameConstants, ControllerScript and the live
 * LevelManager, so the match driver has to finish writing it before Start runs. The two exits
 * treat that state differently: restart may save the career unlock and reloads the scene, while
 * quit opens the next screen and only then clears the match values. Widgets come in pairs, such as
 * results and _results, and each one may be unset.
 */
#include "match/KOMatchEndMenuListener.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "match/LevelManager.hpp"
#include "match/MatchEndRoute.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Localization.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

using platform::Log;
using platform::PlayerPrefs;

namespace {
const char* winnerName(GameConstants::Winner w) {
    switch (w) {
    case GameConstants::Winner::PLAYER: return "PLAYER";
    case GameConstants::Winner::AI: return "AI";
    case GameConstants::Winner::DRAW: return "DRAW";
    }
    // Reached just for a value outside the three cases; the log line then ends after "Winner is:
    // ".
    return "";
}
} // namespace

// Without a match driver the line is a bare "result: " and a warning is logged, so callers get a
// usable string either way.
std::string KOMatchEndMenuListener::resultLine() {
    LevelManager* lm = LevelManager::lInstance.get();
    std::string result = lm ? lm->matchResults : std::string();
    if (!lm) Log::warning("KOMatchEndMenuListener: there is no match driver with a result");
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "result: " + result;
}

void KOMatchEndMenuListener::writeCareerUnlock() {
    PlayerPrefs::setInt(std::to_string(GameConstants::EpisodeNumber) + "_Level_" + std::to_string(GameConstants::MapLevelNo + 1), 1);
    // Winning level 10 of episode 1 with 1 stored writes "1_Level_11", then "Episode" = 2 and
    // "2_Level_1" = 1.
    if (GameConstants::MapLevelNo > 9) {
        Log::info("Episode Complete");
        const int stored = GameConstants::storedInRange("Episode", 1, 1, GameConstants::LastEpisode + 1);
        // A replay of an earlier episode stops here: with 3 stored and episode 1 selected,
        // "Episode" stays 3.
        if (stored == GameConstants::SelectedEpisode) {
            PlayerPrefs::setInt("Episode", stored + 1);
            PlayerPrefs::setInt(std::to_string(stored + 1) + "_Level_1", 1);
        }
    }
}

void KOMatchEndMenuListener::Awake() {
    if (adProgressBar) adProgressBar->setValueSilently(0.0f);
    if (_adProgressBar) _adProgressBar->setFillAmount(0.0f);
}

void KOMatchEndMenuListener::Start() {
    Log::info(std::string("Winner is: ") + winnerName(GameConstants::winner));
    const std::string own = GameConstants::getPlayerName();
    const std::string other = ControllerScript::getPlayerNameInt(ControllerScript::team2);
    if (ownTeamLabel) ownTeamLabel->setText(own);
    if (_ownTeamLabel) _ownTeamLabel->setText(own);
    if (otherTeamLabel) {
        otherTeamLabel->setText(other);
        otherTeamLabel->setKey(other);
        platform::Localization::reload();
    }
    if (_otherTeamLabel) _otherTeamLabel->setText(other);
    if (ownTeamSprite) ownTeamSprite->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team1));
    if (otherTeamSprite) otherTeamSprite->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team2));
    const std::string line = resultLine();
    if (results) results->setText(line);
    if (_results) _results->setText(line);
    // Hidden until Update has seen the bar reach the end.
    if (continueButton) continueButton->setActive(false);
}

void KOMatchEndMenuListener::Update() {
    // The bar's own value drives the timing; the image only adds the same step, so both must start
    // from 0 to stay level. At 0.02 s a frame the step is 0.01, which makes about 100 frames.
    if (!showAd && adProgressBar && adProgressBar->value() < 1.0f) {
        const float step = 0.5f * platform::Time::deltaTime();
        adProgressBar->setValue(adProgressBar->value() + step);
        if (_adProgressBar) _adProgressBar->setFillAmount(_adProgressBar->fillAmount() + step);
        if (adProgressBar->value() >= 1.0f) showAd = true;
    }
    // showGameOverAd clears showAd again, and a full bar no longer enters the branch above, so
    // this runs in one frame only.
    if (showAd) {
        showGameOverAd();
        if (continueButton) continueButton->setActive(true);
    }
}

void KOMatchEndMenuListener::showGameOverAd() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnGameOver;
    Log::info("show Ad Now");
    showAd = false;
}

void KOMatchEndMenuListener::keepCareerUnlock() {
    if (GameConstants::winner != GameConstants::Winner::PLAYER || GameConstants::mode != GameConstants::GameMode::MAP_MATCH) {
        return;
    }
    writeCareerUnlock();
    PlayerPrefs::save();
}

void KOMatchEndMenuListener::restartButtonClicked() {
    // The time scale is global, and leaving during a slow-motion hit would otherwise carry the
    // slow speed on.
    platform::Time::setTimeScale(1.0f);
    keepCareerUnlock();
    ControllerScript::LoadGamePlayScene();
}

void KOMatchEndMenuListener::QuitMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    // The route is opened while the match values still stand; clearing them first would leave the
    // next screen without this match's mode and winner.
    MatchEndRoute::open(MatchEndRoute::From::KnockOutSummary);
    GameConstants::clearAllValues();
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& KOMatchEndMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<KOMatchEndMenuListener>({
        {"restartButtonClicked", &KOMatchEndMenuListener::restartButtonClicked},
        {"QuitMatchButtonClicked", &KOMatchEndMenuListener::QuitMatchButtonClicked},
        {"tellFriendButtonClicked", &KOMatchEndMenuListener::tellFriendButtonClicked},
        {"showGameOverAd", &KOMatchEndMenuListener::showGameOverAd},
    });
    return table;
}
