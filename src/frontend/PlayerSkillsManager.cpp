/*
 * Shows the tapped substitute's card and carries out what can be done with him: swap, upgrade,
 * unlock. All three work on the squad entry that SubstitutePlayersList::subPlayerClicked points
 * at, so that index must be set before any of them runs. Swap and upgrade change the shared list
 * ManagerConstants::teamPlayerList first and write it to disk. Only then do they start a routine
 * that redraws the line-up, the substitutes' list and the card or menu models in timed steps. The
 * line-up manager is looked up on the same object whenever it is needed.
 */
#include "frontend/PlayerSkillsManager.hpp"

#include <utility>

#include "frontend/PlayerLineUpManager.hpp"
#include "frontend/SubstitutePlayersList.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/NumberText.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PlayerListStorage.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

namespace {
// Gives null when the card, the child or the component is missing; callers test the result and
// skip that part, so a card without, say, an "Extra" label still fills the rest.
template <class T>
T* childComponent(GameObject* card, const char* child) {
    if (!card) return nullptr;
    platform::Transform* t = card->transform()->find(child);
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

// An unset or dead reference is passed over, so panels and buttons left unassigned do no harm
// here.
void setActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}

void setBar(const platform::Ref<platform::ProgressBar>& bar, float value) {
    if (platform::ProgressBar* b = bar.get()) b->setValue(value);
}

// The substitute's row on the list (squad index 2 to 11 is row 0 to 9).
int rowOf(int squadIndex, int starters) { return squadIndex - starters; }
} // namespace

// Looked up afresh on each call instead of being kept in a field; callers must handle null, which
// has already been logged here.
PlayerLineUpManager* PlayerSkillsManager::lineUp() {
    auto* manager = getComponent<PlayerLineUpManager>();
    if (!manager) Log::warning("PlayerSkillsManager on " + name() + " has no line-up beside it: nothing happens");
    return manager;
}

void PlayerSkillsManager::SetupValues() {
    PlayerLineUpManager* manager = lineUp();
    if (!manager) return;
    // An index without a squad member ends the method before anything on the card changes, so the
    // previous content stays.
    const auto record = manager->member(SubstitutePlayersList::subPlayerClicked);
    if (!record) return;
    setActive(buyButton, true);
    GameObject* card = subPlayers.get();
    if (auto* face = childComponent<platform::Sprite>(card, "Face")) {
        face->setSpriteName("w_" + std::to_string(PlayerLineUpManager::wrestlerOf(*record)));
        // The logo reference is filled from the card itself and follows the face sprite found
        // here.
        logo = face->gameObject();
    }
    if (auto* fill = childComponent<platform::Sprite>(card, "Fill")) fill->setFillAmount(PlayerLineUpManager::barValue(*record));
    if (auto* number = childComponent<platform::Label>(card, "Number")) number->setText(record->ShirtNumber);
    if (auto* playerName = childComponent<platform::Label>(card, "Name")) playerName->setText(record->PlayerName);
    if (auto* skill = childComponent<platform::Label>(card, "Skill")) {
        skill->setText(NumberText::nearestWhole(PlayerLineUpManager::meanSkill(*record)) + "%");
    }
    if (auto* extra = childComponent<platform::Label>(card, "Extra")) extra->setText("");
    // All four skills must have reached 90 to hide the upgrade button: 95, 95, 95 and 89 still
    // shows it.
    const bool topped = record->Defense >= 90.0f && record->Quickness >= 90.0f && record->Stamina >= 90.0f &&
                        record->Strength >= 90.0f;
    setActive(upgradeButton, !topped);
    // Skills run on a scale of 100 while the bars are fed fractions, so 75 becomes 0.75.
    setBar(defense, record->Defense / 100.0f);
    setBar(Quickness, record->Quickness / 100.0f);
    setBar(Stamina, record->Stamina / 100.0f);
    setBar(strength, record->Strength / 100.0f);
    // The pointer appears for a weak member: skills of 50, 50, 60 and 60 average 0.55 and show it,
    // while four times 70 hides it.
    const float meanOfBars = (record->Defense / 100.0f + record->Quickness / 100.0f + record->Stamina / 100.0f +
                              record->Strength / 100.0f) / 4.0f;
    setActive(pointer, meanOfBars < 0.6f);
}

