// The script command "pilot": the script's parts around it, and a scripted run in which the
// pilot plays the fight and the script goes on after the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Game.hpp"
#include "Options.hpp"
#include "ScriptFile.hpp"
#include "platform/core/Log.hpp"

namespace {

TEST(PilotCommand, PilotLinesPartTheScriptAndFaultsKeepTheirLineNumbers) {
    struct Case {
        const char* text;
        std::size_t parts; // 0: a fault
        const char* fault; // part of the reason
    } cases[] = {
        {"wait 1\n", 1, ""},
        {"wait 1\npilot\nwait 2\n", 2, ""},
        {"pilot\n", 2, ""},
        {"wait 1\n  pilot   # the fight\ntap 10 10\npilot\n", 3, ""},
        {"wait 1\npilot\nwait 2\njoystick left\n", 0, "4"},
        {"pilot now\n", 0, "1"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto plan = parseScriptPlan(c.text, &error);
        if (c.parts == 0) {
            EXPECT_FALSE(plan) << c.text;
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << ": " << error;
            continue;
        }
        ASSERT_TRUE(plan) << c.text << ": " << error;
        EXPECT_EQ(plan->parts.size(), c.parts) << c.text;
    }
}

TEST(PilotCommand, ThePilotPlaysTheFightAndTheScriptGoesOnAfterTheResult) {
    platform::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("wrestling-pilot-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "fight.script";
    // After the result the script taps through the end screens as a player would: the run,
    // started at the match, ends back in the menu scene.
    std::ofstream(file) << "wait 0.5\npilot\nwait 6\ntap KoMatchSummary/Body/ContinueButton\n"
                           "wait 3\ntap QuickMatchEndMenuManager/Body/ResumeButton\n";
    Options o;
    o.dataDir = dir / "data";
    o.seed = 1;
    o.startScene = "Wrestling_Match";
    o.script = file;
    std::ostringstream out;
    std::ostringstream err;
    platform::LogCapture log;
    EXPECT_EQ(runGame(o, out, err), 0);
    const std::string run = out.str();
    EXPECT_NE(run.find("player lands a hit"), std::string::npos) << "the pilot fought: " << run;
    EXPECT_NE(run.find("result: "), std::string::npos) << run;
    EXPECT_NE(run.find("scene loaded: MainMenuScene"), std::string::npos) << "the script's taps left the match: " << run;
    // The pilot takes over after the first part and hands back after the result.
    int took = -1, back = -1;
    for (int i = 0; i < static_cast<int>(log.lines().size()); ++i) {
        const std::string& text = log.lines()[static_cast<std::size_t>(i)].text;
        if (text == "pilot: takes the human side until the match's result") took = i;
        if (text == "pilot: the match has its result; the script goes on") back = i;
    }
    ASSERT_GE(took, 0);
    ASSERT_GE(back, 0);
    EXPECT_LT(took, back);
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// A briefcase match from the main menu: the pilot fights it and, after the knock-out, plays
// the ladder finale, so that its result comes and the script goes on through the end screens.
TEST(PilotCommand, InTheBriefcaseModeThePilotFetchesAndClimbsTheLadderToTheResult) {
    platform::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("wrestling-pilot-clash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "clash.script";
    std::ofstream(file) << "wait 1\ntap MainMenu/MainPanel/ClashButton\nwait 0.5\ntap clashModeMenu/NextButton\nwait 1.5\n"
                           "tap VersusMenuPrefab/StartButton\npilot\nwait 6\ntap KoMatchSummary/Body/ContinueButton\n"
                           "wait 3\ntap QuickMatchEndMenuManager/Body/EndMatchButton\nwait 3\nback\n";
    bool won = false, lost = false;
    for (std::uint64_t seed = 1; seed <= 8 && !(won && lost); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Options o;
        o.dataDir = dir / std::to_string(seed);
        o.seed = seed;
        o.script = file;
        o.frames = 60 * 60 * 10;
        std::ostringstream out;
        EXPECT_EQ(runGame(o, out), 0);
        const std::string run = out.str();
        const bool playerWon = run.find("result: PLAYER") != std::string::npos;
        (playerWon ? won : lost) = true;
        const std::string side = playerWon ? "player" : "opponent";
        // The finale of the side still standing, in its order, then the result and the menus.
        std::size_t at = 0;
        for (const std::string& step : {"knock-out: the " + std::string(playerWon ? "opponent" : "player") + " is down",
                                        "briefcase: the " + side + " takes the ladder",
                                        "briefcase: the ladder stands, the " + side + " climbs",
                                        "briefcase: the " + side + " grabs the briefcase", std::string("result: "),
                                        std::string("summary: the knock-out summary"), std::string("menu scene: the fight is over")}) {
            const auto next = run.find(step, at);
            ASSERT_NE(next, std::string::npos) << step << "\n" << run;
            at = next;
        }
        EXPECT_EQ(run.find("frames: 36000,"), std::string::npos) << "the run ended by the script's Back, not its frame limit";
    }
    EXPECT_TRUE(won && lost) << "both finales were seen";
    std::filesystem::remove_all(dir);
    platform::Log::setEcho(true);
}

} // namespace
