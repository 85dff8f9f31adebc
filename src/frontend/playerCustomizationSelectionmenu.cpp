/*
 * Lets the player browse, buy and choose two wrestlers, a primary and a secondary, each shown as a
 * model. Browsing moves a zero-based index, and the matching Select method stores index + 1 as the
 * wrestler's number, schedules a new model and shows or hides the buy button. A locked wrestler
 * can therefore be stored while browsing; storeOpenChoices replaces him with an open one on the
 * way out. The indexes are static, but Start reloads them from the stored choices.
 */
#include "frontend/playerCustomizationSelectionmenu.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "frontend/MenuManager.hpp"
#include "frontend/SetupMyPlayerValues.hpp"
#include "frontend/editPlayerMenuListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<playerCustomizationSelectionmenu> playerCustomizationSelectionmenu::instance;
int playerCustomizationSelectionmenu::playerIndex = 0;
int playerCustomizationSelectionmenu::secPlayerIndex = 10;

// Repeats the initial values above: the first index of the primary list and the first of the
// secondary list.
void playerCustomizationSelectionmenu::resetStatics() {
    instance.reset();
    playerIndex = 0;
    secPlayerIndex = 10;
}

namespace {
// Registers resetStatics while the program loads; the flag itself is not read.
const bool registered = platform::Statics::add(&playerCustomizationSelectionmenu::resetStatics);

// Inclusive, zero-based bounds. Primary indexes 0 to 9 are wrestlers 1 to 10, and secondary
// indexes 10 to 19 are wrestlers 11 to 20.
constexpr int kFirstPrimary = 0, kLastPrimary = 9;
constexpr int kFirstSecondary = 10, kLastSecondary = 19;

// Takes the wrestler's number, not the index: wrestler 12 is read from PlayerPrice[11]. A number
// with no entry gives 0 instead of reading past the table.
int priceOf(int wrestler) {
    if (wrestler < 1 || wrestler > static_cast<int>(GameConstants::PlayerPrice.size())) return 0;
    return GameConstants::PlayerPrice[static_cast<std::size_t>(wrestler - 1)];
}

void setActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}

void show(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (platform::Label* l = label.get()) l->setText(text);
}

// Takes the index, unlike priceOf: index 0 is shown as "Wrestler 1".
std::string wrestlerName(int index) { return "Wrestler " + std::to_string(index + 1); }

void refreshStatsPanel() {
    if (SetupMyPlayerValues* panel = SetupMyPlayerValues::current("the wrestler choice")) panel->LoadGymValues();
}
} // namespace

void playerCustomizationSelectionmenu::Awake() {
    // The first screen to wake keeps the reference; a later one does not replace it while it is
    // set.
    if (!instance) instance = this;
}

void playerCustomizationSelectionmenu::sendToHeader(const char* method) const {
    if (GameObject* header = GameObject::findWithTag("Header")) header->sendMessage(method);
}

void playerCustomizationSelectionmenu::Start() {
    // No looks category until the player picks one in the looks shop.
    editPlayerMenuListener::customMenuState = editPlayerMenuListener::customPlayerMenuState::MAIN_CUSTOMMENU_STATE;
    // A stored choice outside its list starts the browsing at the list's first wrestler.
    playerIndex = std::clamp(GameConstants::GetSelectedPlayer() - 1, kFirstPrimary, kLastPrimary);
    // A stored 13 becomes index 12, while a stored 0 would give -1 and is raised to 10, wrestler
    // 11.
    secPlayerIndex = std::clamp(GameConstants::GetSecondaryPlayer() - 1, kFirstSecondary, kLastSecondary);
    // These two hold the indexes that storeOpenChoices writes on leaving, so they must be set
    // before any exit.
    realSelectedPlayer = playerIndex;
    realSecondaryPlayer = secPlayerIndex;
    // Wrestlers 1 and 11 have to be open because storeOpenChoices falls back to them.
    for (int wrestler : {11, 1, 0, 2}) GameConstants::UnlockPlayer(wrestler);
    if (platform::Sprite* flag = playerNationality.get()) {
        flag->setSpriteName(ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam));
    }
    show(teamNameLabel, ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam));
    GameConstants::loadMySelectedTeam();
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    if (platform::Label* label = playerName.get()) label->setText("" + GameConstants::getPlayerName());
    // Remembers the team the screen opened with, so that doneButtonClicked can tell whether it was
    // changed.
    indexOfTeam = GameConstants::mySelectedTeam;
    // Done and back send the matching enable messages.
    sendToHeader("disableHomeButton");
    sendToHeader("disableSettingButton");
    // Hidden until browsing reaches a locked wrestler.
    setActive(buyButton[0], false);
    setActive(buyButton[1], false);
    show(primaryChoiceLabel, wrestlerName(playerIndex));
    show(secondaryChoiceLabel, wrestlerName(secPlayerIndex));
    // Clears menu models that are already in the scene before this screen adds its own two.
    for (GameObject* model : GameObject::findGameObjectsWithTag("MenuPlayer")) platform::destroy(model);
    instantiateSecondaryPlayer();
    instantiatePrimaryPlayer();
}

