/*
 * Runs the squad line-up and the switching between its three panels. OnGameRefresh is the centre:
 * it loads or generates the squad in ManagerConstants::teamPlayerList, hands it to manager1, fills
 * the rows from there, saves the squad and publishes the starters' average. A tired squad is
 * lowered after that save, and a short routine then refreshes this screen and the substitutes list
 * again. Selecting a starter leads from the line-up to the swap panel, and BackButtonClicked walks
 * back from skills to swap to line-up and then out of the screen.
 */
#include "frontend/PlayerLineUpManager.hpp"

#include <charconv>

#include "frontend/MenuManager.hpp"
#include "frontend/SubstitutePlayersList.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TweenColor.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PlayerListStorage.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

int PlayerLineUpManager::playerToSubstitute = 0;
bool PlayerLineUpManager::showTeamManager = true;

// The values repeat the initialisers above and have to be changed together with them.
void PlayerLineUpManager::resetStatics() {
    playerToSubstitute = 0;
    showTeamManager = true;
}

namespace {
// The bool exists to run the registration during static initialisation; its value is not read.
const bool registered = platform::Statics::add(&PlayerLineUpManager::resetStatics);

// Gives null when the row, the child or the component is missing, so a row that lacks one of its
// parts still gets the others filled in.
template <class T>
T* childComponent(GameObject* row, const char* child) {
    if (!row) return nullptr;
    platform::Transform* t = row->transform()->find(child);
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

GameObject* childObject(GameObject* row, const char* child) {
    if (!row) return nullptr;
    platform::Transform* t = row->transform()->find(child);
    return t ? t->gameObject() : nullptr;
}

void setActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}

bool isShown(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }

void sendToHeader(const char* method) {
    if (GameObject* header = GameObject::findWithTag("Header")) header->sendMessage(method);
}

// The menu wrestler model that stays: one destroyed in this frame (the model being
// replaced) is passed over.
GameObject* livingMenuPlayer() {
    for (GameObject* g : GameObject::findGameObjectsWithTag("MenuPlayer")) {
        if (!g->isMarkedForDestroy()) return g;
    }
    return nullptr;
}
} // namespace

// The whole text has to be a number: "7" gives wrestler 8, while "7a" stops before the end, an
// empty text has no digits and "99999999999" overflows an int, so these three give wrestler 1.
int PlayerLineUpManager::wrestlerOf(const TeamManagement& member) {
    int number = 0;
    const std::string& text = member.ShirtNumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::warning("The squad member \"" + member.PlayerName + "\" has the shirt number \"" + text +
                     "\", which is not a number: he plays as wrestler 1");
        return 1;
    }
    return number + 1;
}

// Skills of 40, 50, 50 and 60 have the mean 50, which barValue turns into 0.5.
float PlayerLineUpManager::meanSkill(const TeamManagement& member) {
    return (member.Defense + member.Quickness + member.Stamina + member.Strength) / 4.0f;
}

// Looks in manager1, not in the stored squad, so the answer is as fresh as the last OnGameRefresh.
// Callers have to expect null, both for an index out of range and for an empty entry.
std::shared_ptr<TeamManagement> PlayerLineUpManager::member(int index) const {
    if (index < 0 || index >= static_cast<int>(manager1.listPlayers.size()) ||
        !manager1.listPlayers[static_cast<std::size_t>(index)]) {
        Log::warning("The line-up has no squad member " + std::to_string(index) + ": that row is skipped");
        return nullptr;
    }
    return manager1.listPlayers[static_cast<std::size_t>(index)];
}

void PlayerLineUpManager::Awake() {
    MenuManager::state = MenuManager::MenuState::MANAGER;
    showManagerPanel(showTeamManager);
    showTeamManager = false;
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->play();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the line-up's wrestler model")) {
        prefabs->instantiateMenuPlayers();
    }
    // The lookup has to follow instantiateMenuPlayers: taken earlier, the reference could be to
    // the model that is being replaced.
    menuPlayer = livingMenuPlayer();
    showMenuPlayer(true);
    OnGameRefresh();
    if (platform::Label* label = managerAdvice.get()) label->setText(ManagerConstants::managerAdvice);
}

