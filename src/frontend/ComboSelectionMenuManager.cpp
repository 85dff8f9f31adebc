/*
 * Runs the combo shop: buying, giving back and previewing combos, and storing the choice.
 * Ownership is held in three forms that must change together: myCombos has one entry per use,
 * comboData one counted record, inventoryItems the rows on screen. Start prepares buttons, locks
 * and the limit before it restores the saved inventory and takes the free combo 0. Attack starts a
 * preview and Reset ends it. Paid changes write the slots at once, while BackButton and StartMatch
 * save them again and hand the lists to GameConstants.
 */
#include "frontend/ComboSelectionMenuManager.hpp"

#include <algorithm>
#include <charconv>

#include "frontend/CameraAdjustments.hpp"
#include "frontend/ComboTutorialManager.hpp"
#include "frontend/InventoryItem.hpp"
#include "frontend/MenuManager.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Widget.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using Sub = MenuManager::SubMenuState;

platform::Ref<ComboSelectionMenuManager> ComboSelectionMenuManager::instance;
ComboSelectionMenuManager::ComboMenuStates ComboSelectionMenuManager::state =
    ComboSelectionMenuManager::ComboMenuStates::Default;
ComboSelectionMenuManager::ComboTutorialStates ComboSelectionMenuManager::tutorialStates =
    ComboSelectionMenuManager::ComboTutorialStates::Combos;

void ComboSelectionMenuManager::resetStatics() {
    instance.reset();
    state = ComboMenuStates::Default;
    tutorialStates = ComboTutorialStates::Combos;
}

namespace {
const bool registered = platform::Statics::add(&ComboSelectionMenuManager::resetStatics);

constexpr const char* kTutorialFlag = "ComboTutorial";
constexpr int kCareerLevels = 10;
// Where a lock's caption sits within its combo's button.
const platform::Vector3 kLockAnchor{0.0f, -45.0f, 0.0f};

bool tutorialRunning() { return ComboSelectionMenuManager::state == ComboSelectionMenuManager::ComboMenuStates::Tutorial; }

// A missing holder and a holder without the component both give null, so callers need one test.
ComboTutorialManager* tutorialOf(const platform::Ref<platform::GameObject>& holder) {
    platform::GameObject* g = holder.get();
    return g ? g->getComponent<ComboTutorialManager>() : nullptr;
}

// Text that does not start with a number leaves n at 0, as does a number too large for an int; "12
// left" gives 12.
int parseCount(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}
} // namespace

void ComboSelectionMenuManager::Awake() {
    // The first shop to wake keeps the reference; a second one does not replace it while it is
    // set.
    if (!instance) instance = this;
    if (!GameConstants::isItemUnlocked(kTutorialFlag)) {
        // Set at once: a first visit left halfway never shows the tutorial again.
        state = ComboMenuStates::Tutorial;
        GameConstants::unlockItem(kTutorialFlag);
    } else {
        state = ComboMenuStates::Default;
    }
}