// Steps through the primary list and wraps round: index 9 is followed by 0, so wrestler 10 is
// followed by wrestler 1.
void playerCustomizationSelectionmenu::NextPlayerButton() {
    playerIndex = playerIndex >= kLastPrimary ? kFirstPrimary : playerIndex + 1;
    realSelectedPlayer = playerIndex;
    SelectThisPlayer();
}

void playerCustomizationSelectionmenu::PreviousPlayerButton() {
    // The wrap must be tested before subtracting: from index 0 it goes to 9, not to -1.
    playerIndex = playerIndex <= kFirstPrimary ? kLastPrimary : playerIndex - 1;
    realSelectedPlayer = playerIndex;
    SelectThisPlayer();
}

void playerCustomizationSelectionmenu::NextSecondaryPlayerButton() {
    // Wraps inside the secondary list, from 19 back to 10, so a primary wrestler never turns up
    // here.
    secPlayerIndex = secPlayerIndex >= kLastSecondary ? kFirstSecondary : secPlayerIndex + 1;
    realSecondaryPlayer = secPlayerIndex;
    SelectThisSecondaryPlayer();
}

void playerCustomizationSelectionmenu::PreviousSecondaryPlayerButton() {
    secPlayerIndex = secPlayerIndex <= kFirstSecondary ? kLastSecondary : secPlayerIndex - 1;
    realSecondaryPlayer = secPlayerIndex;
    SelectThisSecondaryPlayer();
}

// Brings the model, stored number, name, buy button and statistics into line with playerIndex. It
// also runs after a purchase, to hide the buy button.
void playerCustomizationSelectionmenu::SelectThisPlayer() {
    // This only destroys the old model and schedules the new one, so the number stored below is in
    // place by the time the model is built.
    reInstantiatePrimaryPlayer();
    const int wrestler = playerIndex + 1;
    // Stored before the lock is checked, because buy reads this number to know which wrestler is
    // on show.
    GameConstants::SetSelectedPlayer(wrestler);
    show(primaryChoiceLabel, wrestlerName(playerIndex));
    if (GameConstants::IsPlayerUnlocked(wrestler)) {
        setActive(buyButton[0], false);
    } else {
        setActive(buyButton[0], true);
        if (platform::Label* price = buyPriceLabel.get()) price->setText(std::to_string(priceOf(wrestler)));
    }
    refreshStatsPanel();
}

void playerCustomizationSelectionmenu::SelectThisSecondaryPlayer() {
    reInstantiateSecondaryPlayer();
    const int wrestler = secPlayerIndex + 1;
    GameConstants::SetSecondaryPlayer(wrestler);
    show(secondaryChoiceLabel, wrestlerName(secPlayerIndex));
    if (GameConstants::IsPlayerUnlocked(wrestler)) {
        setActive(buyButton[1], false);
    } else {
        setActive(buyButton[1], true);
        if (platform::Label* price = buySecpriceLabel.get()) price->setText(std::to_string(priceOf(wrestler)));
    }
    refreshStatsPanel();
}

// Charges for the wrestler stored by the last Select call, not for an index. One already open
// costs nothing, so a repeated click is harmless.
void playerCustomizationSelectionmenu::buy(bool secondary) {
    const int wrestler = secondary ? GameConstants::GetSecondaryPlayer() : GameConstants::GetSelectedPlayer();
    if (GameConstants::IsPlayerUnlocked(wrestler)) {
        Log::info("Wrestler " + std::to_string(wrestler) + " is already open: nothing is charged");
        return;
    }
    const int price = priceOf(wrestler);
    const int balance = GameConstants::getCoins();
    // A balance equal to the price is enough. With 300 coins and a price of 1000, neededCoins
    // becomes 700 and nothing is unlocked, whether or not the dialog can be shown.
    if (balance < price) {
        GameConstants::neededCoins = price - balance;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the wrestler choice's coin dialog")) {
            platform::instantiate(prefabs->InsufficientAmountDialogue);
        }
        return;
    }
    // The unlock is stored first and saved with the new balance, in one save.
    platform::PlayerPrefs::setInt("Player_" + std::to_string(wrestler), 1);
    GameConstants::updateCoins(balance - price);
    // Selecting the same wrestler again now finds him unlocked and hides the buy button.
    if (secondary) {
        SelectThisSecondaryPlayer();
    } else {
        SelectThisPlayer();
    }
}

