// A kill at every step of each mode's match end: the game is stopped at each rename the saves
// make (the instants at which files change on the disk), from the match's result through its
// end screens to the tap that leaves them, then started again on what the disk holds. What it
// finds is the state from before the match end or the state after it, whole: never the coins
// without the progress, the progress without the coins, half the combos used up, or a match
// that can be paid twice.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/CashScript.hpp"
#include "platform/RenameKill.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/BootFixture.hpp"
#include "state/ClashConstants.hpp"
#include "state/ComboData.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using Mode = GameConstants::GameMode;
using Winner = GameConstants::Winner;

// What a relaunched game finds: every stored value (one line of the store's file each) and
// the world cup it resumes.
using Seen = std::map<std::string, std::string>;

std::string describe(const Seen& seen, const Seen& like) {
    std::ostringstream out;
    for (const auto& [key, value] : seen) {
        auto it = like.find(key);
        if (it == like.end() || it->second != value) out << "  " << key << " = " << value << "\n";
    }
    for (const auto& [key, value] : like) {
        if (!seen.count(key)) out << "  " << key << " missing\n";
    }
    return out.str();
}

struct MatchEnd {
    const char* what;
    // The run up to the result: the store as the earlier play left it (saved), the set-up the
    // screens before the match leave in memory, the match scene, its result.
    std::function<void()> prepare;
    // The end screens, as a player taps through them, to the tap that leaves them. A paid
    // replay is a second part: between the two the match end stands, unreplayed.
    std::vector<std::function<void()>> parts;
};

class MatchEndKill : public state_testing::BootFixture {
protected:
    // A fresh install started to the menu scene.
    void freshGame() {
        engine.reset();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{1, folder.path()});
        boot();
        settle();
    }
    void settle() {
        finishLoad();
        engine->step();
    }
    void intoTheMatch() {
        ControllerScript::LoadGamePlayScene();
        settle();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    }
    static void result(Winner winner) {
        GameConstants::winner = winner;
        GameConstants::winStatus = GameConstants::WinStatus::KO;
    }
    // The knock-out summary as the match driver opens it, then its continue button.
    void knockOutSummary() {
        platform::instantiate(platform::Resources::loadTemplate("PrefabsContainer/KoMatchSummary"));
        run(2.5f);
        tap("KoMatchSummary/Body/ContinueButton");
        run(1.0f);
    }

    Seen seen() {
        Seen s;
        GameConstants::wcLoadtournamentStaticVariablesValue(); // settles the cup's files as a resume does
        if (GameConstants::wctournamentSave == 1) {
            s["cup: numbers"] = std::to_string(GameConstants::wcMatchNumber) + " " +
                                std::to_string(GameConstants::wcknockoutMatch);
            const std::pair<const char*, const tournamentTeamList*> lists[] = {
                {"table", &GameConstants::wcPlayingTeams}, {"semi-finals", &GameConstants::wcSFTeams},
                {"final", &GameConstants::wcFinalTeams}};
            for (const auto& [name, list] : lists) {
                for (std::size_t i = 0; i < list->size(); ++i) {
                    const auto& t = (*list)[i];
                    if (!t) continue;
                    s[std::string("cup: ") + name + " " + std::to_string(i)] =
                        t->name + " " + std::to_string(t->pointss) + " " + std::to_string(t->win) + "/" +
                        std::to_string(t->lose) + "/" + std::to_string(t->draw) + (t->alreadyPlayedWithHost ? " met" : "");
                }
            }
        }
        // The store as loaded, written out whole: one key a line.
        PlayerPrefs::setInt("~seen", 1);
        PlayerPrefs::save();
        std::istringstream lines(TempFolder::read(folder.path() / "prefs.json"));
        for (std::string line; std::getline(lines, line);) {
            const auto colon = line.find("\": ");
            if (colon == std::string::npos || line.find("~seen") != std::string::npos) continue;
            std::string value = line.substr(colon + 3);
            if (!value.empty() && value.back() == ',') value.pop_back();
            s[line.substr(0, colon + 1)] = value;
        }
        return s;
    }

    void play(const MatchEnd& m, std::size_t parts) {
        for (std::size_t i = 0; i < parts; ++i) m.parts[i]();
    }

    // Plays the match end once whole (and each part of it), then once for each rename it
    // makes, killed there.
    void killAtEveryStep(const MatchEnd& m) {
        SCOPED_TRACE(m.what);
        // What a relaunch may find: the state before the match end, then after each part.
        std::vector<Seen> states;
        int steps = 0;
        for (std::size_t parts = 0; parts <= m.parts.size(); ++parts) {
            freshGame();
            m.prepare();
            {
                RenameKill count;
                play(m, parts);
                steps = count.renames();
            }
            killAndRelaunch();
            states.push_back(seen());
            if (parts > 0) {
                ASSERT_NE(states[parts - 1], states[parts]) << "part " << parts << " changed nothing";
            }
        }
        ASSERT_GT(steps, 0);

        std::size_t reached = 0;
        std::vector<bool> found(states.size(), false);
        for (int allowed = 0; allowed < steps; ++allowed) {
            SCOPED_TRACE("killed after " + std::to_string(allowed) + " of " + std::to_string(steps) + " renames");
            freshGame();
            m.prepare();
            {
                RenameKill kill(allowed);
                try {
                    play(m, m.parts.size());
                } catch (const RenameKill::Killed&) {
                }
                EXPECT_TRUE(kill.killed());
            }
            killAndRelaunch();
            const Seen s = seen();
            std::size_t at = states.size();
            for (std::size_t i = 0; i < states.size(); ++i) {
                if (s == states[i]) at = i;
            }
            if (at == states.size()) {
                std::string against;
                for (std::size_t i = 0; i < states.size(); ++i) {
                    against += (i == 0 ? "against the state before:\n" : "against the state after part " + std::to_string(i) + ":\n") +
                               describe(s, states[i]);
                }
                ADD_FAILURE() << "half a match end; " << against;
                continue;
            }
            EXPECT_GE(at, reached) << "a later kill undid a part that had stood";
            reached = std::max(reached, at);
            found[at] = true;
        }
        // Every state but the last is where some kill leaves the game (the last may stand
        // only once the last rename is done).
        for (std::size_t i = 0; i + 1 < states.size(); ++i) {
            EXPECT_TRUE(found[i]) << "no kill found the state " << (i == 0 ? "before" : "after part " + std::to_string(i));
        }
    }
};