void ComboSelectionMenuManager::Start() {
    myCombos.clear();
    // The limit is raised to at least 0 because a negative int cast to size_t becomes huge and
    // reserve would throw.
    myCombos.reserve(static_cast<std::size_t>(std::max(GameConstants::TotalAllowedCombos, 0)));
    combosList.clear();
    if (platform::GameObject* list = combosContainer.get()) {
        for (platform::Transform* child : list->transform()->children()) combosList.emplace_back(child->gameObject());
    } else {
        platform::Log::warning("The combo shop has no combo list");
    }
    // Buttons beyond the unlock table get no caption. The abbreviations are read with the same k,
    // so that table needs at least as many rows as the unlock table.
    const std::size_t labelled = std::min(combosList.size(), GameConstants::CombosUnlock_AtLevel.size());
    for (std::size_t k = 0; k < labelled; ++k) {
        platform::Transform* caption = combosList[k]->transform()->child(0);
        platform::Label* text = caption ? caption->gameObject()->getComponent<platform::Label>() : nullptr;
        if (text) text->setText(GameConstants::ComboNamesAbreviations[k]);
    }
    // The normal colour is sampled before selectCombo tints anything; read later, it could be the
    // highlight colour, and deselected buttons would keep it.
    if (platform::GameObject* first = comboButton(0)) {
        if (auto* image = first->getComponent<platform::Widget>()) defaultColor = image->color();
    }
    savedToJson_String.fill("");

    // The starting poses are kept because placeAttacker moves the attacker for a preview and Reset
    // has to undo that.
    if (player1) {
        playerPosition = player1->transform()->position();
        playerRotation = player1->transform()->eulerAngles();
        playerAnim = player1->getComponent<platform::Animator>();
    }
    if (player2) {
        enemyPosition = player2->transform()->position();
        enemyRotation = player2->transform()->eulerAngles();
        enemyAnim = player2->getComponent<platform::Animator>();
    }

    if (platform::GameObject* figure = platform::GameObject::findWithTag("MenuPlayer")) {
        menuPlayer = figure;
        menuPlayerInstantiation = figure->getComponent<PlayerInstantiationScript>();
    }
    if (startMatchButton) startMatchButton->setActive(false);
    switch (MenuManager::subState) {
    case Sub::VERSUS:
        // The cast of -1 gives the largest size_t, which hideMenuPlayerModels cuts down to the
        // number of models there are: it means hide them all.
        if (menuPlayer) hideMenuPlayerModels(static_cast<std::size_t>(-1));
        if (startMatchButton) startMatchButton->setActive(true);
        break;
    case Sub::GAME:
        if (player1) player1->setActive(false);
        if (player2) player2->setActive(false);
        break;
    case Sub::MAIN_MENU:
        // Raised to at least 0 before the cast, otherwise a negative count would turn into the
        // hide-all value above.
        hideMenuPlayerModels(static_cast<std::size_t>(std::max(GameConstants::TotalPlayers, 0)));
        break;
    default: break;
    }

    // The order matters. Locks and limit depend on levelsUnlocked, and restoring reads both the
    // limit and the locked buttons when it decides whether to move on to the next combo. BuyCombo
    // comes last, so that it finds combo 0 already owned if a slot held it.
    countUnlockedLevels();
    placeLocks();
    // Three unlocked levels still give 3 places, four give 4. The limit counts uses, so one combo
    // held twice takes two places.
    totalCombosAllowed = levelsUnlocked > 3 ? 4 : 3;
    GameConstants::TotalAllowedCombos = totalCombosAllowed;
    restoreInventory();
    comboNumber = 0;
    BuyCombo();
}

void ComboSelectionMenuManager::hideMenuPlayerModels(std::size_t count) {
    if (count == 0) return;
    PlayerInstantiationScript* figure = menuPlayerInstantiation.get();
    if (!figure) {
        // A figure without a spawner is a single model itself (the main menu's): it goes.
        if (platform::GameObject* model = menuPlayer.get()) {
            model->setActive(false);
            return;
        }
        platform::Log::warning("The combo shop finds no menu wrestler with its models: none hidden");
        return;
    }
    const std::size_t n = std::min(count, figure->Players.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (platform::GameObject* model = figure->Players[i].get()) model->setActive(false);
    }
}

// The result is the highest unlocked level minus one: with levels 1 to 5 unlocked it is 4. Gaps
// are not noticed, as the last match wins. With nothing beyond level 1 the loop yields 0, which is
// raised to 1.
void ComboSelectionMenuManager::countUnlockedLevels() {
    levelsUnlocked = 0;
    for (int n = 1; n <= kCareerLevels; ++n) {
        if (GameConstants::isItemUnlocked("1_Level_" + std::to_string(n))) levelsUnlocked = n - 1;
    }
    if (levelsUnlocked <= 0) levelsUnlocked = 1;
}

