#pragma once
// A running engine on a fresh data folder, with the relaunches the state tests need.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace state_testing {

class StateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{1, folder.path()});
    }
    void TearDown() override {
        engine.reset();
        platform::PlayerPrefs::close();
        platform::Log::setEcho(true);
    }
    // The app is killed and started again: unsaved preference writes are gone, every static
    // is back at its first-use value.
    void killAndRelaunch() {
        engine.reset();
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{1, folder.path()});
    }
    // The store as a fresh install has it, with nothing waiting to be saved.
    static void freshStore() {
        platform::PlayerPrefs::deleteAll();
        platform::PlayerPrefs::save();
    }

    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
};

// One stored preference value of any of the three types.
using Pref = std::variant<int, float, std::string>;

inline std::string describe(const Pref& p) {
    if (auto* i = std::get_if<int>(&p)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&p)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(p) + "\"";
}

inline void store(const std::string& key, const Pref& value) {
    if (auto* i = std::get_if<int>(&value)) {
        platform::PlayerPrefs::setInt(key, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        platform::PlayerPrefs::setFloat(key, *f);
    } else {
        platform::PlayerPrefs::setString(key, std::get<std::string>(value));
    }
}

// What the key holds, read with the type of like (absent or another type: nothing).
inline std::optional<Pref> stored(const std::string& key, const Pref& like) {
    using platform::PlayerPrefs;
    if (!PlayerPrefs::hasKey(key)) return std::nullopt;
    if (std::holds_alternative<int>(like)) {
        if (PlayerPrefs::getInt(key, -7777) == -7777 && PlayerPrefs::getInt(key, -8888) == -8888) return std::nullopt;
        return Pref{PlayerPrefs::getInt(key, 0)};
    }
    if (std::holds_alternative<float>(like)) {
        if (PlayerPrefs::getFloat(key, -7777.0f) == -7777.0f && PlayerPrefs::getFloat(key, -8888.0f) == -8888.0f) {
            return std::nullopt;
        }
        return Pref{PlayerPrefs::getFloat(key, 0.0f)};
    }
    const std::string a = PlayerPrefs::getString(key, "\x01");
    if (a == "\x01" && PlayerPrefs::getString(key, "\x02") == "\x02") return std::nullopt;
    return Pref{a};
}

} // namespace state_testing