// Exchanges the entries in place and returns the same list, not a copy. Equal indexes pass the
// check and leave the order as it was.
TeamManagementList& PlayerSkillsManager::SwapPlayers(TeamManagementList& list, int i, int j) {
    const int size = static_cast<int>(list.size());
    // Both ends are checked while the indexes are still signed; a negative one cast to size_t
    // would become a huge position.
    if (i < 0 || j < 0 || i >= size || j >= size) {
        Log::warning("The squad has no entries " + std::to_string(i) + " and " + std::to_string(j) + " to exchange");
        return list;
    }
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    return list;
}

// Refuses a locked substitute first, then changes the squad, its file and the team slot in one go,
// and leaves the visible part to swapSequence.
void PlayerSkillsManager::substitutePlayer() {
    PlayerLineUpManager* manager = lineUp();
    if (!manager) return;
    const int index = SubstitutePlayersList::subPlayerClicked;
    // The list shows substitutes only, so the starters are subtracted: with a teamLimit of 2,
    // squad index 5 is row 3.
    const int row = rowOf(index, manager->teamLimit);
    if (!SubstitutePlayersList::isRowUnlocked(row)) {
        Log::warning("The substitute of row " + std::to_string(row) + " is locked: he cannot be swapped in");
        return;
    }
    PlayerLineUpManager::showTeamManager = true;
    ScreenHandover::playClick();
    SwapPlayers(ManagerConstants::teamPlayerList, PlayerLineUpManager::playerToSubstitute, index);
    PlayerListStorage::plistSave(ManagerConstants::teamPlayerList);
    // The slot's wrestler follows the squad at once, so that leaving the screen early
    // never keeps a squad file and a team slot that disagree.
    GameConstants::SetSelectedPlayer(GameConstants::CurrentSelectedPlayer, GameConstants::SubstitutedPlayer);
    // The data is already final at this point; the routine only brings the screen in line with it.
    startRoutine(swapSequence());
}

// Replays the screen refresh without exchanging anyone again.
void PlayerSkillsManager::callMainLineUp() { startRoutine(swapSequence()); }

// Counted from the start, the line-up refreshes after 0.7 s, the list and panels follow at 0.8 s
// and the notice comes at 0.9 s.
platform::Routine PlayerSkillsManager::swapSequence() {
    co_await platform::waitSeconds(0.7f);
    // Fetched after the wait and not before it, so the routine ends quietly when the manager has
    // gone in the meantime.
    PlayerLineUpManager* manager = lineUp();
    if (!manager) co_return;
    manager->OnGameRefresh();
    co_await platform::waitSeconds(0.1f);
    if (auto* list = getComponent<SubstitutePlayersList>()) list->OnGameRefresh();
    setActive(manager->PlayerSkillManager, false);
    setActive(manager->lineUpManager, true);
    manager->showMenuPlayer(true);
    rebuildMenuModels();
    co_await platform::waitSeconds(0.1f);
    showAlertBox();
}

// Replaces every menu model instead of only the swapped one. Without a spawner there is nothing to
// rebuild and the rest of the sequence goes on.
void PlayerSkillsManager::rebuildMenuModels() {
    PlayerInstantiationScript* spawner = PlayerInstantiationScript::Share.get();
    if (!spawner) return;
    for (std::size_t i = 0; i < spawner->Players.size(); ++i) {
        if (GameObject* model = spawner->Players[i].get()) {
            Log::info("Player[" + std::to_string(i) + "]" + model->name());
            platform::destroy(model);
        }
    }
    // Emptied before spawning so that no reference to a destroyed model stays in the list.
    spawner->Players.clear();
    // Each slot is read back from GameConstants, where substitutePlayer has already stored the new
    // wrestler.
    for (int s = 0; s < GameConstants::TotalPlayers; ++s) {
        spawner->InstantiateMenuPlayers(static_cast<std::size_t>(s), GameConstants::GetSelectedPlayer(s));
    }
}

// The text is set before the panel is shown, so the panel never opens with older advice.
void PlayerSkillsManager::showAlertBox() {
    PlayerLineUpManager* manager = lineUp();
    if (!manager) return;
    if (platform::Label* advice = manager->managerAdvice.get()) advice->setText("successfully changed");
    manager->showManagerPanel(true);
}

