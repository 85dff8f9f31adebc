#pragma once
#include <functional>
#include <string>

#include "platform/services/Ad.hpp"

namespace platform {

// The simulated advertising provider and the native plug-in's messages.
//
// Every answer (an ad loaded or not, shown, rewarded, closed) and every plug-in message is
// queued and delivered on the main thread by pump(), which the engine runs once a frame
// after Update and the delayed calls; what is queued while delivering waits for the next
// frame. Whether a request is filled is decided by setAnswer (tests) or, by default, by the
// configuration value "adsAvailable".
class Ads {
public:
    struct Answer {
        bool fill = true;                  // the request loads
        std::string failure = "No fill";   // the message of a request that does not
        bool rewardEarned = true;          // a rewarded video is watched to its reward
        std::string rewardType = "Reward";
        int rewardAmount = 1;
    };

    static AdRef create(AdKind kind, const std::string& adUnit);

    static void setAnswer(AdKind kind, const Answer& answer);
    static void clearAnswers();
    static Answer answerFor(AdKind kind);

    // The native plug-in sends a message by object name and method name, with a text
    // argument (reaches parameterless methods too). An absent object is logged.
    static void sendPluginMessage(const std::string& objectName, const std::string& method,
                                  const std::string& argument = "");

    // Delivers what is queued (the engine calls this; tests without an engine may too).
    static void pump();
    static bool hasPending();

    // How many ads of that kind were shown in this run.
    static int shownCount(AdKind kind);

private:
    friend class Ad;
    static void queue(std::function<void()> delivery);
    static void countShow(AdKind kind);
};

} // namespace platform
