#pragma once
#include <string>

#include "platform/core/Component.hpp"

// Device information and the first-play flags, kept across scene loads. Its custom events
// are sent nowhere.
class GameAnalyticsManager : public platform::Behaviour {
public:
    static std::string deviceTimeZone;
    static std::string deviceLanaguage;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void SendCustomEvent(const std::string& eventname);
    void SendCustomEvent(const std::string& eventname, const std::string& eventValue);

    static bool isUserPlayingFirstTime();
    static void userPlayingFirstTime();
    static bool isUserCompleteingMatchFirstTime();
    static void userCompleteingMatchFirstTime();
    static void resetUserPlayingFirstTime();

    static void resetStatics();
};
