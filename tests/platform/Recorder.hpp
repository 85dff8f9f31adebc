#pragma once
// A behaviour that writes every lifecycle call and named call it gets into one shared
// journal, so tests can check the exact order across objects.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace testing_support {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public platform::Behaviour {
public:
    std::string label = "R";
    int updates = 0;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

    void Ping() { note("Ping"); }
    void Count(int n) { note("Count " + std::to_string(n)); }
    void Say(std::string s) { note("Say " + s); }

    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<Recorder>({
            {"Ping", &Recorder::Ping},
            {"Count", &Recorder::Count},
            {"Say", &Recorder::Say},
        });
        return table;
    }

    void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

// A fresh engine per test, an empty journal and a quiet log.
class JournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        platform::Log::setEcho(false);
    }
    void TearDown() override { platform::Log::setEcho(true); }
    platform::Engine engine;
};

} // namespace testing_support
