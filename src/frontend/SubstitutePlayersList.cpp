/*
 * Runs two pages of five substitute rows, each under a lock whose state is a stored number.
 * OnGameRefresh draws the rows from the PlayerLineUpManager on the same object, while
 * ManageStepLocks sets the lock overlays from storage. A tapped lock goes through LockClicked,
 * which remembers it and opens the dialog, to BuyButtonClicked, which stores the unlock, takes the
 * coins and redraws that page's locks. A tapped row goes to selectedSubPlayer, which records its
 * squad index and switches to the skills panel.
 */
#include "frontend/SubstitutePlayersList.hpp"

#include <charconv>

#include "frontend/PlayerLineUpManager.hpp"
#include "frontend/PlayerSkillsManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/NumberText.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

int SubstitutePlayersList::subPlayerClicked = 0;

void SubstitutePlayersList::resetStatics() { subPlayerClicked = 0; }

namespace {
const bool registered = platform::Statics::add(&SubstitutePlayersList::resetStatics);

// Also the offset between the pages: the second page's locks start at row 5.
constexpr int kRowsPerPage = 5;

// A null row, a missing child and a missing component all end in null, so a row that lacks one
// child still gets its others filled.
template <class T>
T* childComponent(GameObject* row, const char* child) {
    if (!row) return nullptr;
    platform::Transform* t = row->transform()->find(child);
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

void setActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}

// The whole name has to be a number: "7" is accepted, "7a" and an empty name are not. A minus sign
// passes, so callers check the range themselves. On failure out may already be changed ("7a"
// leaves 7 in it), so use it only after true.
bool numberIn(const std::string& name, int& out) {
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), out);
    return error == std::errc() && end == name.data() + name.size();
}
} // namespace

std::string SubstitutePlayersList::lockKey(int row) { return "SubstitutePlayer_" + std::to_string(row); }

// A key that was never stored reads as 0, so rows start locked.
bool SubstitutePlayersList::isRowUnlocked(int row) { return platform::PlayerPrefs::getInt(lockKey(row), 0) == 1; }

void SubstitutePlayersList::Start() {
    setActive(BuyDialogue, false);
    InitialiseLocks();
    // The first page and its locks start as the visible pair. switchPage tells the current page
    // from step1 and step2 alone and moves the lock groups along with them.
    setActive(step1, true);
    setActive(step2, false);
    OnGameRefresh();
}

void SubstitutePlayersList::OnGameRefresh() {
    auto* lineUp = getComponent<PlayerLineUpManager>();
    if (!lineUp) {
        Log::warning("SubstitutePlayersList on " + name() + " has no line-up beside it: the rows stay as they are");
        return;
    }
    // Both calls come before the loop so that the rows show the records as they stand afterwards.
    lineUp->teamLineUp();
    lineUp->loadPlayerList();
    for (std::size_t i = 0; i < subPlayers.size(); ++i) {
        GameObject* row = subPlayers[i].get();
        // The entries below teamLimit are not substitutes: with a limit of 2, row 0 shows entry 2
        // and row 9 shows entry 11. A row without a record keeps what it showed before.
        const auto record = lineUp->member(static_cast<int>(i) + lineUp->teamLimit);
        if (!row || !record) continue;
        if (auto* face = childComponent<platform::Sprite>(row, "Face")) {
            face->setSpriteName("w_" + std::to_string(PlayerLineUpManager::wrestlerOf(*record)));
        }
        if (auto* fill = childComponent<platform::Sprite>(row, "Fill")) {
            fill->setFillAmount(PlayerLineUpManager::barValue(*record));
        }
        if (auto* number = childComponent<platform::Label>(row, "Number")) number->setText(record->ShirtNumber);
        if (auto* name = childComponent<platform::Label>(row, "Name")) name->setText(record->PlayerName);
        if (auto* skill = childComponent<platform::Label>(row, "Skill")) {
            skill->setText(NumberText::nearestWhole(PlayerLineUpManager::meanSkill(*record)) + "%");
        }
    }
}

void SubstitutePlayersList::InitialiseLocks() {
    setActive(step1Locks, true);
    ManageStepLocks(step1Locks.get(), true);
    setActive(step2Locks, false);
    Log::info("Locks Initialised");
}

void SubstitutePlayersList::ManageStepLocks(GameObject* pageLocks, bool firstPage) {
    if (!pageLocks) {
        Log::warning("SubstitutePlayersList on " + name() + " has no locks for page " + (firstPage ? "1" : "2"));
        return;
    }
    const int first = firstPage ? 0 : kRowsPerPage;
    int k = 0;
    for (platform::Transform* lock : pageLocks->transform()->children()) {
        if (k >= kRowsPerPage) break;
        // Overlays are matched by child order: the third child of the second page is row 5 + 2 = 7
        // and hides once row 7 is unlocked. BuyButtonClicked goes by the lock's name instead, so
        // order and names have to agree.
        lock->gameObject()->setActive(!isRowUnlocked(first + k));
        ++k;
    }
}

