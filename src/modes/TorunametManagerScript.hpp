#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

// A keep-alive helper of the bracket tournament: while ControllerScript.isTorunament is set,
// the first one lives across scene loads and draws one opponent country (never the
// player's own, never one drawn before); any other copy removes itself.
class TorunametManagerScript : public platform::Behaviour {
public:
    std::vector<std::string> arrayOfTeams;

    // The living one, or nothing with the log line "Instance is null".
    static TorunametManagerScript* instance();

    void Awake() override;
    void selectRandomTeamsForTournament();

    static void resetStatics();

private:
    static platform::Ref<TorunametManagerScript> instance_;
};