// ---- The set-ups of the modes ---------------------------------------------------------------

void coins(int c) {
    PlayerPrefs::setInt("COINS_KEY", c);
    PlayerPrefs::save();
}

// Two owned combos as the combo shop hands them to the match and stores them: one with one
// use left (used up by the match), one with two.
void twoCombos() {
    GameConstants::MyCombosData = {ComboData(1, "NFB", 1), ComboData(2, "FBP", 2)};
    GameConstants::SelectedCombos = {1, 2};
    GameConstants::SaveDataToJson();
}

using Parts = std::vector<std::function<void()>>;

class MatchEndKillOf : public MatchEndKill {
protected:
    // The knock-out summary, then the reward dialog's button.
    Parts rewardDialog(const char* leave) {
        return {[this, leave] {
            knockOutSummary();
            tap(std::string("QuickMatchEndMenuManager/Body/") + leave);
        }};
    }
    std::function<void()> careerLevel(int level, Winner w) {
        return [this, level, w] {
            coins(300);
            PlayerPrefs::setInt("Episode", 1);
            PlayerPrefs::save();
            GameConstants::mode = Mode::MAP_MATCH;
            GameConstants::EpisodeNumber = 1;
            GameConstants::SelectedEpisode = 1;
            GameConstants::MapLevelNo = level;
            twoCombos();
            intoTheMatch();
            result(w);
        };
    }
    std::function<void()> matchOf(Mode mode, Winner w) {
        return [this, mode, w] {
            coins(300);
            GameConstants::mode = mode;
            twoCombos();
            intoTheMatch();
            result(w);
        };
    }
    // A briefcase-bracket match at the stage (0 to 2), from its bell.
    std::function<void()> bracketMatch(int stage, Winner w) {
        return [this, stage, w] {
            coins(300);
            GameConstants::mode = Mode::CLASHMODE;
            ClashConstants::clashResetTournament();
            PlayerPrefs::setInt("ClashModeStarted", 1);
            ClashConstants::matchNumber = stage;
            ClashConstants::clashSavetournamentStaticVariablesValue();
            twoCombos();
            intoTheMatch();
            ClashConstants::clashMatchStarted();
            result(w);
        };
    }
    // Ladder match n of a live run (or of the bracket tournament, which ends on the same
    // screen).
    std::function<void()> ladderMatch(int n, Winner w, Mode mode = Mode::SUDDEN_DEATH) {
        return [this, n, w, mode] {
            coins(300);
            PlayerPrefs::setInt("KO_Unlock", 1);
            PlayerPrefs::setInt("SuddenDeathMatchNumber", n);
            PlayerPrefs::setInt("isSuddenMatchWinner", 1);
            PlayerPrefs::save();
            GameConstants::mode = mode;
            GameModeManager::mode = mode == Mode::TOURNAMENT ? GameModeManager::GameMode::TOURNAMENT
                                                             : GameModeManager::GameMode::SUDDEN_DEATH;
            GameConstants::LoadSuddenDeathTournament();
            GameConstants::isSuddenMatchWinner = 1;
            intoTheMatch();
            result(w);
        };
    }
    Parts ladderNext() {
        return {[this] {
            knockOutSummary();
            tap("KOMatchEndMenuManager/Body/NextButton");
        }};
    }
    Parts ladderReplay() {
        return {[this] { knockOutSummary(); },
                [this] {
                    tap("KOMatchEndMenuManager/Body/RestartButton");
                    run(1.0f);
                    tap("AlertDialog/Body/OkButton");
                }};
    }
    // A world cup entered and saved, then played on to the given match.
    std::function<void()> cupMatch(int group, int knockOut, Winner w) {
        return [this, group, knockOut, w] {
            coins(300);
            PlayerPrefs::setInt("WorldCupUnlock", 1);
            PlayerPrefs::save();
            GameConstants::wcQuitAndResetStaticVariables();
            platform::instantiate(platform::Resources::loadTemplate("Menus/wcGroupStage"));
            engine->step();
            tap("wcGroupStage/NextButton"); // saves the cup, draws the opponent, opens the versus screen
            GameConstants::wcMatchNumber = group;
            GameConstants::wcknockoutMatch = knockOut;
            GameConstants::wcSavetournamentStaticVariablesValue();
            GameConstants::mode = Mode::WORLDCUP;
            GameModeManager::mode =
                group < 3 ? GameModeManager::GameMode::WORLDCUP : GameModeManager::GameMode::QUARTERFINAL;
            intoTheMatch();
            result(w);
        };
    }
    Parts cupNext() {
        return {[this] {
            knockOutSummary();
            tap("WCMatchEndMenuManager/NextButton");
        }};
    }
    Parts cupReplay() {
        return {[this] { knockOutSummary(); },
                [this] {
                    tap("WCMatchEndMenuManager/RestartButton");
                    run(1.0f);
                    tap("AlertDialog/Body/OkButton");
                }};
    }
};

