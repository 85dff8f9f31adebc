/*
 * Lets the player fill his wrestler slots from a carousel and buy locked wrestlers. playerIndex
 * holds the wrestler of each slot and playerNumber the slot that the next choice goes into, with
 * the marker moved to match. Choosing, buying and the skill bars all begin with focusedWrestler,
 * which reads the wrestler from the focused item's name and gives 0 when there is none to use.
 * Start has to size playerIndex before a choice can be stored; until then SelectedPlayer finds no
 * valid slot.
 */
#include "frontend/PlayerSelectionManager.hpp"

#include <algorithm>
#include <charconv>

#include "frontend/MenuManager.hpp"
#include "frontend/PlayerLockManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Carousel.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<PlayerSelectionManager> PlayerSelectionManager::instance;

void PlayerSelectionManager::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&PlayerSelectionManager::resetStatics);

// The wrestlers that cost nothing are open whenever the carousel opens.
void unlockFreeWrestlers() {
    for (std::size_t k = 0; k < GameConstants::PlayerPrice.size(); ++k) {
        const int wrestler = static_cast<int>(k) + 1;
        if (GameConstants::PlayerPrice[k] == 0 && !GameConstants::IsPlayerUnlocked(wrestler)) {
            GameConstants::UnlockPlayer(wrestler);
        }
    }
}

int priceOf(int wrestler) {
    if (wrestler < 1 || wrestler > static_cast<int>(GameConstants::PlayerPrice.size())) {
        Log::warning("Wrestler " + std::to_string(wrestler) + " has no price");
        return 0;
    }
    return GameConstants::PlayerPrice[static_cast<std::size_t>(wrestler - 1)];
}
} // namespace

void PlayerSelectionManager::Awake() {
    if (!instance) instance = this;
    // Done in Awake so that UpdateGymValues, called from Start, already finds the free wrestlers
    // open and hides the buy button for them.
    unlockFreeWrestlers();
}

void PlayerSelectionManager::Start() {
    // A negative count would turn into a huge size in the assign below.
    TotalPlayers = std::max(0, GameConstants::TotalPlayers);
    playerIndex.assign(static_cast<std::size_t>(TotalPlayers), 0);
    for (std::size_t s = 0; s < PlayersButton.size(); ++s) {
        if (GameObject* button = PlayersButton[s].get()) button->setActive(static_cast<int>(s) < TotalPlayers);
    }
    for (int s = 0; s < TotalPlayers; ++s) {
        const int wrestler = GameConstants::GetSelectedPlayer(s);
        setSlotAvatar(s, wrestler);
        // The stored choices also fill playerIndex, which is how SelectedPlayer knows the
        // wrestlers already taken from earlier visits.
        playerIndex[static_cast<std::size_t>(s)] = wrestler;
    }
    // A slot beyond the current count falls back to the first one. With no slots at all it becomes
    // 0, and the range check in SelectedPlayer still refuses the choice.
    if (playerNumber >= TotalPlayers) playerNumber = 0;
    moveMarkerTo(playerNumber);
    UpdateGymValues();
}

// Wrestlers count from 1 and the avatar list from 0, so wrestler 4 takes entry 3. A slot without a
// button is passed over silently, a wrestler without an avatar with a log line.
void PlayerSelectionManager::setSlotAvatar(int slot, int wrestler) {
    if (slot < 0 || slot >= static_cast<int>(PlayersButton.size()) || !PlayersButton[static_cast<std::size_t>(slot)]) {
        return;
    }
    PrefabsContainer* prefabs = PrefabsContainer::registry("the carousel's slot avatars");
    if (!prefabs) return;
    if (wrestler < 1 || wrestler > static_cast<int>(prefabs->playerAvatars.size())) {
        Log::warning("There is no avatar of wrestler " + std::to_string(wrestler));
        return;
    }
    playerAvatarTest = prefabs->playerAvatars[static_cast<std::size_t>(wrestler - 1)];
    // The avatar sits two levels below the slot button.
    GameObject* button = PlayersButton[static_cast<std::size_t>(slot)].get();
    for (platform::Transform* child : button->transform()->children()) {
        for (platform::Transform* grandChild : child->children()) {
            // The first grandchild with a sprite takes the avatar and ends the search, so the
            // order of the button's children decides which one changes.
            if (auto* avatar = grandChild->gameObject()->getComponent<platform::Sprite>()) {
                avatar->setSpriteName(playerAvatarTest);
                return;
            }
        }
    }
    Log::warning("The carousel's slot button " + std::to_string(slot) + " has no avatar");
}

void PlayerSelectionManager::moveMarkerTo(int slot) {
    GameObject* marker = SelectionSprite.get();
    if (!marker || slot < 0 || slot >= static_cast<int>(PlayersButton.size())) return;
    if (GameObject* button = PlayersButton[static_cast<std::size_t>(slot)].get()) {
        marker->transform()->setPosition(button->transform()->position());
    }
}

int PlayerSelectionManager::focusedWrestler() const {
    platform::Carousel* carousel = controller.get();
    GameObject* item = carousel ? carousel->focusedItem() : nullptr;
    if (!item) {
        Log::warning("The wrestler carousel has no focused item");
        return 0;
    }
    int n = 0;
    const std::string& name = item->name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name has to be a number: "5" gives 5, while "5b" is logged and gives 0, which
    // callers treat as no wrestler.
    if (error != std::errc() || end != name.data() + name.size()) {
        Log::warning("The carousel item \"" + name + "\" is not named by a wrestler number");
        return 0;
    }
    return n;
}