void playerCustomizationSelectionmenu::BuyButtonClicked() { buy(false); }
void playerCustomizationSelectionmenu::BuySecondaryButtonClicked() { buy(true); }

// Makes sure a wrestler who was only looked at does not stay chosen. Index 4 means wrestler 5: if
// he is locked, 1 is stored instead, and a locked secondary becomes 11. Calling it twice gives the
// same result, as happens on done followed by OnDestroy.
void playerCustomizationSelectionmenu::storeOpenChoices() const {
    const int primary = realSelectedPlayer + 1;
    const int secondary = realSecondaryPlayer + 1;
    GameConstants::SetSelectedPlayer(GameConstants::IsPlayerUnlocked(primary) ? primary : 1);
    GameConstants::SetSecondaryPlayer(GameConstants::IsPlayerUnlocked(secondary) ? secondary : 11);
}

void playerCustomizationSelectionmenu::destroyModels() {
    if (myPrimaryPlayer) platform::destroy(myPrimaryPlayer);
    if (mySecondaryPlayer) platform::destroy(mySecondaryPlayer);
}

void playerCustomizationSelectionmenu::doneButtonClicked() {
    Log::info("donebuttonClicked...");
    // Comes before the main menu's model is created, so the final choice is already stored by
    // then.
    storeOpenChoices();
    destroyModels();
    instantiateMainPlayerPrefab();
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    // Coming from the versus screen leads back to it; otherwise the main menu opens.
    if (MenuManager::subState != MenuManager::SubMenuState::VERSUS) {
        platform::instantiate(platform::Resources::loadTemplate("Menus/MainMenu"));
    } else {
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/VersusMenu3d"));
    }
    ScreenHandover::closeRoot(*this);
    GameConstants::saveMySelectedTeam();
    // A different team ends both tournaments, since their progress belongs to the old one; with
    // the same team they are kept.
    if (GameConstants::mySelectedTeam != indexOfTeam) {
        GameConstants::wcQuitAndResetStaticVariables();
        GameConstants::SuddenDeathQuitAndResetStaticVariables();
    }
    ScreenHandover::refreshHeader();
    sendToHeader("enableHomeButton");
    sendToHeader("enableSettingButton");
}

// Keeps the open choices like done, but leaves the game mode, the menu state and the saved team as
// they are.
void playerCustomizationSelectionmenu::BackButtonClicked() {
    storeOpenChoices();
    destroyModels();
    ScreenHandover::refreshHeader();
    // The header's buttons come back on this way out too, as they do on done.
    sendToHeader("enableHomeButton");
    sendToHeader("enableSettingButton");
    DoneButton();
}

// Opens the main menu and closes this screen. It stores nothing itself; OnDestroy does that if it
// is called on its own.
void playerCustomizationSelectionmenu::DoneButton() {
    platform::instantiate(platform::Resources::loadTemplate("Menus/MainMenu"));
    ScreenHandover::closeRoot(*this);
}

// Start cleared customMenuState, so the shop opens without a category until the player picks one.
void playerCustomizationSelectionmenu::OpenPlayerEditMenu() {
    platform::instantiate(platform::Resources::loadTemplate("Menus/PostCustomizationMenu"));
    ScreenHandover::closeRoot(*this);
}

void playerCustomizationSelectionmenu::PlayerNameEditMenu() {
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayerProfileMenu"));
    ScreenHandover::closeRoot(*this);
}

// Called directly by Start and by name after a browse step, so the name in methods() and in invoke
// must match.
void playerCustomizationSelectionmenu::instantiatePrimaryPlayer() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the primary wrestler's model")) {
        GameObject* model = platform::instantiate(prefabs->Player_MenuPrefab);
        model->transform()->setPosition({-2.09f, -0.3f, -0.93f});
        platform::Tween::rotateTo(model, {{"y", 380}, {"Time", 4}});
        myPrimaryPlayer = model;
    }
    // Drops other rebuilds still waiting, so that quick browsing leaves one model and not one for
    // each tap.
    cancelInvoke("instantiatePrimaryPlayer");
}

