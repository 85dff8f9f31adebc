/*
 * Keeps one tournament object alive across scene loads and draws its opponents. Awake lets a copy
 * live only if a tournament is on and no other copy is registered, then makes the first draw. Each
 * draw adds a country to arrayOfTeams and puts its number in ControllerScript::team2.
 */
#include "modes/TorunametManagerScript.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "state/ControllerScript.hpp"

platform::Ref<TorunametManagerScript> TorunametManagerScript::instance_;

void TorunametManagerScript::resetStatics() { instance_.reset(); }

namespace {
// The constant exists for its initializer, which registers the reset during static initialization;
// instance_ is defined above it and so is initialized first.
const bool registered = platform::Statics::add(&TorunametManagerScript::resetStatics);
} // namespace

// Callers must be ready for null, which is the normal answer outside a tournament.
TorunametManagerScript* TorunametManagerScript::instance() {
    if (!instance_) {
        platform::Log::info("Instance is null");
        return nullptr;
    }
    return instance_.get();
}

void TorunametManagerScript::Awake() {
    if (!ControllerScript::isTorunament) {
        platform::destroy(gameObject());
        return;
    }
    if (instance_) {
        platform::Log::info("DESTROY");
        platform::destroy(gameObject());
        return;
    }
    instance_ = this;
    platform::dontDestroyOnLoad(gameObject());
    platform::Log::info("DontDestroyOnLoad");
    arrayOfTeams.clear();
    selectRandomTeamsForTournament();
}

// team2 takes the drawn country's team number (1 to 9), the numbering every reader of team2
// uses.
void TorunametManagerScript::selectRandomTeamsForTournament() {
    const auto teams = ControllerScript::getArrayOfTeams();
    const std::string own = ControllerScript::getTeamNameInt(ControllerScript::team1);
    // Counts what the loop below could accept, using the same test. Without a candidate that loop
    // would never end. The list must hold at least nine countries.
    const auto drawable = std::count_if(teams.begin(), teams.begin() + 9, [&](const std::string& c) {
        return c != own && std::find(arrayOfTeams.begin(), arrayOfTeams.end(), c) == arrayOfTeams.end();
    });
    if (drawable == 0) {
        platform::Log::warning("The bracket tournament has drawn every country it can draw");
        return;
    }
    for (;;) {
        const int a = platform::Random::range(0, 9);
        const std::string& country = teams[static_cast<std::size_t>(a)];
        if (country == own || std::find(arrayOfTeams.begin(), arrayOfTeams.end(), country) != arrayOfTeams.end()) {
            continue;
        }
        arrayOfTeams.push_back(country);
        // Index 4 becomes team 5.
        ControllerScript::team2 = a + 1;
        platform::Log::info(std::to_string(ControllerScript::team1) + " VS " + std::to_string(ControllerScript::team2));
        return;
    }
}