void PlayerSelectionManager::SelectedPlayer() {
    platform::Carousel* carousel = controller.get();
    player = carousel ? carousel->focusedItem() : nullptr;
    const int p = focusedWrestler();
    if (p < 1) return;
    Log::info("Player number = " + std::to_string(p));
    // A wrestler can hold one slot at a time: with 3 and 5 in the slots, choosing 5 again changes
    // nothing, whichever slot is marked.
    if (std::find(playerIndex.begin(), playerIndex.end(), p) != playerIndex.end()) return;
    if (!GameConstants::IsPlayerUnlocked(p)) return;
    // ChangePlayer stores its slot unchecked, so the range is tested here before it is used as an
    // index.
    if (playerNumber < 0 || playerNumber >= static_cast<int>(playerIndex.size())) return;
    playerIndex[static_cast<std::size_t>(playerNumber)] = p;
    GameConstants::SetSelectedPlayer(playerNumber, p);
    setSlotAvatar(playerNumber, p);
    // Filling the last slot also leaves the screen. With two slots, a choice for slot 0 moves the
    // marker to slot 1, and a choice for slot 1 goes back to the menu.
    if (playerNumber + 1 == GameConstants::TotalPlayers) BackButtonClicked();
    playerNumber = playerNumber + 1 >= TotalPlayers ? 0 : playerNumber + 1;
    moveMarkerTo(playerNumber);
}

void PlayerSelectionManager::UpdateGymValues() {
    const int n = focusedWrestler();
    if (n < 1) return;
    // Keeps the index within the first thirteen entries of both value tables: wrestler 1 reads
    // entry 0, and a number above 13 shows the values of entry 12.
    const auto k = static_cast<std::size_t>(std::clamp(n - 1, 0, 12));
    if (platform::ProgressBar* bar = strengthSlider.get()) bar->setValue(GameConstants::Player_StrengthValues[k] / 100.0f);
    if (platform::ProgressBar* bar = staminaSlider.get()) bar->setValue(GameConstants::Player_StaminaValues[k] / 100.0f);
    // One flag drives both the price and the buy button, so an open wrestler shows "0" and cannot
    // be bought from here.
    const bool locked = !GameConstants::IsPlayerUnlocked(n);
    if (platform::Text* price = playerPrice.get()) price->setText(locked ? std::to_string(priceOf(n)) : "0");
    if (GameObject* buy = buyButton.get()) buy->setActive(locked);
}

// Buys the focused wrestler. The checks run before anything is stored, so a refused purchase
// changes neither the balance nor the unlock.
void PlayerSelectionManager::PurchaseItem() {
    const int n = focusedWrestler();
    if (n < 1) return;
    if (GameConstants::IsPlayerUnlocked(n)) {
        Log::info("Wrestler " + std::to_string(n) + " is already open: nothing is charged");
        return;
    }
    const int price = priceOf(n);
    const int balance = GameConstants::getCoins();
    if (balance < price) {
        // With 300 coins and a price of 500 the shortfall is 200, set before the dialog is
        // created. A balance equal to the price passes the test and ends at 0.
        GameConstants::neededCoins = price - balance;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the carousel's coin dialog")) {
            platform::instantiate(prefabs->InsufficientAmountDialogue);
        }
        return;
    }
    // The unlock is stored first and saved with the new balance, in one save.
    platform::PlayerPrefs::setInt("Player_" + std::to_string(n), 1);
    // updateCoins takes the new total, not the difference.
    GameConstants::updateCoins(balance - price);
    if (PlayerLockManager* locks = PlayerLockManager::instance.get()) {
        locks->UnlockItem(n);
    } else {
        Log::warning("The carousel has no lock overlays to open");
    }
    // The wrestler now counts as open, so this sets the price to "0" and hides the buy button
    // without waiting for the carousel to move.
    UpdateGymValues();
}

void PlayerSelectionManager::ChangePlayer(int slot) {
    playerNumber = slot;
    moveMarkerTo(slot);
}

void PlayerSelectionManager::BackButtonClicked() {
    ScreenHandover::playClick();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the carousel's way back")) {
        // The menu state tells which menu the carousel returns to; any state other than CLASH_MENU
        // leads to the main menu.
        platform::instantiate(MenuManager::state == MenuManager::MenuState::CLASH_MENU ? prefabs->clashModeMenu
                                                                                       : prefabs->MainMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

void PlayerSelectionManager::ItemLocked() { (void)focusedWrestler(); }

void PlayerSelectionManager::AddTestCoins(int coins) { GameConstants::updateCoins(GameConstants::balanceAfter(coins)); }

void PlayerSelectionManager::SavePlayers() {}

// Passes no wrestler along: the gym reads the stored selection in its own Start, so it trains that
// wrestler and not the one in focus here.
void PlayerSelectionManager::GymButtonClicked() {
    ScreenHandover::playClick();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the carousel's gym")) {
        platform::instantiate(prefabs->PlayerGymMenu);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& PlayerSelectionManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerSelectionManager>({
        {"SelectedPlayer", &PlayerSelectionManager::SelectedPlayer},
        {"UpdateGymValues", &PlayerSelectionManager::UpdateGymValues},
        {"PurchaseItem", &PlayerSelectionManager::PurchaseItem},
        {"ChangePlayer", &PlayerSelectionManager::ChangePlayer},
        {"BackButtonClicked", &PlayerSelectionManager::BackButtonClicked},
        {"ItemLocked", &PlayerSelectionManager::ItemLocked},
        {"AddTestCoins", &PlayerSelectionManager::AddTestCoins},
        {"SavePlayers", &PlayerSelectionManager::SavePlayers},
        {"GymButtonClicked", &PlayerSelectionManager::GymButtonClicked},
    });
    return table;
}
