// The wrestling executable as a user starts it: its streams, its exit statuses, one game per
// data folder between two processes, and a stop by signal that ends the run as a quit.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempFolder.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One start of the executable with its standard output and error going to files.
class Process {
public:
    Process(const std::vector<std::string>& args, const fs::path& folder, const std::string& name)
        : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
        std::vector<std::string> all{WRESTLING_EXECUTABLE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failed = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) pid_ = -1;
    }
    ~Process() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    bool started() const { return pid_ > 0; }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit status (-1: ended by a signal or still running after the limit).
    int wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                waited_ = true;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out() const { return TempFolder::read(out_); }
    std::string err() const { return TempFolder::read(err_); }

private:
    fs::path out_, err_;
    pid_t pid_ = -1;
    bool waited_ = false;
};

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, StatusesAndStreamsOfAStartThatGoesWrong) {
    TempFolder folder;
    TempFolder::write(folder / "typo.txt", "tap 100\n");
    TempFolder::write(folder / "plain-file", "x");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* err;  // a part of standard error
        const char* out;  // a part of standard output ("": nothing at all)
    } cases[] = {
        {"help", {"--help"}, 0, "", "usage: wrestling"},
        {"an unknown option", {"--frame", "3"}, 2, "wrestling: unknown option '--frame'", ""},
        {"a bad log level", {"--log", "chatty"}, 2, "--log takes error, warning, info or debug", ""},
        {"a bad window size", {"--window", "1280by720"}, 2, "--window takes a size WxH", ""},
        {"a screenshot that cannot be written",
         {"--data-dir", (folder / "d").string(), "--frames", "3", "--screenshot", (folder / "plain-file" / "x.png").string()}, 2,
         "cannot write the screenshot", ""},
        {"a bad script line", {"--data-dir", (folder / "d").string(), "--script", (folder / "typo.txt").string()}, 2,
         "typo.txt: line 1: \"tap\" takes a screen point", ""},
        {"an unknown scene", {"--data-dir", (folder / "d").string(), "--start-scene", "Nowhere"}, 2,
         "there is no scene named 'Nowhere'", ""},
        {"a bad data folder", {"--data-dir", (folder / "plain-file" / "d").string(), "--frames", "3"}, 1,
         "cannot use the data folder", ""},
        {"a short run", {"--data-dir", (folder / "d").string(), "--frames", "3"}, 0, "", "frames: 3,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Process p(c.args, folder.path(), "run");
        ASSERT_TRUE(p.started());
        EXPECT_EQ(p.wait(), c.status);
        if (*c.out) {
            EXPECT_NE(p.out().find(c.out), std::string::npos) << p.out();
        } else {
            EXPECT_EQ(p.out(), "");
        }
        EXPECT_NE(p.err().find(c.err), std::string::npos) << p.err();
    }
}

