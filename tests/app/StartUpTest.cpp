// What a run says and does before the game starts: the start-up errors (on the error stream,
// with their status, before any file of the data folder is touched), one game per data
// folder, the unwritable folder, the headless notice, and the strict script reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "DataFolderLock.hpp"
#include "Game.hpp"
#include "Options.hpp"
#include "ScriptFile.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/UIInput.hpp"

namespace {

namespace fs = std::filesystem;

// Every file below folder with its content: what a run must leave as it was.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> all;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        all[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? TempFolder::read(entry.path()) : std::string("(folder)");
    }
    return all;
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override { platform::Log::setEcho(false); }
    void TearDown() override {
        platform::PlayerPrefs::close();
        platform::Log::setEcho(true);
    }
    // A folder with the progress of an earlier run in it.
    fs::path playedFolder() {
        const fs::path dir = folder / "played";
        Options o;
        o.dataDir = dir;
        o.frames = 5;
        std::ostringstream out, err;
        EXPECT_EQ(runGame(o, out, err), 0) << err.str();
        EXPECT_TRUE(fs::exists(dir / "prefs.json"));
        return dir;
    }
    fs::path script(const std::string& name, const std::string& text) {
        TempFolder::write(folder / name, text);
        return folder / name;
    }
    TempFolder folder;
};