// Copies the default names and shirt numbers that generated() reads, so it has to run before
// loadPlayerList. The bound is the size of the member arrays, twelve, and both source arrays must
// hold at least that many entries.
void PlayerLineUpManager::teamLineUp() {
    for (std::size_t i = 0; i < playerListTeamArray.size(); ++i) {
        playerListTeamArray[i] = ManagerConstants::getArrayOfPlayers[i];
        playerListTeamNumArray[i] = ManagerConstants::getNumberOfPlayers[i];
    }
}

// The index picks the name and number as well as the skill ranges, and must stay below twelve, the
// size of both arrays. A starter's mean lies between (30 + 3 * 40) / 4 = 37.5 and (50 + 3 * 60) /
// 4 = 57.5, so he can land on either side of the 0.5 bar that OnGameRefresh tests; a substitute's
// lies between 62.5 and 72.5 and starts above it.
std::shared_ptr<TeamManagement> PlayerLineUpManager::generated(int i) const {
    using platform::Random;
    const auto at = static_cast<std::size_t>(i);
    const bool starter = i < teamLimit;
    // Whole-number skills, each its own draw, bounds included: weak starters, strong substitutes.
    const float defense = static_cast<float>(starter ? Random::range(30, 50) : Random::range(70, 80));
    const float quickness = static_cast<float>(starter ? Random::range(40, 60) : Random::range(60, 70));
    const float stamina = static_cast<float>(starter ? Random::range(40, 60) : Random::range(60, 70));
    const float strength = static_cast<float>(starter ? Random::range(40, 60) : Random::range(60, 70));
    return std::make_shared<TeamManagement>(playerListTeamNumArray[at], playerListTeamArray[at], defense, quickness,
                                            stamina, strength);
}

void PlayerLineUpManager::loadPlayerList() {
    TeamManagementList& squad = ManagerConstants::teamPlayerList;
    const platform::RecordFile::Status status = PlayerListStorage::plistLoad();
    if (status != platform::RecordFile::Status::Ok) {
        // No squad file, or one that cannot be read: a new squad (the list may still hold
        // one whose save failed, so it starts empty).
        squad.clear();
        for (int i = 0; i < maxLimit; ++i) squad.push_back(generated(i));
        return;
    }
    if (static_cast<int>(squad.size()) < maxLimit) {
        Log::warning("The squad file holds " + std::to_string(squad.size()) + " members: the missing ones up to " +
                     std::to_string(maxLimit) + " are new");
        // Each new member gets the index of the place he fills: with 9 loaded members the loop
        // adds 9, 10 and 11, and the loaded ones stay as they are.
        for (int i = static_cast<int>(squad.size()); i < maxLimit; ++i) squad.push_back(generated(i));
    }
}

