/*
 * Fills the summary once in Start from the results held in GameConstants and the team choice in
 * ControllerScript, then records a career win and sets the victory or defeat states of both
 * wrestlers. The two button handlers leave the screen: one reloads the fight, the other opens the
 * next screen by mode and closes this one. Both first put the global time scale back to 1.
 */
#include "match/MatchEndMenuManager.hpp"

#include <string>

#include "match/KOMatchEndMenuListener.hpp"
#include "match/MatchEndRoute.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "platform/ui/Localization.hpp"
#include "screens/NumberText.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::Log;

namespace {
// Uses the text itself as the localization key and reloads, so the label is looked up under its
// new key at once instead of keeping the old one. A missing label is skipped before the reload.
void keyed(const platform::Ref<platform::Label>& l, const std::string& text) {
    if (!l) return;
    l->setText(text);
    l->setKey(text);
    platform::Localization::reload();
}
} // namespace

void MatchEndMenuManager::Start() {
    const bool career = GameConstants::mode == GameConstants::GameMode::MAP_MATCH;
    // A career match hides the per-round rows and leaves them unfilled; the two totals below are
    // written in either case.
    if (career) {
        for (const auto& row : Hidelables) {
            if (row) row->setActive(false);
        }
    } else {
        const auto& pl = GameConstants::plRoundPoints;
        const auto& ai = GameConstants::aiRoundPoints;
        for (std::size_t i = 0; i < pl.size(); ++i) {
            // Both label lists must have a row for the round. With 3 round points and 2 rows,
            // rounds 1 and 2 are shown, the third logs a warning and the loop ends.
            if (i >= playerPointsLabel.size() || i >= AIPointsLabel.size()) {
                Log::warning("MatchEndMenuManager: no row for the points of round " + std::to_string(i + 1));
                break;
            }
            if (playerPointsLabel[i]) playerPointsLabel[i]->setText(NumberText::fixed(pl[i], 1));
            // The loop runs over the player's points, so the other side's list needs its own
            // bound: with 3 against 2 entries, the third label on that side keeps the text it had.
            if (AIPointsLabel[i] && i < ai.size()) AIPointsLabel[i]->setText(NumberText::fixed(ai[i], 1));
            Log::info("/////sRound points of player: " + NumberText::plain(pl[i]));
        }
    }
    if (totalPlayerPointsLabel) totalPlayerPointsLabel->setText(NumberText::fixed(GameConstants::totalPlayerPoints, 1));
    if (totalAIPointsLabel) totalAIPointsLabel->setText(NumberText::fixed(GameConstants::totalAIPoints, 1));

    if (ownTeamLabel) ownTeamLabel->setText(GameConstants::getPlayerName());
    keyed(otherTeamLabel, ControllerScript::getPlayerNameInt(ControllerScript::team2));
    if (ownTeamSprite) ownTeamSprite->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team1));
    if (otherTeamSprite) otherTeamSprite->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team2));
    keyed(results, KOMatchEndMenuListener::resultLine());

    if (GameConstants::winner == GameConstants::Winner::PLAYER) {
        if (career) {
            // Levels count from 1, so a value below 1 means that no level was chosen and nothing
            // may be marked.
            if (GameConstants::MapLevelStar < 1) {
                Log::warning("MatchEndMenuManager: no map level was started (" + std::to_string(GameConstants::MapLevelStar) +
                             "): none is marked completed");
            } else {
                platform::LevelMapView* view = platform::LevelMapView::current();
                // A missing view counts like one with stars enabled: both take the two-argument
                // call. Only a present view with starsEnabled false completes the level without
                // it.
                if (!view || view->starsEnabled) {
                    platform::LevelMapView::completeLevel(GameConstants::MapLevelStar, 2);
                } else {
                    platform::LevelMapView::completeLevel(GameConstants::MapLevelStar);
                }
            }
            // The next level's key (and from level 10 on the next episode) is written with
            // the reward, as after a knock-out win.
        }
        playerCombat::playerCurrentState = playerCombat::playerState::ROUND_VICTORY;
        AiScript::enemyCurrentState = AiScript::enemyState::ROUND_DEFEAT;
    } else if (GameConstants::winner == GameConstants::Winner::AI) {
        // A winner that is neither PLAYER nor AI reaches no branch, and both wrestlers' states
        // stay as they were.
        playerCombat::playerCurrentState = playerCombat::playerState::ROUND_DEFEAT;
        AiScript::enemyCurrentState = AiScript::enemyState::ROUND_VICTORY;
    }
}

void MatchEndMenuManager::restartButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    // The career unlock is kept before the scene load, so restarting after a win does not depend
    // on this screen still being there.
    KOMatchEndMenuListener::keepCareerUnlock();
    ControllerScript::LoadGamePlayScene();
}

void MatchEndMenuManager::QuitMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    // The route is picked from GameConstants::mode, so it must open before clearAllValues() runs;
    // the screen closes itself last.
    MatchEndRoute::open(MatchEndRoute::From::PointsSummary);
    GameConstants::clearAllValues();
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& MatchEndMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<MatchEndMenuManager>({
        {"restartButtonClicked", &MatchEndMenuManager::restartButtonClicked},
        {"QuitMatchButtonClicked", &MatchEndMenuManager::QuitMatchButtonClicked},
        {"tellFriendButtonClicked", &MatchEndMenuManager::tellFriendButtonClicked},
    });
    return table;
}
