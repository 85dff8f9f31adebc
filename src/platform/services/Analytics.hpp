#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/Json.hpp"

namespace platform {

// The event analytics service: each event (a name and key-value data) is appended as one
// JSON line to "analytics.jsonl" in the data folder:
//     {"time":"05/01/2024 10:00:00","event":"Knockout","data":{"MatchNo":3}}
// The run's latest events (at most keptEvents) are also kept in memory for tests. A failed
// write is logged (once until a write succeeds again) and never stops the game.
class Analytics {
public:
    struct Event {
        std::string name;
        JsonValue data; // an object; empty when the event has no data
    };

    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr std::size_t keptEvents = 1000;

    // data must be a JSON object ({{"MatchNo", 3}}); anything else is sent as no data.
    static void logEvent(const std::string& name, const JsonValue& data = JsonValue::object());

    static const std::vector<Event>& events();
    static void clearEvents();
};

} // namespace platform
