/*
 * Quiets the log and redirects the assets folder around each test, so a derived SetUp has to run
 * this one before it loads assets.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

// Quiet log and the harnesses' test data folder as the assets folder.
class DevtoolsFixture : public ::testing::Test {
protected:
    static std::filesystem::path dataFolder() { return std::filesystem::path(WRESTLING_TESTS_DIR) / "devtools" / "data"; }

    void SetUp() override {
        platform::Log::setEcho(false);
        // Read before the override; the other order would make TearDown restore the test folder.
        savedAssets_ = platform::Resources::assetsFolder();
        platform::Resources::setAssetsFolder(dataFolder());
    }
    void TearDown() override {
        platform::Resources::setAssetsFolder(savedAssets_);
        platform::Log::setEcho(true);
    }

    platform::Engine engine;

private:
    std::filesystem::path savedAssets_;
};