void ComboSelectionMenuManager::placeLocks() {
    for (std::size_t k = 0; k < Locks.size(); ++k) {
        platform::GameObject* lock = Locks[k].get();
        platform::GameObject* owner = comboButton(static_cast<int>(k));
        if (!lock || !owner || k >= GameConstants::CombosUnlock_AtLevel.size()) {
            platform::Log::warning("Combo lock " + std::to_string(k) + " has no combo button: skipped");
            continue;
        }
        lock->transform()->setParent(owner->transform(), false);
        const int unlockLevel = GameConstants::CombosUnlock_AtLevel[k];
        // A combo set for level 3 opens when levelsUnlocked is 3; one set for level 4 keeps its
        // lock, reads "Complete Level 4" and has its button disabled.
        if (unlockLevel <= levelsUnlocked) {
            lock->setActive(false);
            continue;
        }
        if (platform::Transform* caption = lock->transform()->child(0)) {
            if (auto* text = caption->gameObject()->getComponent<platform::Label>()) {
                text->setText("Complete Level " + std::to_string(unlockLevel));
            }
        }
        lock->transform()->setLocalPosition(kLockAnchor);
        setComboInteractable(static_cast<int>(k), false);
    }
}

// Works in two passes: the slots are first read into comboData, then the records are played back
// use by use to rebuild myCombos and the rows.
void ComboSelectionMenuManager::restoreInventory() {
    comboData.clear();
    for (int slot = 0; slot < GameConstants::ComboSlots; ++slot) {
        savedToJson_String[static_cast<std::size_t>(slot)] = GameConstants::GetCombo(slot);
        // A slot that is not a combo record reads as empty (one log line), the rest stay.
        std::optional<ComboData> record = GameConstants::ReadComboSlot(slot);
        if (!record) continue;
        if (!comboButton(record->comboNumber)) {
            platform::Log::warning("SelectedCombo_" + std::to_string(slot) + " holds combo " +
                                   std::to_string(record->comboNumber) + ", which the shop does not sell; read as an empty slot");
            continue;
        }
        // Skipped slots leave no gap: if slot 0 is empty and slot 1 holds a combo, that record
        // becomes comboData[0] and the next save puts it in slot 0.
        comboData.push_back(*record);
    }
    for (ComboData& record : comboData) {
        for (int use = 0; use < record.counts; ++use) {
            const int c = record.comboNumber;
            const bool known = std::find(myCombos.begin(), myCombos.end(), c) != myCombos.end();
            // The first use of a combo builds its row with the count 1, a further use raises the
            // number on that row. A single record with two uses thus ends as one row showing 2 and
            // two entries in myCombos.
            if (!known) {
                setComboInteractable(c, false);
                // Added before the row is built, because addInventoryItem reads the size of
                // myCombos for the counter and for the free-place test.
                myCombos.push_back(c);
                addInventoryItem(c);
                continue;
            }
            myCombos.push_back(c);
            platform::GameObject* item = inventoryItemFor(c);
            InventoryItem* owned = item ? item->getComponent<InventoryItem>() : nullptr;
            if (owned && owned->counts) {
                const int shown = parseCount(owned->counts->text()) + 1;
                owned->counts->setText(std::to_string(shown));
                if (record.counts < shown) record.counts += 1;
            }
        }
    }
    // addInventoryItem may have moved the selection on while the rows were rebuilt, so it is put
    // back to combo 0, the one BuyCombo is about to try.
    comboNumber = 0;
    selectCombo(0);
}

// Null covers both a number out of range and an entry whose object is gone. Several methods rely
// on a non-null result before they use c as an index into the combo tables.
platform::GameObject* ComboSelectionMenuManager::comboButton(int c) const {
    // Only combos of the catalogue have a button (and rows in the combo tables).
    if (c < 0 || static_cast<std::size_t>(c) >= combosList.size() ||
        static_cast<std::size_t>(c) >= GameConstants::CombosUnlock_AtLevel.size()) {
        return nullptr;
    }
    return combosList[static_cast<std::size_t>(c)].get();
}

// Rows are found by object name, which addInventoryItem sets to the combo number; a row renamed
// elsewhere would no longer be found.
platform::GameObject* ComboSelectionMenuManager::inventoryItemFor(int c) const {
    const std::string wanted = std::to_string(c);
    for (const auto& item : inventoryItems) {
        if (item && item->name() == wanted) return item.get();
    }
    return nullptr;
}

// Open means the button is enabled, so a combo behind a lock and one just bought both count as
// closed.
bool ComboSelectionMenuManager::isComboOpen(int c) const {
    platform::GameObject* b = comboButton(c);
    auto* button = b ? b->getComponent<platform::Button>() : nullptr;
    return button && button->isEnabled();
}