// Two games on one folder: the second says which folder is in use and exits with 1 without
// touching it; the first, stopped by a signal, ends as a quit (status 0, its last report line
// written) after saying once that it runs headless until stopped.
TEST(CommandLine, OneGamePerDataFolderAndAStopBySignal) {
    TempFolder folder;
    const fs::path data = folder / "data";
    Process first({"--data-dir", data.string()}, folder.path(), "first");
    ASSERT_TRUE(first.started());
    // The first has the folder once its store is written (the first launch saves at once).
    for (int i = 0; i < 500 && !fs::exists(data / "prefs.json"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(data / "prefs.json"));
    // The first game is held still while the second tries the folder, so that the store seen
    // before and after is the first game's last save whatever the machine's load (it may still
    // be saving its first-launch values when the file first appears).
    first.signal(SIGSTOP);
    const std::string prefs = TempFolder::read(data / "prefs.json");
    Process second({"--data-dir", data.string(), "--frames", "10"}, folder.path(), "second");
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(second.out(), "");
    EXPECT_NE(second.err().find("the data folder " + data.string() + " is in use"), std::string::npos) << second.err();
    EXPECT_EQ(lineCount(second.err()), 1u) << second.err();
    EXPECT_EQ(TempFolder::read(data / "prefs.json"), prefs);

    first.signal(SIGCONT);
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
    const std::string out = first.out();
    EXPECT_EQ(out.rfind("scene loaded: Boot (0)\n", 0), 0u) << out;
    EXPECT_NE(out.find("\nframes: "), std::string::npos) << out;
    const std::string err = first.err();
    EXPECT_EQ(err.rfind("wrestling: running headless", 0), 0u) << err;
    EXPECT_EQ(err.find("running headless", err.find("running headless") + 1), std::string::npos) << "said once";
    EXPECT_EQ(err.find("template created"), std::string::npos) << "debug lines are not shown by default";
}

// The report reaches a file line by line while the game runs: a kill loses no line written
// before it (with the usual block buffering of a file the lines would still wait in memory;
// the log is kept quiet, since a line on standard error flushes standard output too).
TEST(CommandLine, ReportLinesReachAFileBeforeAKill) {
    TempFolder folder;
    Process game({"--data-dir", (folder / "data").string(), "--log", "error"}, folder.path(), "game");
    ASSERT_TRUE(game.started());
    bool seen = false;
    for (int i = 0; i < 1000 && !seen; ++i) {
        seen = game.out().find("scene loaded: MainMenuScene (2)\n") != std::string::npos;
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    game.signal(SIGKILL);
    EXPECT_EQ(game.wait(), -1);
    EXPECT_TRUE(seen) << "the game's lines are not in the file while it runs";
    EXPECT_EQ(game.out().rfind("scene loaded: Boot (0)\nscene loaded: MainMenuScene (2)\n", 0), 0u) << game.out();
}

// A fight run as a player reads it: standard output is the report alone (the scenes, the
// stamped course, the frame count), standard error the log's warnings and errors only; with
// --log info the game's own texts join standard error, never standard output.
TEST(CommandLine, AFightPrintsItsReportOnOutputAndTheLogOnError) {
    TempFolder folder;
    auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    };
    auto isReport = [](const std::string& l) {
        return l.rfind("scene loaded: ", 0) == 0 || l.rfind("[", 0) == 0 || l.rfind("frames: ", 0) == 0;
    };
    auto isWarningOrError = [](const std::string& l) { return l.rfind("warning: ", 0) == 0 || l.rfind("error: ", 0) == 0; };

    Process fight({"--data-dir", (folder / "a").string(), "--start-scene", "Wrestling_Match", "--seed", "3"},
                  folder.path(), "fight");
    ASSERT_TRUE(fight.started());
    ASSERT_EQ(fight.wait(), 0);
    const auto report = linesOf(fight.out());
    ASSERT_GT(report.size(), 10u);
    for (const std::string& l : report) EXPECT_TRUE(isReport(l)) << "not a report line: " << l;
    EXPECT_NE(fight.out().find("] result: "), std::string::npos);
    for (const std::string& l : linesOf(fight.err())) EXPECT_TRUE(isWarningOrError(l)) << "shown by default: " << l;

    Process chatty({"--data-dir", (folder / "b").string(), "--start-scene", "Wrestling_Match", "--seed", "3", "--log",
                    "info"},
                   folder.path(), "chatty");
    ASSERT_TRUE(chatty.started());
    ASSERT_EQ(chatty.wait(), 0);
    auto withoutRealTime = [](const std::string& out) { return out.substr(0, out.rfind(", real: ")); };
    EXPECT_EQ(withoutRealTime(chatty.out()), withoutRealTime(fight.out())) << "the same report, whatever the log shows";
    const auto log = linesOf(chatty.err());
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) { return !isWarningOrError(l); }))
        << "info shows the game's own texts";
    EXPECT_EQ(chatty.err().find("template created"), std::string::npos) << "that is the debug level's";
}

} // namespace