TEST_F(StartUp, ErrorsGoToTheErrorStreamWithTheirStatusAndTouchNothing) {
    const fs::path played = playedFolder();
    TempFolder::write(folder / "plain-file", "x");
    struct Case {
        const char* what;
        fs::path dataDir;
        std::string startScene;
        fs::path script;
        int status;
        std::string says;
    } cases[] = {
        {"a data folder that is a file", folder / "plain-file" / "data", "", {}, 1, "cannot use the data folder"},
        {"an unknown scene", played, "No Such Scene", {}, 2, "there is no scene named 'No Such Scene'"},
        {"a script line that fits no form", played, "", script("typo.txt", "wait 1\n\ntap 100\n"), 2,
         "typo.txt: line 3: \"tap\" takes a screen point"},
        {"a script that cannot be read", played, "", folder / "absent.txt", 2, "cannot read the script file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = contents(played);
        Options o;
        o.dataDir = c.dataDir;
        o.startScene = c.startScene;
        o.script = c.script;
        std::ostringstream out, err;
        EXPECT_EQ(runGame(o, out, err), c.status);
        EXPECT_EQ(out.str(), "");
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("wrestling: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once: " << said;
        EXPECT_EQ(contents(played), before);
    }
}

// A second game on a folder another game holds names the folder, exits with 1 and leaves
// every file as it was; once the first is gone the folder is free again.
TEST_F(StartUp, ASecondGameOnTheSameDataFolderIsRefused) {
    const fs::path played = playedFolder();
    DataFolderLock::Outcome outcome;
    std::string why;
    auto first = DataFolderLock::take(played, outcome, why);
    ASSERT_TRUE(first) << why;
    ASSERT_EQ(outcome, DataFolderLock::Outcome::Taken);

    const auto before = contents(played);
    Options o;
    o.dataDir = played;
    o.frames = 5;
    std::ostringstream out, err;
    EXPECT_EQ(runGame(o, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("the data folder " + played.string() + " is in use"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("one game per data folder"), std::string::npos) << err.str();
    EXPECT_EQ(contents(played), before);

    first.reset();
    std::ostringstream out2, err2;
    EXPECT_EQ(runGame(o, out2, err2), 0) << err2.str();
    EXPECT_NE(out2.str().find("frames: 5"), std::string::npos);
}

// What a killed run left half-written is cleared by the next game that takes the folder.
TEST_F(StartUp, LeftoversOfUnfinishedWritesGoWhenTheFolderIsTaken) {
    const fs::path played = playedFolder();
    TempFolder::write(played / "prefs.json.tmp.99999.3", "{\"COINS");
    TempFolder::write(played / "notes.tmp", "not ours");
    Options o;
    o.dataDir = played;
    o.frames = 1;
    std::ostringstream out, err;
    EXPECT_EQ(runGame(o, out, err), 0);
    EXPECT_FALSE(fs::exists(played / "prefs.json.tmp.99999.3"));
    EXPECT_TRUE(fs::exists(played / "notes.tmp"));
}

// A data folder that cannot be written is said once, at start, with status 1: the game does
// not run on with every save failing.
TEST_F(StartUp, AnUnwritableDataFolderStopsTheRunAtOnce) {
    // The superuser writes into read-only folders, so for it the folder is one the system
    // keeps for itself.
    const bool root = ::geteuid() == 0;
    const fs::path fresh = root ? fs::path("/sys") : folder / "read-only";
    const fs::path played = root ? fs::path("/proc/self") : playedFolder();
    if (!root) {
        fs::create_directories(fresh);
        fs::permissions(fresh, fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(played, fs::perms::owner_read | fs::perms::owner_exec);
    }
    for (const fs::path& dir : {fresh, played}) {
        SCOPED_TRACE(dir.string());
        Options o;
        o.dataDir = dir;
        o.frames = 5;
        std::ostringstream out, err;
        platform::LogCapture log;
        EXPECT_EQ(runGame(o, out, err), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("the data folder " + dir.string() + " cannot be written"), std::string::npos)
            << err.str();
        EXPECT_FALSE(log.containsPart("Preferences not saved"));
    }
    if (!root) {
        fs::permissions(fresh, fs::perms::owner_all);
        fs::permissions(played, fs::perms::owner_all);
    }
}

// The current folder for the length of a test.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~CurrentFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

// Into the world cup: the hub's championship button and its entry fee, then the group stage's
// next button, which saves the new cup (its three record files) on the way to the first match. The folder holds the coins of earlier
// matches (the fee is more than a first launch has).
constexpr const char* kIntoTheWorldCup = "wait 1\n"
                                         "tap MainMenu/MainPanel/TournamentsButton\n"
                                         "wait 0.5\n"
                                         "tap CareerMenu/ChampionShipButton\n"
                                         "wait 1\n"
                                         "tap EntryFeeDialog/Body/OkButton\n"
                                         "wait 1\n"
                                         "tap wcGroupStage/NextButton\n"
                                         "wait 1\n";

// A data folder given relative to the current folder works as an absolute one: the store and
// every record file land in it, the messages name it as it was given.
TEST_F(StartUp, ARelativeDataFolderKeepsTheRecordFilesToo) {
    const fs::path plan = script("cup.txt", kIntoTheWorldCup);
    fs::create_directories(folder / "here" / "d");
    TempFolder::write(folder / "here" / "d" / "prefs.json", "{\"COINS_KEY\": {\"int\":400}}\n");
    const CurrentFolder inside(folder / "here");
    Options o;
    o.dataDir = "d";
    o.script = plan;
    o.frames = 300;
    std::ostringstream out, err;
    platform::LogCapture log;
    EXPECT_EQ(runGame(o, out, err), 0) << err.str();
    EXPECT_FALSE(log.containsPart("not written")) << err.str();
    for (const char* file : {"prefs.json", "wcTeamInfo.dat", "wcSFTeamInfo.dat", "wcfinalTeamInfo.dat"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / "here" / "d" / file)) << file;
    }
    EXPECT_NE(TempFolder::read(folder / "here" / "d" / "prefs.json").find("\"wcSave\": {\"int\":1}"), std::string::npos);

    // A second game on it is told about the folder by the name it was given.
    DataFolderLock::Outcome outcome;
    std::string why;
    auto held = DataFolderLock::take(fs::absolute("d"), outcome, why);
    ASSERT_TRUE(held) << why;
    Options again;
    again.dataDir = "d";
    again.frames = 1;
    std::ostringstream out2, err2;
    EXPECT_EQ(runGame(again, out2, err2), 1);
    EXPECT_NE(err2.str().find("the data folder d is in use"), std::string::npos) << err2.str();
}

// A record file that cannot be written is an error in the log and in the run's status: the
// run ends with 1 and says which file held progress that is lost.
TEST_F(StartUp, ARecordFileThatCannotBeWrittenFailsTheRun) {
    const fs::path plan = script("cup.txt", kIntoTheWorldCup);
    const fs::path dir = folder / "blocked";
    fs::create_directories(dir);
    TempFolder::write(dir / "prefs.json", "{\"COINS_KEY\": {\"int\":400}}\n");
    // A folder stands where the cup's table is to be staged.
    fs::create_directories(dir / "wcTeamInfo.dat.next" / "in-the-way");
    Options o;
    o.dataDir = dir;
    o.script = plan;
    o.frames = 300;
    std::ostringstream out, err;
    platform::LogCapture log;
    EXPECT_EQ(runGame(o, out, err), 1);
    EXPECT_TRUE(log.containsPart("Record file " + (dir / "wcTeamInfo.dat.next").string() + " not written"));
    EXPECT_TRUE(log.contains("The world cup could not be saved"));
    EXPECT_NE(err.str().find("could not be written in the data folder " + dir.string() + " (wcTeamInfo.dat.next"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("the progress they held is lost"), std::string::npos) << err.str();
}

// A run without --frames that does not end by itself says once what it does and how to do
// more; a run that ends by itself (a frame limit, a fight) says nothing of the kind, and
// neither does a script's run (its input is given).
TEST_F(StartUp, AHeadlessRunUntilStoppedSaysSoOnce) {
    struct Case {
        const char* what;
        std::optional<long> frames;
        std::string startScene;
        std::string script;
        bool stopped; // by a Ctrl-C
        bool notice;
    } cases[] = {
        {"the main menu until stopped", std::nullopt, "", "", true, true},
        {"a frame limit", 30, "", "", false, false},
        {"one fight", std::nullopt, "Wrestling_Match", "", false, false},
        {"a script until stopped", std::nullopt, "", "wait 0.1\ntap MainMenu/MainPanel/CareerButton\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.dataDir = folder / c.what;
        o.frames = c.frames;
        o.startScene = c.startScene;
        if (!c.script.empty()) {
            o.script = folder / (std::string(c.what) + ".txt");
            TempFolder::write(o.script, c.script);
        }
        std::ostringstream out, err;
        // The stop a Ctrl-C gives, a little after the start.
        std::thread stopper;
        if (c.stopped) {
            stopper = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                requestStop();
            });
        }
        EXPECT_EQ(runGame(o, out, err), 0);
        if (stopper.joinable()) stopper.join();
        const std::string said = err.str();
        if (c.notice) {
            EXPECT_EQ(said.rfind("wrestling: running headless (nothing is drawn) at the main menu until stopped", 0), 0u)
                << said;
            EXPECT_NE(said.find("--start-scene Wrestling_Match"), std::string::npos);
            EXPECT_NE(said.find("--script FILE"), std::string::npos);
            EXPECT_NE(said.find("--help"), std::string::npos);
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        EXPECT_NE(out.str().find("frames: "), std::string::npos) << "the run ended as a quit";
    }
}

TEST(ScriptLines, ATapTakesAPointOrAPathAndNothingElse) {
    struct Case {
        const char* line;
        const char* fault; // empty: read
    } cases[] = {
        {"tap 120 80", ""},
        {"tap UI Root/HUD/Pause Button", ""},
        {"tap UI Root/ActionSwipeListener/ActionButtons/JabButton # a jab", ""},
        {"tap 3D Models/Ring", ""},
        {"tap 100", "line 1: \"tap\" takes a screen point (tap X Y: two numbers) or an object path (tap UI Root/...), "
                    "not \"100\""},
        {"tap 100 200 300", "not \"100 200 300\""},
        {"tap 100 up", "not \"100 up\""},
        {"tap -4 # only one", "not \"-4\""},
        {"tap", "line 1: \"tap\" takes 2 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto script = parseScriptText(c.line, &error);
        EXPECT_EQ(script.has_value(), *c.fault == 0) << error;
        if (*c.fault) {
            EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(parseScriptText("wait 1\ntap 5 5\n\ntap 7\n", &error));
    EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
}

// A script's points are the window's pixels (x from the left edge, y up from the bottom
// edge), of the --window size, wherever the window puts the screens: the middle of the window
// is the middle of the screens, and the Career button's centre in the 1280 x 720 picture
// taps it.
TEST(ScriptLines, PointsAreTheWindowsPixels) {
    platform::Log::setEcho(false);
    struct Case {
        const char* line;
        ScriptWindow window;
        platform::Vector2 canvas; // where the finger lands on the screens
    } cases[] = {
        {"tap 640 527", {1280, 720}, {960.0f, 790.5f}},
        {"tap 640 360", {}, {960.0f, 540.0f}},
        {"tap 960 540", {1920, 1080}, {960.0f, 540.0f}},
        {"tap 800 360", {1600, 720}, {960.0f, 540.0f}}, // bars left and right
        {"tap 160 0", {1600, 720}, {0.0f, 0.0f}},
        {"touch-down 320 180", {}, {480.0f, 270.0f}},
        {"mouse-move 1280 720", {}, {1920.0f, 1080.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::Engine engine;
        platform::GameObject::create("Button")->addComponent<platform::TapCollider>(); // the widgets' finger router
        std::string error;
        const auto script = parseScriptText(c.line, &error, c.window);
        ASSERT_TRUE(script) << error;
        platform::ScriptedInput::play(*script);
        engine.run(3);
        const platform::Vector2 at = std::string(c.line).rfind("mouse", 0) == 0
                                         ? platform::InputSystem::current().mousePosition()
                                         : platform::UIInput::lastTouchPosition();
        EXPECT_NEAR(at.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(at.y, c.canvas.y, 0.01f);
    }
    platform::Log::setEcho(true);
}

} // namespace