void ComboSelectionMenuManager::setComboInteractable(int c, bool on) {
    platform::GameObject* b = comboButton(c);
    if (auto* button = b ? b->getComponent<platform::Button>() : nullptr) button->setIsEnabled(on);
}

// A number without a button is ignored, so selectCombo can pass its previous selection without
// checking that it names a combo.
void ComboSelectionMenuManager::tintCombo(int c, const platform::Color& color) {
    platform::GameObject* b = comboButton(c);
    if (!b) return;
    if (auto* button = b->getComponent<platform::Button>()) {
        button->setDefaultColor(color);
    } else if (auto* image = b->getComponent<platform::Widget>()) {
        image->setColor(color);
    }
}

std::string ComboSelectionMenuManager::counterText() const {
    return std::to_string(myCombos.size()) + " / " + std::to_string(totalCombosAllowed);
}

void ComboSelectionMenuManager::refreshCounter() {
    if (platform::Text* counter = inventoryRemainingCombos.get()) counter->setText(counterText());
}

// Expects c to be a valid combo that is already in myCombos. It builds the row, refreshes the
// counter and may move the selection on.
void ComboSelectionMenuManager::addInventoryItem(int c) {
    if (myInventory) myInventory->setActive(true);
    const std::string label = GameConstants::ComboNamesAbreviations[static_cast<std::size_t>(c)];
    PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop's inventory item");
    platform::Transform* parent = inventoryContainer ? inventoryContainer->transform() : nullptr;
    if (prefabs) {
        platform::GameObject* item = platform::instantiate(prefabs->InventoryComboItem, parent);
        if (auto* owned = item->getComponent<InventoryItem>()) {
            if (owned->name) owned->name->setText(label);
            if (owned->counts) {
                // The label is hidden, but its text is still the row's use count: restoreInventory
                // and removeCombo parse it back.
                owned->counts->setText("1");
                owned->counts->gameObject()->setActive(false);
            }
            owned->comboNumber = c;
        } else {
            platform::Log::warning("PrefabsContainer.InventoryComboItem has no InventoryItem: the item cannot give its combo back");
        }
        item->setName(std::to_string(c));
        inventoryItems.emplace_back(item);
        layOutInventory();
    }
    // Restored rows pass through here too, so an event stands for a row being built and not
    // necessarily for a purchase.
    platform::JsonValue data = platform::JsonValue::object();
    data["Combo Name"] = label + " : " + std::to_string(c);
    platform::Analytics::logEvent("Combo", data);
    refreshCounter();
    // Moves on to the next combo only while a place is free and that combo's button is enabled.
    // After combo 0 with a limit of 3 and combo 1 open, comboNumber becomes 1 and the next
    // BuyCombo would buy that one.
    if (static_cast<int>(myCombos.size()) < GameConstants::TotalAllowedCombos && comboButton(c + 1) && isComboOpen(c + 1)) {
        comboNumber = c + 1;
        selectCombo(c + 1);
    }
}

void ComboSelectionMenuManager::layOutInventory() {
    // One item under the other, from the top of the inventory panel.
    constexpr float kTop = 200.0f;
    // The rows sit at heights 200, 110, 20 and so on, by position in the list; removing one and
    // calling this again closes the gap.
    constexpr float kRow = 90.0f;
    for (std::size_t i = 0; i < inventoryItems.size(); ++i) {
        if (platform::GameObject* item = inventoryItems[i].get()) {
            item->transform()->setLocalPosition({0.0f, kTop - kRow * static_cast<float>(i), 0.0f});
        }
    }
}

// Changes the display only. comboNumber, which BuyCombo reads, is left to the callers, so code
// that selects a combo for buying has to set it as well.
void ComboSelectionMenuManager::selectCombo(int c) {
    platform::GameObject* b = comboButton(c);
    if (!b) {
        platform::Log::warning("The combo shop has no combo " + std::to_string(c) + " to select");
        return;
    }
    if (platform::GameObject* marker = selectionSprite.get()) {
        marker->transform()->setParent(b->transform(), false);
        marker->transform()->setLocalPosition({});
        marker->setActive(false);
    }
    // The old button gets its normal colour back before the new one is tinted; selecting the same
    // combo again skips this.
    if (c != lastComboSelected) {
        tintCombo(lastComboSelected, defaultColor);
        lastComboSelected = c;
    }
    tintCombo(c, colorforSelected.toColor());
    if (platform::Label* name = comboNameDisplayer.get()) {
        name->setText(GameConstants::ComboNames[static_cast<std::size_t>(c)]);
        ScreenHandover::popInText(name->gameObject());
    }
    refreshCounter();
}