// The order matters: the defaults are copied before the squad is loaded, the squad is loaded
// before manager1 is built from it, and the rows read manager1 through member().
void PlayerLineUpManager::OnGameRefresh() {
    teamLineUp();
    loadPlayerList();
    for (std::size_t r = 0; r < players.size(); ++r) {
        if (static_cast<int>(r) >= GameConstants::TotalPlayers) setActive(players[r], false);
    }
    // The leading :: is needed because this class has a field named TeamManager, which hides the
    // type of the same name.
    manager1 = ::TeamManager();
    manager1.initialized(ManagerConstants::teamPlayerList, 0, maxLimit - 1);
    for (std::size_t r = 0; r < players.size(); ++r) {
        GameObject* row = players[r].get();
        const std::shared_ptr<TeamManagement> record = member(static_cast<int>(r));
        if (!row || !record) continue;
        if (auto* face = childComponent<platform::Sprite>(row, "Face")) {
            face->setSpriteName("w_" + std::to_string(wrestlerOf(*record)));
        }
        const float bar = barValue(*record);
        if (auto* skill = childComponent<platform::ProgressBar>(row, "SkillBar")) skill->setValue(bar);
        // Each starter adds half of his bar, so 0.4 and 0.6 give 0.2 + 0.3 = 0.5. The divisor
        // matches a teamLimit of 2; changing one means changing the other.
        if (static_cast<int>(r) < teamLimit) skillAverage += bar / 2.0f;
        auto* status = childComponent<platform::Sprite>(row, "Status");
        GameObject* marker = childObject(row, "Marker");
        auto* tween = marker ? marker->getComponent<platform::TweenColor>() : nullptr;
        // A bar of 0.5 is a mean skill of 50; exactly 50 still counts as fit and gets the battery.
        if (bar < 0.5f) {
            if (status) status->setSpriteName("alert");
            ++avalaibleSubs;
            if (marker) marker->setActive(true);
            if (tween && avalaibleSubs <= teamLimit) tween->setEnabled(true);
        } else {
            if (tween) tween->setEnabled(false);
            if (marker) marker->setActive(true);
            if (status) status->setSpriteName("battery");
        }
        if (auto* number = childComponent<platform::Label>(row, "Number")) number->setText(record->ShirtNumber);
        if (auto* name = childComponent<platform::Label>(row, "Name")) name->setText(record->PlayerName);
    }
    // Generated members have random skills, so without this save the next refresh would draw them
    // again with other numbers.
    PlayerListStorage::plistSave(ManagerConstants::teamPlayerList);
    ManagerConstants::unlockPlayers();
    if (ManagerConstants::isTeamTired) {
        DowngradeTiredPack();
        // The routine started by DowngradeTiredPack begins with a wait, so the flag is already
        // down when it refreshes. Left up, it would make each refresh lower the skills once more.
        ManagerConstants::isTeamTired = false;
    }
    if (platform::ProgressBar* average = AverageTeamSkills.get()) average->setValue(skillAverage);
    GameConstants::setPlayerPerformance(skillAverage);
    // The loop above adds to this field, so it has to start from zero: left at 0.5, an unchanged
    // squad would show 1.0 at the next refresh.
    skillAverage = 0.0f;
}

// Lowers the starters' skills by 5 and leaves the substitutes alone. A skill below 30 is kept, so
// 62 becomes 57, 30 becomes 25 and 29 stays 29; repeated calls cannot push a skill from 30 or more
// below 25.
void PlayerLineUpManager::DowngradeTiredPack() {
    TeamManagementList& squad = ManagerConstants::teamPlayerList;
    const auto tired = [](float skill) { return skill >= 30.0f ? skill - 5.0f : skill; };
    for (int i = 0; i < teamLimit && i < static_cast<int>(squad.size()); ++i) {
        const std::shared_ptr<TeamManagement>& old = squad[static_cast<std::size_t>(i)];
        if (!old) continue;
        // old refers to the very slot that is assigned here. The new record is built completely
        // before the assignment, so its values are still read from the old one, and whoever else
        // holds the old record keeps the old numbers.
        squad[static_cast<std::size_t>(i)] =
            std::make_shared<TeamManagement>(old->ShirtNumber, old->PlayerName, tired(old->Defense),
                                             tired(old->Quickness), tired(old->Stamina), tired(old->Strength));
    }
    PlayerListStorage::plistSave(squad);
    startRoutine(refreshAfterDowngrade());
}

// The first wait lets a calling OnGameRefresh finish, including its reset of skillAverage, before
// the screen is refreshed again; run nested, the second pass would add its average to the first.
// The substitutes list follows after a further wait, once this screen has reloaded and saved the
// squad.
platform::Routine PlayerLineUpManager::refreshAfterDowngrade() {
    co_await platform::waitSeconds(0.001f);
    OnGameRefresh();
    co_await platform::waitSeconds(0.021f);
    if (auto* list = getComponent<SubstitutePlayersList>()) list->OnGameRefresh();
}

