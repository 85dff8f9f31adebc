/*
 * Plays whole fights from the match scene and judges them by the printed course, a text of stamped
 * lines, together with the GameConstants statics the run leaves behind. The FightRun tests share
 * one helper that returns the course with the real-time figure cut off, so two courses can be
 * compared as strings. The ScriptFile tests cover the other way of steering: parsing a script,
 * refusing a faulty one with status 2, and letting its taps replace the pilot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"
#include "ScriptFile.hpp"
#include "platform/core/Log.hpp"
#include "state/GameConstants.hpp"

namespace {

class FightRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        // Process id and test name together give each test its own folder, even when several run
        // side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("wrestling-fight-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A whole fight from the match scene with the pilot; the printed course without the
    // real-time figure.
    std::string fight(std::uint64_t seed, const std::string& run) {
        Options o;
        // Each run name is a fresh data folder, so what one fight stored cannot change the course
        // of the next.
        o.dataDir = dir_ / run;
        o.seed = seed;
        o.startScene = "Wrestling_Match";
        std::ostringstream out;
        EXPECT_EQ(runGame(o, out), 0);
        std::string course = out.str();
        const auto real = course.rfind(", real: ");
        if (real != std::string::npos) course.erase(real);
        return course;
    }

    std::filesystem::path dir_;
};

TEST_F(FightRun, AWholeFightEndsByKnockOutWithItsResult) {
    platform::LogCapture log;
    const std::string course = fight(11, "a");
    EXPECT_TRUE(log.containsPart("template created: HitEffect")) << "the blows show their effects";
    EXPECT_FALSE(log.containsPart("Resource not found")) << "every effect a blow asks for is there";
    EXPECT_NE(course.find("scene loaded: Wrestling_Match"), std::string::npos) << course;
    EXPECT_NE(course.find("bell: the fight starts"), std::string::npos) << course;
    EXPECT_NE(course.find("player lands a hit"), std::string::npos) << course;
    EXPECT_NE(course.find("opponent lands a hit"), std::string::npos) << course;
    EXPECT_NE(course.find("knock-out:"), std::string::npos) << course;
    EXPECT_NE(course.find("pin:"), std::string::npos) << course;
    EXPECT_NE(course.find("count: 1, 2, 3"), std::string::npos) << course;
    EXPECT_NE(course.find("result: "), std::string::npos) << course;
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);
    // A knock-out has to name one of the two sides, and the two flags below then mirror it:
    // exactly the loser is marked dead.
    EXPECT_TRUE(GameConstants::winner == GameConstants::Winner::PLAYER || GameConstants::winner == GameConstants::Winner::AI);
    EXPECT_EQ(GameConstants::isPlayerDead, GameConstants::winner == GameConstants::Winner::AI);
    EXPECT_EQ(GameConstants::isEnemyDead, GameConstants::winner == GameConstants::Winner::PLAYER);
}

// Each search resumes one character after the last match, so overlapping matches count too: "aa"
// is found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(FightRun, OneKnockOutOnePinAndNoHitOnTheFallen) {
    bool playerWon = false, opponentWon = false;
    // These seeds must between them bring a win to each side, or the check after the loop fails; a
    // change to how fights play out can call for other seeds.
    for (std::uint64_t seed : {1u, 4u, 5u, 6u}) {
        const std::string course = fight(seed, "s" + std::to_string(seed));
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + course);
        EXPECT_EQ(occurrences(course, "knock-out:"), 1u);
        EXPECT_EQ(occurrences(course, "pin:"), 1u);
        EXPECT_EQ(occurrences(course, "count: "), 1u);
        EXPECT_EQ(occurrences(course, "result: "), 1u);
        // From the knock-out to the end of the text: no landed hit may follow, nor even the start
        // of an attack.
        const std::string after = course.substr(course.find("knock-out:"));
        EXPECT_EQ(after.find("lands a hit"), std::string::npos) << "nobody is hit once a wrestler is down";
        EXPECT_EQ(after.find("attacks ("), std::string::npos);
        ASSERT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);
        if (GameConstants::winner == GameConstants::Winner::PLAYER) {
            playerWon = true;
            EXPECT_NE(course.find("the opponent is down"), std::string::npos);
            EXPECT_LE(GameConstants::enemyLife, 0.0f);
        } else {
            opponentWon = true;
            EXPECT_NE(course.find("the player is down"), std::string::npos);
            EXPECT_LE(GameConstants::playerLife, 0.0f);
        }
    }
    EXPECT_TRUE(playerWon && opponentWon) << "each side wins some of these fights";
}

TEST_F(FightRun, TheSameSeedGivesTheSameFight) {
    const std::string first = fight(5, "a");
    const std::string second = fight(5, "b");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, fight(6, "c")) << "another seed, another fight";
}

// Before the bell the warm-up runs its entrances and hands over; after the knock-out the
// camera frames the fallen opponent and slows the game down to a tenth, then lets go.
TEST_F(FightRun, TheWarmUpComesFirstAndTheKnockOutViewSlowsTheGameDown) {
    // Seed 11 has to be a fight the player wins, because the list expects the ENEMY_DEATH view.
    const std::string course = fight(11, "w");
    const std::vector<std::string> inOrder = {"warm-up: portraits and captions, entrance by ",
                                              "entrance: the player's team walks in",
                                              "warm-up: the fight is announced, the entrances end",
                                              "warm-up: the bell, the match driver takes over",
                                              "bell: the fight starts",
                                              "count: 1, 2, 3",
                                              "camera: ENEMY_DEATH",
                                              "camera: the knock-out slow-down reached 0.10 and ends",
                                              "camera: OWN_FOCUS (time scale 1.00)"};
    // The search for a step starts where the one before was found, so a step printed too early is
    // missed and fails. The position is kept, not moved past the match, which works because no
    // step's text is part of the one before it.
    std::size_t at = 0;
    for (const std::string& step : inOrder) {
        const std::size_t found = course.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << course;
        at = found;
    }
    // The short warm-up before any career level: the bell 16.3 s after the match loads.
    EXPECT_NE(course.find("[  16.32 s] warm-up: the bell"), std::string::npos) << course;
    EXPECT_NE(course.find("result: "), std::string::npos);
}

TEST(ScriptFile, TapTakesAPathOrAPoint) {
    std::string error;
    auto script = parseScriptText("# a fight\nwait 0.5\ntap UI Root/HUD/Pause Button\ntap 120 80\n"
                                  "joystick 0 1 1.5\nkey Escape\n",
                                  &error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->empty());
    // A joystick line needs numbers, as in 0 1 1.5 above; a word in their place makes the parse
    // yield nothing.
    EXPECT_FALSE(parseScriptText("joystick left\n", &error));
    EXPECT_FALSE(readScriptFile("/no/such/script.txt", &error));
    EXPECT_NE(error.find("cannot read the script file"), std::string::npos);
}

TEST(ScriptFile, AFaultyScriptStopsTheGameWithAReason) {
    platform::Log::setEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("wrestling-script-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block closes the stream, so the text is written out before runGame opens the
        // script.
        std::ofstream bad(dir / "bad.txt");
        bad << "wait soon\n";
    }
    Options o;
    o.dataDir = dir / "data";
    o.script = dir / "bad.txt";
    std::ostringstream out, err;
    EXPECT_EQ(runGame(o, out, err), 2);
    EXPECT_NE(err.str().find("bad.txt"), std::string::npos) << err.str();
    // The script goes first, or its error could end the run before the scene name is looked at.
    // err keeps the earlier message too, so the next check looks for the scene's own words.
    o.script.clear();
    o.startScene = "No Such Scene";
    EXPECT_EQ(runGame(o, out, err), 2);
    EXPECT_NE(err.str().find("there is no scene named 'No Such Scene'"), std::string::npos);
    EXPECT_EQ(out.str(), "") << "errors go to standard error";
    std::filesystem::remove_all(dir);
}

TEST(ScriptFile, AScriptDrivesTheMatchInsteadOfThePilot) {
    platform::Log::setEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("wrestling-script-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream s(dir / "walk.txt");
        // The tap comes after the bell, which rings at 16.32 s in a match without a level. The
        // last wait, of 100 s, outlasts the run and keeps the script busy to the end, so a second
        // attack could only come from the pilot.
        s << "# one punch after the bell, then hands off\nwait 20\ntap UI Root/ActionSwipeListener/ActionButtons/PunchesButton\n"
             "wait 100\n";
    }
    Options o;
    o.dataDir = dir / "data";
    o.script = dir / "walk.txt";
    o.startScene = "Wrestling_Match";
    // 1500 frames, 25 s at 60 a second: the tap at 20 s leaves 5 s for the attack to show.
    o.frames = 60 * 25;
    std::ostringstream out;
    EXPECT_EQ(runGame(o, out), 0);
    EXPECT_NE(out.str().find("player attacks (1)"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("player attacks (2)"), std::string::npos) << "no pilot taps for the human";
    EXPECT_NE(out.str().find("frames: 1500"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