// Does nothing when the places are used up or the combo is owned already, so the shop itself never
// sells a second use of the same combo.
void ComboSelectionMenuManager::BuyCombo() {
    const int c = comboNumber;
    if (static_cast<int>(myCombos.size()) >= GameConstants::TotalAllowedCombos ||
        std::find(myCombos.begin(), myCombos.end(), c) != myCombos.end()) {
        return;
    }
    if (tutorialRunning()) {
        if (ComboTutorialManager* tutorial = tutorialOf(combosTutorialManager)) tutorial->PointInventoryItems();
    }
    // Combo 0 is free, so neither the balance nor the dialog concerns it.
    if (c > 0) {
        const int balance = GameConstants::getCoins();
        if (balance < GameConstants::CombosPrice) {
            // The shortfall is stored before the dialog is created: at a price of 500 and a
            // balance of 300 it would be 200.
            GameConstants::neededCoins = GameConstants::CombosPrice - balance;
            // A dialog that is still referenced is kept, so repeated taps do not stack copies of
            // it.
            if (!insufficientAmountDialog) {
                if (PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop's not-enough-coins dialog")) {
                    insufficientAmountDialog = platform::instantiate(prefabs->InsufficientAmountDialogue);
                }
            }
            return;
        }
    }
    // From here on the checks have passed and ownership changes: the button closes, then the use
    // and its record are added, then the row is built from them.
    setComboInteractable(c, false);
    myCombos.push_back(c);
    comboData.emplace_back(1, GameConstants::ComboNamesAbreviations[static_cast<std::size_t>(c)], c);
    // The coins and the bought combo reach the disk in one save: a killed app never charges
    // without the combo in the slots (combo 0 is free and waits for the shop's way out).
    if (c > 0) {
        writeSlots();
        GameConstants::updateCoins(GameConstants::balanceAfter(-GameConstants::CombosPrice));
    }
    addInventoryItem(c);
}