TEST_F(MatchEndKillOf, CareerLevels) {
    const MatchEnd ends[] = {
        {"a won career level", careerLevel(3, Winner::PLAYER), rewardDialog("ResumeButton")},
        {"the tenth level won, the next episode opened", careerLevel(10, Winner::PLAYER), rewardDialog("EndMatchButton")},
        {"a lost career level", careerLevel(3, Winner::AI), rewardDialog("ResumeButton")},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, QuickMatchesAndThePauseMenusQuit) {
    const MatchEnd ends[] = {
        {"a won quick match", matchOf(Mode::QUICK_MATCH, Winner::PLAYER), rewardDialog("ResumeButton")},
        {"a won quick match restarted", matchOf(Mode::QUICK_MATCH, Winner::PLAYER),
         {[this] { knockOutSummary(); }, [this] { tap("QuickMatchEndMenuManager/Body/RestartButton"); }}},
        {"a quick match quit from the pause menu", matchOf(Mode::QUICK_MATCH, Winner::PLAYER),
         {[this] {
             platform::instantiate(platform::Resources::loadTemplate("PrefabsContainer/PauseMenu"));
             engine->step();
             tap("PauseMenu/Body/QuitMatchButton");
             run(1.0f);
             tap("QuickMatchEndMenuManager/Body/EndMatchButton");
         }}},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheDailyChallenge) {
    auto withCash = [this](Winner w) {
        return [this, w] {
            matchOf(Mode::DAILY_CHALLENGE, w)();
            ASSERT_NE(CashScript::instance.get(), nullptr);
            CashScript::instance->cashValue = 15;
        };
    };
    const MatchEnd ends[] = {
        {"a won daily challenge with its cash", withCash(Winner::PLAYER), rewardDialog("ResumeButton")},
        {"a lost daily challenge", withCash(Winner::AI), rewardDialog("ResumeButton")},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheBriefcaseBracket) {
    const MatchEnd ends[] = {
        {"the first bracket match won", bracketMatch(0, Winner::PLAYER), rewardDialog("EndMatchButton")},
        {"the bracket's final lost", bracketMatch(2, Winner::AI), rewardDialog("EndMatchButton")},
        {"the bracket's final won, resumed", bracketMatch(2, Winner::PLAYER), rewardDialog("ResumeButton")},
        {"a won bracket match restarted from the reward dialog", bracketMatch(1, Winner::PLAYER),
         {[this] { knockOutSummary(); }, [this] { tap("QuickMatchEndMenuManager/Body/RestartButton"); }}},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheSuddenDeathLadder) {
    const MatchEnd ends[] = {
        {"the third ladder match won", ladderMatch(3, Winner::PLAYER), ladderNext()},
        {"the third ladder match lost", ladderMatch(3, Winner::AI), ladderNext()},
        {"the eighth ladder match won, with the ladder's prize", ladderMatch(8, Winner::PLAYER), ladderNext()},
        {"the third ladder match lost and replayed for coins", ladderMatch(3, Winner::AI), ladderReplay()},
        {"the third ladder match won and replayed for coins", ladderMatch(3, Winner::PLAYER), ladderReplay()},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheBracketTournament) {
    const MatchEnd ends[] = {
        {"a bracket-tournament match won", ladderMatch(2, Winner::PLAYER, Mode::TOURNAMENT), ladderNext()},
        {"a bracket-tournament match lost", ladderMatch(2, Winner::AI, Mode::TOURNAMENT), ladderNext()},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheWorldCupsGroupStage) {
    const MatchEnd ends[] = {
        {"the first group match won", cupMatch(0, 0, Winner::PLAYER), cupNext()},
        {"the second group match lost", cupMatch(1, 0, Winner::AI), cupNext()},
        {"a group match lost and replayed for coins", cupMatch(1, 0, Winner::AI), cupReplay()},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

TEST_F(MatchEndKillOf, TheWorldCupsKnockOutsAndFinal) {
    const MatchEnd ends[] = {
        {"the semi-final won", cupMatch(3, 0, Winner::PLAYER), cupNext()},
        {"the final won, with the cup's prize", cupMatch(3, 1, Winner::PLAYER), cupNext()},
        {"the final lost, with the beaten finalist's prize", cupMatch(3, 1, Winner::AI),
         {[this] {
             knockOutSummary();
             tap("WCMatchEndMenuManager/MainMenuButton");
             run(1.0f);
             tap("wcFinalDialog/Body/OkButton");
         }}},
        {"the final lost and replayed for coins", cupMatch(3, 1, Winner::AI), cupReplay()},
    };
    for (const MatchEnd& m : ends) killAtEveryStep(m);
}

} // namespace
