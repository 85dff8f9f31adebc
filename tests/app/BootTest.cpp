/*
 * Starts the game twice on one data folder and checks, from the printed reports, one log capture
 * spanning both runs and the preferences left behind, that each run goes from Boot to
 * MainMenuScene and only the first stores the starting values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace {

std::string run(const std::filesystem::path& dataDir, long frames) {
    Options o;
    o.dataDir = dataDir;
    o.frames = frames;
    std::ostringstream out;
    EXPECT_EQ(runGame(o, out), 0);
    return out.str();
}

TEST(Wrestling, BootsToTheMenuSceneAndShowsTheFirstLaunchOnlyOnce) {
    platform::Log::setEcho(false);
    TempFolder folder;
    platform::LogCapture log;

    // The folder has to be the same for both runs: the second then finds what the first stored,
    // which is why the first-launch line is counted once and the template line twice.
    const std::string first = run(folder.path(), 20);
    const std::string second = run(folder.path(), 20);

    for (const std::string* out : {&first, &second}) {
        const auto boot = out->find("scene loaded: Boot (0)\n");
        const auto menu = out->find("scene loaded: MainMenuScene (2)\n");
        ASSERT_NE(boot, std::string::npos) << *out;
        ASSERT_NE(menu, std::string::npos) << *out;
        EXPECT_LT(boot, menu);
        EXPECT_EQ(out->find("template created:"), std::string::npos) << "the templates are the log's, not the report's";
    }
    EXPECT_EQ(log.count("First launch: storing the starting values"), 1);
    EXPECT_EQ(log.count("template created: LoadingMenu"), 2) << "one debug line a run";

    // What the two runs left in the data folder.
    {
        platform::Engine engine({0, folder.path()});
        // The default 0 makes a missing key fail here.
        EXPECT_EQ(platform::PlayerPrefs::getInt("ValuesInitialised", 0), 1);
        EXPECT_EQ(platform::PlayerPrefs::getInt("COINS_KEY", 0), 100);
    }
    platform::PlayerPrefs::close();
    platform::Log::setEcho(true);
}

} // namespace
