/*
 * Shows the episode entries as open or locked from the stored "Episode" number and routes the
 * menu's buttons. Start draws the entries through CheckDifficulty, and unlockDifficulty draws them
 * again after raising the stored number. Opening an episode records its number in GameConstants
 * before the map is created, then closes this menu; the locked notice is put up while the menu
 * stays.
 */
#include "modes/EpisodeMenuListener.hpp"

#include <charconv>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::PlayerPrefs;

namespace {
constexpr const char* kEpisodeKey = "Episode";

// A child that is absent from the entry is skipped without a warning.
void showChild(platform::GameObject& entry, int index, bool on) {
    if (platform::Transform* face = entry.transform()->child(index)) face->gameObject()->setActive(on);
}
} // namespace

void EpisodeMenuListener::Start() { CheckDifficulty(); }

void EpisodeMenuListener::CheckDifficulty() {
    const int e = GameConstants::storedInRange(kEpisodeKey, 1, 1, GameConstants::LastEpisode + 1);
    for (int i = 0; i < static_cast<int>(episodesObjects.size()); ++i) {
        platform::GameObject* entry = episodesObjects[static_cast<std::size_t>(i)].get();
        if (!entry) {
            platform::Log::warning("The episode menu has no entry for episode " + std::to_string(i + 1));
            continue;
        }
        // "Episode" counts from 1 and i from 0: a stored 2 opens entries 0 and 1 and leaves
        // entries 2 and 3 locked.
        if (i <= e - 1) {
            platform::Log::info("i value " + std::to_string(i));
            // RewardVideoIcons runs parallel to episodesObjects and has the same length, so i is
            // valid in both. The badge is hidden on an open entry; the locked branch leaves it as
            // it is.
            if (platform::GameObject* badge = RewardVideoIcons[static_cast<std::size_t>(i)].get()) badge->setActive(false);
            showChild(*entry, 1, true);
            // Hiding the locked face also fires OnDisable on an EpisodeLocking it carries, which
            // lets the entry's main button take taps.
            showChild(*entry, 0, false);
        } else {
            showChild(*entry, 1, false);
            showChild(*entry, 0, true);
        }
    }
}

void EpisodeMenuListener::openMapWidget(platform::GameObject* buttonNo) {
    if (!buttonNo) {
        platform::Log::warning("The episode menu's button is missing: no map opened");
        return;
    }
    const std::string& name = buttonNo->name();
    int k = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
    // The whole name must be a number from 1 up. "3" passes; "3b" stops before its end, "0" is
    // below the range, and an empty or overflowing name gives an error code. There is no upper
    // limit here.
    if (ec != std::errc() || end != name.data() + name.size() || k < 1) {
        platform::Log::warning("The episode button \"" + name + "\" does not name an episode: no map opened");
        return;
    }
    ScreenHandover::playClick();
    // Both numbers are set before the map is instantiated, so code that runs as the map is created
    // already sees the chosen episode.
    GameConstants::EpisodeNumber = k;
    GameConstants::SelectedEpisode = k;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the episode menu's map")) {
        platform::instantiate(prefabs->mapMenu);
    }
    ScreenHandover::closeRoot(*this);
}

void EpisodeMenuListener::LockClicked() {
    // These are static settings of the dialogue, filled in before it is instantiated. They keep
    // their values afterwards, so other users of the dialogue must set their own.
    AlertDialogManager::descriptionText = kLockedText;
    AlertDialogManager::enableCloseButton = false;
    AlertDialogManager::shouldShowCoinWidget = false;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the episode menu's locked notice")) {
        platform::instantiate(prefabs->AlertDialogue);
    }
}

void EpisodeMenuListener::unlockDifficulty(const std::string& reward) {
    // Zero stands for a name that matches no reward: nothing is stored and the entries are just
    // redrawn. With 3 stored, "medium" gives 2 and the stored 3 stays.
    int episode = 0;
    if (reward == "medium") episode = 2;
    else if (reward == "hard") episode = 3;
    else if (reward == "expert") episode = 4;
    if (episode > 0) {
        // A reward opens episodes; it never closes one already open, and it is kept at once.
        if (episode > GameConstants::storedInRange(kEpisodeKey, 1, 1, GameConstants::LastEpisode + 1)) {
            PlayerPrefs::setInt(kEpisodeKey, episode);
        }
        PlayerPrefs::save();
    }
    CheckDifficulty();
}

void EpisodeMenuListener::UnlockMode(const std::string&) {}

void EpisodeMenuListener::Back() {
    ScreenHandover::playClick();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the episode menu's back button")) {
        platform::instantiate(prefabs->MainMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

void EpisodeMenuListener::MoreGamesButtonClicked() {
    // This records the request in a shared state; no page is opened from here.
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

const platform::MethodTable& EpisodeMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<EpisodeMenuListener>({
        {"CheckDifficulty", &EpisodeMenuListener::CheckDifficulty},
        {"openMapWidget", &EpisodeMenuListener::openMapWidget},
        {"LockClicked", &EpisodeMenuListener::LockClicked},
        {"unlockDifficulty", &EpisodeMenuListener::unlockDifficulty},
        {"UnlockMode", &EpisodeMenuListener::UnlockMode},
        {"Back", &EpisodeMenuListener::Back},
        {"MoreGamesButtonClicked", &EpisodeMenuListener::MoreGamesButtonClicked},
    });
    return table;
}