// Gives back one use of c, with item as the row that shows it. A combo that is not owned ends the
// call before anything is changed or refunded.
void ComboSelectionMenuManager::removeCombo(int c, platform::GameObject& item) {
    auto owned = std::find(myCombos.begin(), myCombos.end(), c);
    if (owned == myCombos.end()) return;
    auto* entry = item.getComponent<InventoryItem>();
    // A row without a readable label object counts as a single use. A row showing 2 goes to 1 and
    // stays; one showing 1 goes to 0, leaves the list and is destroyed at the end.
    const int left = (entry && entry->counts ? parseCount(entry->counts->text()) : 1) - 1;
    if (entry && entry->counts) entry->counts->setText(std::to_string(left));
    if (left <= 0) {
        std::erase_if(inventoryItems, [&item](const platform::Ref<platform::GameObject>& g) { return g.get() == &item; });
        layOutInventory();
    }
    // The index stays put after an erase, because the next record has moved into that position;
    // advancing there would skip it.
    for (std::size_t i = 0; i < comboData.size();) {
        if (comboData[i].comboNumber == c) {
            comboData[i].counts -= 1;
            if (comboData[i].counts < 1) {
                comboData.erase(comboData.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
    if (tutorialRunning()) {
        if (ComboTutorialManager* tutorial = tutorialOf(combosTutorialManager)) tutorial->ExitTutorial();
    }
    // The iterator comes from the search at the top, so nothing before this line may add to or
    // erase from myCombos.
    myCombos.erase(owned);
    setComboInteractable(c, true);
    refreshCounter();
    // Combo 0 cost nothing and gives nothing back; a refund here would let the player earn coins
    // by returning it.
    if (c > 0) {
        // The refund and the emptied slot are saved together.
        writeSlots();
        GameConstants::updateCoins(GameConstants::balanceAfter(GameConstants::CombosPrice));
    }
    // Destroyed last, because item is still compared and its entry still read in the steps above.
    if (left <= 0) platform::destroy(&item);
}

// Takes one of three paths: in a running game it just selects the combo, when idle it starts the
// preview, and during a preview it stops the current one if another combo is tapped.
void ComboSelectionMenuManager::Attack(int cNumber) {
    if (!comboButton(cNumber)) {
        platform::Log::warning("The combo shop has no combo " + std::to_string(cNumber) + " to preview");
        return;
    }
    if (!attacking) {
        if (MenuManager::subState == Sub::GAME) {
            comboNumber = cNumber;
            selectCombo(cNumber);
            return;
        }
        stopRoutine(playerCR_GetLength);
        comboNumber = cNumber;
        attacking = true;
        if (platform::Animator* a = playerAnim.get()) {
            // The number is set before the trigger, so the animator already knows which attack to
            // play when the trigger takes effect.
            a->setFloat("AttackNum", static_cast<float>(cNumber));
            a->setTrigger("Attack_");
        }
        placeAttacker(cNumber);
        if (platform::Animator* a = enemyAnim.get()) {
            a->setFloat("ImpactNum", static_cast<float>(cNumber));
            a->setTrigger("Impact_");
        }
        playerCR_GetLength = startRoutine(preview());
        selectCombo(cNumber);
        return;
    }
    if (cNumber == comboNumber) return;
    // The newly tapped combo does not start here; its number is kept for ResetAttack. attacking
    // stays true until Reset runs 0.1 s later, so no preview can begin from a half-restored pose.
    resetComboNumber = cNumber;
    stopRoutine(playerCR_GetLength);
    if (platform::Animator* a = playerAnim.get()) a->setTrigger("ForceStop");
    if (platform::Animator* a = enemyAnim.get()) a->setTrigger("ForceStop");
    invoke("Reset", 0.1f);
}

// Moves the attacker along the ground line so that the gap becomes the combo's own distance. At
// equal heights, 5 apart with d of 2, he steps 3 forward; if he stands closer than d, the step is
// negative and he backs away.
void ComboSelectionMenuManager::placeAttacker(int c) {
    if (!player1 || !player2) return;
    const float d = GameConstants::Attacking_Distance_ComboGetup[static_cast<std::size_t>(c)];
    platform::Transform* attacker = player1->transform();
    platform::Vector3 towards = player2->transform()->position() - attacker->position();
    towards.y = 0.0f;
    // Two wrestlers on the same spot give no direction to move in, so the attacker stays.
    if (platform::magnitude(towards) <= 0.0f) return;
    attacker->setPosition(attacker->position() + platform::normalized(towards) * (Distance - d));
}

platform::Routine ComboSelectionMenuManager::preview() {
    // Gives the animator time to enter the attack state; read at once, the length could still be
    // that of the previous state.
    co_await platform::waitSeconds(0.2f);
    float length = 0.0f;
    if (platform::Animator* a = playerAnim.get()) length = a->getCurrentAnimatorStateInfo(0).length;
    if (length <= 0.0f) {
        platform::Log::warning("The combo preview has no clip on layer 0: the wrestlers go back at once");
    }
    if (tutorialRunning()) {
        if (ComboTutorialManager* tutorial = tutorialOf(combosTutorialManager)) tutorial->PlayingCombo(length);
    }
    // Together with the first wait a clip of 2 s ends after 1.9 s, just before its last frame.
    // Clips under 0.3 s would give a negative wait, hence the lower bound of 0.
    co_await platform::waitSeconds(std::max(length - 0.3f, 0.0f));
    Reset();
}

// Ends a preview, whether it ran out or was interrupted. Clearing attacking is what lets Attack
// start the next one.
void ComboSelectionMenuManager::Reset() {
    if (player1) {
        player1->transform()->setPosition(playerPosition);
        player1->transform()->setEulerAngles(playerRotation);
    }
    if (player2) {
        player2->transform()->setPosition(enemyPosition);
        player2->transform()->setEulerAngles(enemyRotation);
    }
    attacking = false;
}

void ComboSelectionMenuManager::ResetAttack() { Attack(resetComboNumber); }

void ComboSelectionMenuManager::Update() {
    if (player1 && player2) {
        // Measured every frame because placeAttacker uses this stored value and does not measure
        // the gap itself.
        Distance = platform::distance(player1->transform()->position(), player2->transform()->position());
    }
    if (!animateStart) return;
    platform::Scrollbar* bar = mainCombosScrollBar.get();
    if (!bar) {
        animateStart = false;
        return;
    }
    // Covers a tenth of the remaining way per frame: 0, 0.1, 0.19 and so on. Such steps only
    // approach 1, so the end is declared at 0.999, about 66 frames from 0.
    bar->setValue(bar->value() + (1.0f - bar->value()) * 0.1f);
    if (bar->value() >= 0.999f) {
        animateStart = false;
        if (platform::GameObject* marker = selectionSprite.get()) marker->transform()->setLocalPosition({});
    }
}

// Makes no save call of its own; BuyCombo and removeCombo call it right before they update the
// coins.
void ComboSelectionMenuManager::writeSlots() {
    for (int i = 0; i < GameConstants::ComboSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Slots past the end of comboData get an empty string, which wipes records that were
        // removed or moved up since the last write.
        savedToJson_String[at] = at < comboData.size() ? comboData[at].toJson() : std::string();
        platform::PlayerPrefs::setString("SelectedCombo_" + std::to_string(i), savedToJson_String[at]);
    }
}

void ComboSelectionMenuManager::saveInventory() {
    // Has to be a named object: it lasts until the end of the method and so spans the loop, where
    // an unnamed temporary would be gone before the first slot.
    const platform::PlayerPrefs::SaveTogether together; // the ten slots in one save
    for (int i = 0; i < GameConstants::ComboSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        savedToJson_String[at] = at < comboData.size() ? comboData[at].toJson() : std::string();
        GameConstants::SelectCombo(i, savedToJson_String[at]);
    }
}

void ComboSelectionMenuManager::handOverCombos() {
    GameConstants::MyCombosData = comboData;
    GameConstants::SelectedCombos = myCombos;
}

// Saves first, then leaves by the way the shop was entered: back into the running game, to the
// main menu, or by default to the map.
void ComboSelectionMenuManager::BackButton() {
    saveInventory();
    handOverCombos();
    ScreenHandover::playClick();
    switch (MenuManager::subState) {
    case Sub::GAME: platform::Time::setTimeScale(1.0f); break;
    case Sub::MAIN_MENU:
        // CameraAdjustments reads this flag in Start, so it affects the next camera that starts
        // and not one already running.
        CameraAdjustments::moveCameraFromComboSelectionToMain = true;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop's main menu")) {
            platform::instantiate(prefabs->MainMenuPrefab);
        }
        break;
    default:
        MenuManager::state = MenuManager::MenuState::MAP_MENU;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop's map")) {
            platform::instantiate(prefabs->mapMenu);
        }
        break;
    }
    ScreenHandover::closeRoot(*this);
}

void ComboSelectionMenuManager::StartMatch() {
    saveInventory();
    handOverCombos();
    GameConstants::entranceMode = static_cast<GameConstants::EntranceModes>(platform::Random::range(0, 3));
    // Set before the versus screen is created, so code that runs on its creation already sees the
    // new value.
    MenuManager::subState = Sub::COMBO_SELECTION;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the combo shop's versus screen")) {
        platform::instantiate(prefabs->VersusMenuPrefab);
    }
    if (platform::GameObject* figure = menuPlayer.get()) platform::destroy(figure);
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& ComboSelectionMenuManager::methods() const {
    // Attack passes "Reset" to invoke as text, so the name in this table must match it.
    static const auto table = platform::MethodTable::of<ComboSelectionMenuManager>({
        {"Attack", &ComboSelectionMenuManager::Attack},
        {"BuyCombo", &ComboSelectionMenuManager::BuyCombo},
        {"BackButton", &ComboSelectionMenuManager::BackButton},
        {"StartMatch", &ComboSelectionMenuManager::StartMatch},
        {"ResetAttack", &ComboSelectionMenuManager::ResetAttack},
        {"Reset", &ComboSelectionMenuManager::Reset},
    });
    return table;
}