void SubstitutePlayersList::selectedSubPlayer(GameObject* row) {
    ScreenHandover::playClick();
    int index = 0;
    auto* lineUp = getComponent<PlayerLineUpManager>();
    // The order of the tests matters: lineUp is checked before its limits are read, and index is
    // parsed before it is compared. Rows are named by squad index but locks by row number, so with
    // a teamLimit of 2 the row named "4" lies under the lock named "2".
    if (!row || !lineUp || !numberIn(row->name(), index) || index < lineUp->teamLimit ||
        index >= lineUp->maxLimit) {
        Log::warning("A substitute row named \"" + (row ? row->name() : std::string()) +
                     "\" is not a substitute of the squad: nothing opens");
        return;
    }
    const auto record = lineUp->member(index);
    if (!record) return;
    // Recorded before SetupValues runs, so that call already sees the new index.
    subPlayerClicked = index;
    setActive(lineUp->lineUpManager, false);
    setActive(lineUp->PlayerSwapManager, false);
    setActive(lineUp->PlayerSkillManager, true);
    if (auto* skills = getComponent<PlayerSkillsManager>()) skills->SetupValues();
    GameConstants::SubstitutedPlayer = PlayerLineUpManager::wrestlerOf(*record);
}

// With two pages, up and down are the same toggle. The locks of the page coming into view are read
// again each time, since InitialiseLocks sets only those of the first page. If neither page is
// active, nothing changes.
void SubstitutePlayersList::switchPage() {
    ScreenHandover::playClick();
    if (step1 && step1->activeSelf()) {
        setActive(step2, true);
        setActive(step2Locks, true);
        setActive(step1, false);
        setActive(step1Locks, false);
        ManageStepLocks(step2Locks.get(), false);
    } else if (step2 && step2->activeSelf()) {
        setActive(step1, true);
        setActive(step1Locks, true);
        setActive(step2, false);
        setActive(step2Locks, false);
        ManageStepLocks(step1Locks.get(), true);
    }
}

void SubstitutePlayersList::stepUp() { switchPage(); }
void SubstitutePlayersList::stepDown() { switchPage(); }

void SubstitutePlayersList::LockClicked(GameObject* lock) {
    tempClickedLock = lock;
    setActive(BuyDialogue, true);
}

void SubstitutePlayersList::HideBuyDialogue() { setActive(BuyDialogue, false); }

void SubstitutePlayersList::BuyButtonClicked() {
    setActive(BuyDialogue, false);
    const int balance = GameConstants::getCoins();
    if (balance < kUnlockPrice) {
        // With 150 coins this is 200 - 150 = 50, and it is set before the dialog is created.
        GameConstants::neededCoins = kUnlockPrice - balance;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the substitute's coin dialog")) {
            platform::instantiate(prefabs->InsufficientAmountDialogue);
        }
        return;
    }
    int k = 0;
    GameObject* lock = tempClickedLock.get();
    // The lock is checked before anything is stored or charged; valid names are "0" to "9".
    if (!lock || !numberIn(lock->name(), k) || k < 0 || k >= 2 * kRowsPerPage) {
        Log::warning("No substitute lock was tapped (or its name is not a row number): nothing is bought");
        return;
    }
    if (isRowUnlocked(k)) {
        Log::info("The substitute of row " + std::to_string(k) + " is already open: nothing is charged");
        return;
    }
    // The unlock is stored first and saved with the new balance, in one save.
    platform::PlayerPrefs::setInt(lockKey(k), 1);
    // Takes the whole new balance, not the price: 250 coins become 50.
    GameConstants::updateCoins(balance - kUnlockPrice);
    // Only the page that holds the row is redrawn: row 7 belongs to the second.
    if (k < kRowsPerPage) {
        ManageStepLocks(step1Locks.get(), true);
    } else {
        ManageStepLocks(step2Locks.get(), false);
    }
}

const platform::MethodTable& SubstitutePlayersList::methods() const {
    static const auto table = platform::MethodTable::of<SubstitutePlayersList>({
        {"OnGameRefresh", &SubstitutePlayersList::OnGameRefresh},
        {"InitialiseLocks", &SubstitutePlayersList::InitialiseLocks},
        {"selectedSubPlayer", &SubstitutePlayersList::selectedSubPlayer},
        {"stepUp", &SubstitutePlayersList::stepUp},
        {"stepDown", &SubstitutePlayersList::stepDown},
        {"LockClicked", &SubstitutePlayersList::LockClicked},
        {"BuyButtonClicked", &SubstitutePlayersList::BuyButtonClicked},
        {"HideBuyDialogue", &SubstitutePlayersList::HideBuyDialogue},
    });
    return table;
}
