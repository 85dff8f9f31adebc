/*
 * Start() writes a random count into the badge; a press stores the ad placement in AdConstants and
 * then removes the badge if there is one.
 */
#include "frontend/MoreGamesButtonManager.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/Label.hpp"
#include "screens/AdConstants.hpp"

void MoreGamesButtonManager::Start() {
    // The integer range leaves out its upper bound, so 5 is never shown.
    if (platform::Label* badge = notificationsCountLabel.get()) badge->setText(std::to_string(platform::Random::range(1, 5)));
}

void MoreGamesButtonManager::MoreGamesButtonClicked() {
    AdConstants::currentState = AdConstants::States::OnMoreGames;
    if (platform::Label* badge = notificationsCountLabel.get()) {
        // Destroying the parent takes the label with it, since it is a child.
        if (platform::GameObject* holder = badge->gameObject()->parentObject()) platform::destroy(holder);
    }
}

const platform::MethodTable& MoreGamesButtonManager::methods() const {
    static const auto table = platform::MethodTable::of<MoreGamesButtonManager>({
        {"MoreGamesButtonClicked", &MoreGamesButtonManager::MoreGamesButtonClicked},
    });
    return table;
}