// Lowers nothing; it only shares the delayed refresh of both lists. That refresh loads the stored
// squad again, so new skill values have to be saved by then.
void PlayerLineUpManager::upgradedPlayerValues() { startRoutine(refreshAfterDowngrade()); }

void PlayerLineUpManager::selectedSubPlayer(GameObject* row) {
    sendToHeader("HidePlayerName");
    ScreenHandover::playClick();
    int index = 0;
    const std::string name = row ? row->name() : std::string();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The row's object name is its index. With a teamLimit of 2, "0" and "1" are accepted, while
    // "2", "-1", "1x" and a null row, whose name is taken as empty, end here with both selection
    // fields unchanged.
    if (!row || error != std::errc() || end != name.data() + name.size() || index < 0 || index >= teamLimit) {
        Log::warning("A line-up row named \"" + name + "\" is not a starter: nothing to substitute");
        return;
    }
    playerToSubstitute = index;
    GameConstants::CurrentSelectedPlayer = index;
    setActive(lineUpManager, false);
    setActive(PlayerSkillManager, false);
    setActive(PlayerSwapManager, true);
    showMenuPlayer(false);
}

// Refreshes both lists first, so changes made in the swap or skills panel are on show when the
// line-up returns. Then it goes one step back from whichever panel is active, testing the line-up
// first.
void PlayerLineUpManager::BackButtonClicked() {
    ScreenHandover::playClick();
    OnGameRefresh();
    if (auto* list = getComponent<SubstitutePlayersList>()) list->OnGameRefresh();
    if (isShown(lineUpManager)) {
        // In the match scene the way out is a scene change chosen by the game mode, so the return
        // skips the main menu prefab used elsewhere.
        if (platform::SceneManager::activeSceneName() == "Wrestling_Match") {
            if (GameConstants::mode == GameConstants::GameMode::CLASHMODE) {
                MenuManager::state = MenuManager::MenuState::CLASH_MENU;
                ControllerScript::LoadMainMenuScene();
            } else {
                MenuManager::state = MenuManager::MenuState::MAP_MENU;
                ControllerScript::loadMapScene();
            }
            return;
        }
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the line-up's way back")) {
            platform::instantiate(prefabs->MainMenuPrefab);
        }
        ScreenHandover::closeRoot(*this);
    } else if (isShown(PlayerSwapManager)) {
        // Restores the header name and the wrestler model that selectedSubPlayer hid.
        sendToHeader("ShowPlayerName");
        setActive(lineUpManager, true);
        setActive(PlayerSwapManager, false);
        showMenuPlayer(true);
    } else if (isShown(PlayerSkillManager)) {
        setActive(PlayerSkillManager, false);
        setActive(PlayerSwapManager, true);
    }
}

void PlayerLineUpManager::ResponseToTeamManager() {
    ScreenHandover::playClick();
    showManagerPanel(false);
}

void PlayerLineUpManager::showMenuPlayer(bool shown) {
    if (GameObject* model = menuPlayer.get()) model->setActive(shown);
}

void PlayerLineUpManager::showManagerPanel(bool shown) { setActive(TeamManager, shown); }

const platform::MethodTable& PlayerLineUpManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerLineUpManager>({
        {"OnGameRefresh", &PlayerLineUpManager::OnGameRefresh},
        {"teamLineUp", &PlayerLineUpManager::teamLineUp},
        {"loadPlayerList", &PlayerLineUpManager::loadPlayerList},
        {"DowngradeTiredPack", &PlayerLineUpManager::DowngradeTiredPack},
        {"selectedSubPlayer", &PlayerLineUpManager::selectedSubPlayer},
        {"BackButtonClicked", &PlayerLineUpManager::BackButtonClicked},
        {"ResponseToTeamManager", &PlayerLineUpManager::ResponseToTeamManager},
        {"upgradedPlayerValues", &PlayerLineUpManager::upgradedPlayerValues},
    });
    return table;
}