// Every check that can end the upgrade comes before the save and the payment, so a refused upgrade
// costs nothing.
void PlayerSkillsManager::upgradePack() {
    ScreenHandover::playClick();
    PlayerLineUpManager* manager = lineUp();
    if (!manager) return;
    const int balance = ManagerConstants::getCoins();
    // A balance of exactly 20 is enough; with 15 coins the dialog opens and neededCoins is 5.
    if (balance < kUpgradePrice) {
        Log::error("uncomment these line on import");
        GameConstants::neededCoins = kUpgradePrice - balance;
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
        return;
    }
    const int index = SubstitutePlayersList::subPlayerClicked;
    const auto record = manager->member(index);
    if (!record) return;
    if (record->Defense > 90.0f && record->Quickness > 90.0f && record->Stamina > 90.0f && record->Strength > 90.0f) {
        return;
    }
    // The limit is tested before adding, so 89 becomes 91 and 90 becomes 92, while 91 stays as it
    // is. Skills already past 90 gain nothing although the price is the same.
    const auto raised = [](float skill) { return skill <= 90.0f ? skill + 2.0f : skill; };
    TeamManagementList& squad = ManagerConstants::teamPlayerList;
    if (index >= static_cast<int>(squad.size())) return;
    // A new record takes the place of the old one, which is not edited; shirt number and name are
    // carried over.
    squad[static_cast<std::size_t>(index)] =
        std::make_shared<TeamManagement>(record->ShirtNumber, record->PlayerName, raised(record->Defense),
                                         raised(record->Quickness), raised(record->Stamina), raised(record->Strength));
    // The raise is on disk before the coins are taken, in the same step.
    PlayerListStorage::plistSave(squad);
    // Takes the new total, not the difference: a balance of 50 is passed on as 30.
    ManagerConstants::updateCoins(balance - kUpgradePrice);
    ScreenHandover::refreshHeader();
    startRoutine(upgradeSequence());
    // Shows the raised skills at once; the routine fills the card again after the line-up and the
    // list have refreshed.
    SetupValues();
}

void PlayerSkillsManager::upgradedPlayerValues() { startRoutine(upgradeSequence()); }

// The steps run at 0.1, 0.2 and 0.3 s: line-up first, then the list, then the card.
platform::Routine PlayerSkillsManager::upgradeSequence() {
    co_await platform::waitSeconds(0.1f);
    if (PlayerLineUpManager* manager = lineUp()) manager->OnGameRefresh();
    co_await platform::waitSeconds(0.1f);
    if (auto* list = getComponent<SubstitutePlayersList>()) list->OnGameRefresh();
    co_await platform::waitSeconds(0.1f);
    SetupValues();
}

// The price is found by squad index but the lock is stored by list row, so the two numbers must
// not be mixed up.
void PlayerSkillsManager::unlockPlayerNow() {
    const int index = SubstitutePlayersList::subPlayerClicked;
    if (index < 0 || index >= static_cast<int>(ManagerConstants::PlayerPrice.size())) {
        Log::warning("No price for squad entry " + std::to_string(index) + ": nothing is unlocked");
        return;
    }
    const int price = ManagerConstants::PlayerPrice[static_cast<std::size_t>(index)];
    const int balance = ManagerConstants::getCoins();
    // A balance equal to the price buys; at a price of 30 and a balance of 10, neededCoins becomes
    // 20.
    if (balance < price) {
        GameConstants::neededCoins = price - balance;
        ScreenHandover::playClick();
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
        return;
    }
    // The member's own lock on the list opens (the key the list reads).
    const int starters = lineUp() ? lineUp()->teamLimit : 2;
    // With two starters, squad index 4 opens the lock of row 2.
    platform::PlayerPrefs::setInt(SubstitutePlayersList::lockKey(rowOf(index, starters)), 1);
    ManagerConstants::updateCoins(balance - price);
    setActive(lockButton, false);
    setActive(buyButton, true);
}

const platform::MethodTable& PlayerSkillsManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerSkillsManager>({
        {"SetupValues", &PlayerSkillsManager::SetupValues},
        {"substitutePlayer", &PlayerSkillsManager::substitutePlayer},
        {"upgradePack", &PlayerSkillsManager::upgradePack},
        {"unlockPlayerNow", &PlayerSkillsManager::unlockPlayerNow},
        {"showAlertBox", &PlayerSkillsManager::showAlertBox},
        {"callMainLineUp", &PlayerSkillsManager::callMainLineUp},
        {"upgradedPlayerValues", &PlayerSkillsManager::upgradedPlayerValues},
    });
    return table;
}