void playerCustomizationSelectionmenu::instantiateSecondaryPlayer() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the secondary wrestler's model")) {
        GameObject* model = platform::instantiate(prefabs->Sec_Player_MenuPrefab);
        model->transform()->setPosition({-0.4f, -0.3f, -3.45f});
        platform::Tween::rotateTo(model, {{"y", 360}, {"Time", 4}});
        mySecondaryPlayer = model;
    }
    cancelInvoke("instantiateSecondaryPlayer");
}

// With steps at 0 s and 0.05 s, the call due at 0.1 s builds the wrestler stored last and cancels
// the one due at 0.15 s.
void playerCustomizationSelectionmenu::reInstantiatePrimaryPlayer() {
    if (myPrimaryPlayer) platform::destroy(myPrimaryPlayer);
    invoke("instantiatePrimaryPlayer", 0.1f);
}

void playerCustomizationSelectionmenu::reInstantiateSecondaryPlayer() {
    if (mySecondaryPlayer) platform::destroy(mySecondaryPlayer);
    invoke("instantiateSecondaryPlayer", 0.1f);
}

void playerCustomizationSelectionmenu::instantiateMainPlayerPrefab() {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the main menu's wrestler model");
    // The first entry is read below, so an empty list has to stop here.
    if (!prefabs || prefabs->mainPlayerPrefab.empty()) return;
    platform::instantiate(prefabs->mainPlayerPrefab[0]);
}

// The button's name is the zero-based index, so "3" selects wrestler 4.
void playerCustomizationSelectionmenu::SelectMyPlayer(GameObject* button) {
    int index = 0;
    const std::string name = button ? button->name() : std::string();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number from 0 to 9. An empty name gives a parse error, "3a" stops
    // before the end, and "-1" and "12" parse but fall outside the list. A null button is refused
    // here too.
    if (!button || error != std::errc() || end != name.data() + name.size() || index < kFirstPrimary ||
        index > kLastPrimary) {
        Log::warning("The wrestler button \"" + name + "\" does not name a primary wrestler");
        return;
    }
    // The browsing follows the tapped wrestler, so the display shows him.
    realSelectedPlayer = index;
    playerIndex = index;
    SelectThisPlayer();
}

void playerCustomizationSelectionmenu::sliderPlayerSelection() {
    Log::info(std::to_string(playerIndex));
    // The same primary list as the next button: wrestlers 1 to 10.
    playerIndex = playerIndex >= kLastPrimary ? kFirstPrimary : playerIndex + 1;
    SelectThisPlayer();
}

// Does nothing, but its entry in methods() lets a button that names it find a target.
void playerCustomizationSelectionmenu::OnClick() {}

// Covers the exits that do not store the choices themselves, such as those to the looks shop and
// the profile screen.
void playerCustomizationSelectionmenu::OnDestroy() { storeOpenChoices(); }

// Buttons and invoke find methods by these names, so the two delayed model builders have to stay
// listed under the exact text passed to invoke.
const platform::MethodTable& playerCustomizationSelectionmenu::methods() const {
    using M = playerCustomizationSelectionmenu;
    static const auto table = platform::MethodTable::of<M>({
        {"NextPlayerButton", &M::NextPlayerButton},
        {"PreviousPlayerButton", &M::PreviousPlayerButton},
        {"NextSecondaryPlayerButton", &M::NextSecondaryPlayerButton},
        {"PreviousSecondaryPlayerButton", &M::PreviousSecondaryPlayerButton},
        {"SelectThisPlayer", &M::SelectThisPlayer},
        {"SelectThisSecondaryPlayer", &M::SelectThisSecondaryPlayer},
        {"BuyButtonClicked", &M::BuyButtonClicked},
        {"BuySecondaryButtonClicked", &M::BuySecondaryButtonClicked},
        {"doneButtonClicked", &M::doneButtonClicked},
        {"BackButtonClicked", &M::BackButtonClicked},
        {"OpenPlayerEditMenu", &M::OpenPlayerEditMenu},
        {"PlayerNameEditMenu", &M::PlayerNameEditMenu},
        {"instantiatePrimaryPlayer", &M::instantiatePrimaryPlayer},
        {"instantiateSecondaryPlayer", &M::instantiateSecondaryPlayer},
        {"reInstantiatePrimaryPlayer", &M::reInstantiatePrimaryPlayer},
        {"reInstantiateSecondaryPlayer", &M::reInstantiateSecondaryPlayer},
        {"instantiateMainPlayerPrefab", &M::instantiateMainPlayerPrefab},
        {"DoneButton", &M::DoneButton},
        {"SelectMyPlayer", &M::SelectMyPlayer},
        {"sliderPlayerSelection", &M::sliderPlayerSelection},
        {"OnClick", &M::OnClick},
    });
    return table;
}
