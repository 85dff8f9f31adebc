/*
 * Drives the versus screen: Awake finds both stands, builds the opponents for the current mode and
 * fills in names, flags and rank, and the buttons then start the match, go back or buy an
 * opponent. Opponents come from the career table or, in clash mode, from the slots already chosen,
 * and each passes through InstantiateMyEnemies, which also sets the enemy attributes that
 * SetupValues later turns into the strength bar. playerNum and subPlayerNum carry the opponents'
 * numbers until the start button writes them back to ControllerScript. A purchase relies on
 * updateEnemyPrice having run for the current playerNum.
 */
#include "match/SelectEnemyPlayerScript.hpp"

#include "match/MatchHooks.hpp"
#include <cstdio>

#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "state/ClashConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "state/itemsPriceMenu.hpp"

using platform::GameObject;
using platform::Log;
using Mode = GameConstants::GameMode;

bool SelectEnemyPlayerScript::resetDailyChallenge = false;
platform::Ref<SelectEnemyPlayerScript> SelectEnemyPlayerScript::Share;

void SelectEnemyPlayerScript::resetStatics() {
    resetDailyChallenge = false;
    Share.reset();
}

namespace {
// The constant exists for its initializer, which registers the reset while the program's statics
// are being set up.
const bool registered = platform::Statics::add(&SelectEnemyPlayerScript::resetStatics);

// The order of the fields matters, as the tables below fill them by position: {40, 30, 25, 40}
// means defence 40, stamina 30, strength 25 and quickness 40.
struct Attributes {
    float defence, stamina, strength, quickness;
};

// The opponents' attributes by the 0-based wrestler number of slot 0.
bool attributesOf(int opponent, Attributes& out) {
    switch (opponent) {
    case 0:
    case 1:
    case 3: out = {40, 30, 25, 40}; return true;
    case 2: out = {30, 40, 35, 40}; return true;
    case 4: out = {45, 40, 30, 45}; return true;
    case 5: out = {50, 60, 40, 50}; return true;
    case 6: out = {65, 65, 60, 60}; return true;
    case 7: out = {70, 80, 60, 60}; return true;
    case 8:
    case 12:
    case 13: out = {75, 85, 75, 70}; return true;
    case 9: out = {72, 70, 65, 67}; return true;
    case 10: out = {80, 75, 80, 75}; return true;
    case 11: out = {60, 70, 50, 55}; return true;
    case 14:
    case 15: out = {90, 85, 90, 75}; return true;
    // Numbers 0 to 15 are covered; for others out is left untouched and the caller must not use
    // it.
    default: return false;
    }
}

void setAttributes(const Attributes& a) {
    GameConstants::ENEMY_DEFENCE_VALUE = a.defence;
    GameConstants::ENEMY_STAMINA_VALUE = a.stamina;
    GameConstants::ENEMY_STRENGTH_VALUE = a.strength;
    GameConstants::ENEMY_QUICKNESS_VALUE = a.quickness;
}

// Puts the stand at its offset and slides it home. Only x and z are animated, so an offset with a
// y part would leave the stand at the wrong height; both callers pass y as 0.
void slideIn(GameObject* stand, const platform::Vector3& home, const platform::Vector3& offset) {
    if (!stand) return;
    stand->transform()->setPosition(home + offset);
    platform::Tween::moveTo(stand, {{"x", home.x}, {"z", home.z}, {"easetype", "easeInOutSine"}, {"time", 0.175}});
}
} // namespace

bool SelectEnemyPlayerScript::onMapLevel() const { return GameConstants::mode == Mode::MAP_MATCH; }

void SelectEnemyPlayerScript::Awake() {
    Share = this;
    MatchHooks::setMenuState(MenuStates::MenuState::VERSUS_MENU);
    // Built before the tag lookups below, so that whatever it creates is there to be found.
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the versus screen's wrestler")) prefabs->instantiateMenuPlayers();
    GameConstants::loadMySelectedTeam();
    if (GameObject* header = GameObject::findWithTag("Header")) header->sendMessage("disableSettingButton");
    myPlayer = GameObject::findWithTag("MenuPlayer");
    // The home positions are read before any slide begins. Every later slide starts from home plus
    // an offset and not from where the stand happens to be, so repeated slides do not drift.
    if (myPlayer) player = myPlayer->transform()->position();
    opponentPlayer = GameObject::findWithTag("OponentTeam");
    if (opponentPlayer) aiPlayer = opponentPlayer->transform()->position();
    MatchHooks::setMenuState(MenuStates::MenuState::VERSUS_MENU);
    // Must come after loadMySelectedTeam above, and before the flag of team1 is drawn at the end.
    ControllerScript::team1 = GameConstants::mySelectedTeam;

    if (GameConstants::mode == Mode::MAP_MATCH && !enemyinstantiated) {
        GetEnemiesFromCustomArray();
        if (PlayerChangeButtons) PlayerChangeButtons->setActive(false);
        enemyinstantiated = true;
        const std::string opponents = ControllerScript::getPlayerNameInt(GameConstants::MapLevelNo);
        if (team2Name) team2Name->setText(opponents);
        if (_team2Name) _team2Name->setText(opponents);
        // Written after the pair is built, so slot 0's number replaces the rank and flag that
        // InstantiateMyEnemies has just set.
        const int s0 = GameConstants::GetSelectedEnemy(0);
        if (RankLabel) RankLabel->setText(" " + std::to_string(s0));
        if (team2Flag) team2Flag->setSpriteName(ControllerScript::getTeamNameInt(s0));
    } else if (GameConstants::mode == Mode::CLASHMODE) {
        // The clash opponents are only read from their slots here, whereas
        // GetEnemiesFromCustomArray fills the slots first.
        for (int k = 0; k < GameConstants::TotalPlayers; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (slot >= enemiesTransforms.size()) {
                Log::warning("SelectEnemyPlayerScript: no display slot " + std::to_string(k));
                break;
            }
            InstantiateMyEnemies(enemiesTransforms[slot], GameConstants::GetSelectedEnemy(k));
        }
    } else {
        // Both numbers must be copied before the opponents are built, because InstantiateMyEnemies
        // takes the rank, flag and caption from playerNum.
        playerNum = ControllerScript::team2;
        subPlayerNum = ControllerScript::secTeam2;
        GetEnemiesFromCustomArray();
        Log::info("i am here");
    }

    const std::string name = GameConstants::getPlayerName();
    if (team1Name) team1Name->setText(name);
    if (_team1Name) _team1Name->setText(name);
    if (team1Flag) team1Flag->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team1));
    playerEffects();
}

void SelectEnemyPlayerScript::Start() { platform::Time::setTimeScale(1.0f); }

void SelectEnemyPlayerScript::OnDestroy() {
    // A screen that is gone answers no later dialog.
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
}

void SelectEnemyPlayerScript::GetEnemiesFromCustomArray() {
    // Before any career level of the run (level 0), and past the table, the pair is read
    // as every career-level table is: level 0 reads the first row, a later one the last.
    const std::array<int, 2>& pair = MatchHooks::careerOpponents();
    // The table counts wrestlers from 1 and the template list from 0, so a pair of 5 and 9 is
    // stored as 4 and 8.
    selectedEnemies.push_back(pair[0] - 1);
    selectedEnemies.push_back(pair[1] - 1);
    for (int k = 0; k < GameConstants::TotalPlayers; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (slot >= 2) {
            Log::warning("SelectEnemyPlayerScript: the career table has no opponent for slot " + std::to_string(k));
            break;
        }
        // Stored before the model is built, since InstantiateMyEnemies reads slot 0 back to set
        // the attributes.
        GameConstants::SetSelectedEnemy(k, selectedEnemies[slot]);
        // A missing display slot skips only the model: the choice above is already stored for the
        // match, and the loop goes on to store the next one.
        if (slot >= enemiesTransforms.size()) {
            Log::warning("SelectEnemyPlayerScript: no display slot " + std::to_string(k));
            continue;
        }
        InstantiateMyEnemies(enemiesTransforms[slot], selectedEnemies[slot]);
    }
}

// Builds a holder with the wrestler inside it. The wrestler sits at the holder's origin, so
// placing the holder by the slot's pose places both. Labels and attributes are set even when the
// registry gives no prefabs. The members parentBox and enemy are overwritten by each build.
void SelectEnemyPlayerScript::InstantiateMyEnemies(const CustomTransform& slot, int wrestler) {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the versus screen's opponents");
    if (prefabs) {
        parentBox = platform::instantiate(prefabs->ParentBoxerPrefab, transform());
        if (wrestler >= 0 && wrestler < static_cast<int>(prefabs->Wrestlers.size()) && prefabs->Wrestlers[static_cast<std::size_t>(wrestler)]) {
            enemy = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(wrestler)], parentBox->transform());
            if (auto* a = enemy->getComponent<platform::Animator>()) a->loadController("MenuEntrance");
            enemy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
            enemy->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
            enemy->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        } else {
            Log::warning("SelectEnemyPlayerScript: no wrestler template " + std::to_string(wrestler));
        }
        parentBox->transform()->setLocalPosition(slot.position);
        parentBox->transform()->setEulerAngles(slot.rotation);
        parentBox->transform()->setLocalScale(slot.scale);
        if (auto* turn = parentBox->getComponent<platform::TweenRotation>()) {
            // The holder swings the last 50 degrees into place: a slot with y at 180 turns from
            // 130 to 180.
            turn->from = {slot.rotation.x, slot.rotation.y - 50.0f, slot.rotation.z};
            turn->to = slot.rotation;
            turn->setEnabled(true);
        }
    }
    if (onMapLevel()) {
        if (RankText) RankText->setText("Level");
        if (RankLabel) RankLabel->setText(std::to_string(GameConstants::MapLevelNo));
        if (team2Flag) team2Flag->setSpriteName(ControllerScript::getTeamNameInt(31 - GameConstants::MapLevelNo));
    } else {
        if (RankText) RankText->setText("rank");
        if (RankLabel) RankLabel->setText(std::to_string(playerNum));
        if (team2Flag) team2Flag->setSpriteName(ControllerScript::getTeamNameInt(playerNum));
        if (team2Name) team2Name->setText(opponentName());
    }
    // Slot 0 alone decides the attributes, so building a second opponent sets the same values
    // again.
    setupEnemy(GameConstants::GetSelectedEnemy(0));
    if (RankText) {
        // The caption just written becomes the key, so the reload can translate "Level" or "rank";
        // the other order would leave the earlier key in force.
        RankText->setKey(RankText->text());
        platform::Localization::reload();
    }
}

// The opponents' caption: the name of the mode's team where the game knows it (the world
// cup's drawn opponent, the quick-match wrestler of the team's country), "OPPONENTS" for
// the briefcase bracket's drawn teams and the others.
std::string SelectEnemyPlayerScript::opponentName() const {
    if (GameConstants::mode == Mode::CLASHMODE) return ControllerScript::getPlayerNameInt(playerNum);
    // A world cup without a drawn name falls through to the wrestler name below.
    if (GameConstants::mode == Mode::WORLDCUP && !GameConstants::OpponentPlayerName.empty()) return GameConstants::OpponentPlayerName;
    return ControllerScript::getWrestlerNameInt(playerNum);
}

// Chooses the enemy attributes by mode: a formula for map levels, two fixed sets for clash stages,
// and the table by wrestler number for the rest. OpponentNumber is used only in that last case.
void SelectEnemyPlayerScript::setupEnemy(int OpponentNumber) {
    if (GameConstants::mode == Mode::MAP_MATCH) {
        const float level = static_cast<float>(GameConstants::MapLevelNo);
        // Level 10 gives 50 for defence, stamina and strength and 80 for quickness. Each level
        // adds 2 to all four.
        setAttributes({2.0f * level + 30.0f, 2.0f * level + 30.0f, 2.0f * level + 30.0f, 2.0f * level + 60.0f});
        return;
    }
    if (GameConstants::mode == Mode::CLASHMODE) {
        const int stage = ClashConstants::matchNumber;
        // Stages 2 and 3 use the same figures as wrestlers 14 and 15 in the table, the other
        // stages those of wrestler 8.
        setAttributes(stage == 2 || stage == 3 ? Attributes{90, 85, 90, 75} : Attributes{75, 85, 75, 70});
        return;
    }
    Attributes a{};
    // For a number the table does not list, the attributes set earlier stay in force.
    if (attributesOf(OpponentNumber, a)) setAttributes(a);
}

void SelectEnemyPlayerScript::playerEffects() {
    int n = platform::Random::range(0, 8);
    // Draws from 2 to 5 are folded into effect 1, so templates 2 to 5 are never asked for and
    // effect 1 comes up more often than the rest.
    if (n >= 2 && n <= 5) n = 1;
    auto effect = platform::Resources::loadTemplate("Effects/HitEffect" + std::to_string(n));
    if (!effect) return;
    GameObject* g = platform::instantiate(effect);
    g->setLayer(5);
    const platform::Vector3 at = PlayerChangeButtons ? PlayerChangeButtons->transform()->position() : transform()->position();
    g->transform()->setPosition(at + platform::Vector3{0.5f, 0.5f, -1.0f});
}

void SelectEnemyPlayerScript::startMatchButtonClicked() {
    GoogleAllAds::interstitialAd("The versus screen");
    // Written back before the scene loads, because the match reads them from ControllerScript: the
    // opponents' partner spawner takes secTeam2 as it wakes.
    ControllerScript::team2 = playerNum;
    ControllerScript::secTeam2 = subPlayerNum;
    ControllerScript::LoadGamePlayScene();
    platform::destroy(transform()->root()->gameObject());
}

void SelectEnemyPlayerScript::backButtonClicked() {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the versus screen's back button");
    // Takes a pointer to a member, so that each case below names just its registry field and the
    // null check is made in one place.
    auto open = [prefabs](platform::TemplateRef PrefabsContainer::*field) {
        if (prefabs) platform::instantiate(prefabs->*field);
    };
    auto openPath = [](const char* path) {
        if (auto t = platform::Resources::loadTemplate(path)) platform::instantiate(t);
    };
    switch (GameConstants::mode) {
    case Mode::QUICK_MATCH: open(&PrefabsContainer::MainMenuPrefab); break;
    case Mode::MAP_MATCH:
        // The menu states are set before the menu is built, so it can already read them as it
        // wakes.
        MatchHooks::setMenuState(MenuStates::MenuState::COMBO_SELECTION);
        MatchHooks::setMenuSubState(MenuStates::SubMenuState::VERSUS);
        open(&PrefabsContainer::ComboSelectionMenu);
        break;
    case Mode::CLASHMODE: open(&PrefabsContainer::clashModeMenu); break;
    case Mode::DAILY_CHALLENGE:
        // The flag is static, so it outlives this screen, which is destroyed below.
        resetDailyChallenge = true;
        open(&PrefabsContainer::MainMenuPrefab);
        break;
    case Mode::SUDDEN_DEATH: openPath("Menus/SuddenDeathTournament"); break;
    case Mode::LEAGUE: openPath("Menus/CountrySelectionMenu"); break;
    case Mode::WORLDCUP: openPath("Menus/wcGroupStage"); break;
    default: break;
    }
    platform::destroy(transform()->root()->gameObject());
    if (GameObject* header = GameObject::findWithTag("Header")) header->sendMessage("updateCoins");
}

// Buys the opponent in playerNum at playerPrice. The checks go from already owned, through not for
// sale, to not enough coins, and the store is touched only after all three have passed.
void SelectEnemyPlayerScript::buyButtonClicked() {
    const std::string key = "Opponent_" + std::to_string(playerNum);
    if (GameConstants::isItemUnlocked(key)) {
        // Bought before: nothing is charged again.
        Log::info("SelectEnemyPlayerScript: " + key + " is already unlocked");
        return;
    }
    if (playerPrice <= 0) {
        Log::warning("SelectEnemyPlayerScript: opponent " + std::to_string(playerNum) + " has no price: not for sale");
        return;
    }
    const int coins = GameConstants::getCoins();
    if (coins < playerPrice) {
        // With 300 coins and a price of 500, neededCoins becomes 200. This and the settings below
        // are made before the dialog is instantiated, so it finds them ready.
        GameConstants::neededCoins = playerPrice - coins;
        // Removing before adding keeps a single subscription when the buy button is pressed
        // several times without a confirm.
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        AlertDialogManager::enableCloseButton = true;
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the not-enough-coins dialog")) {
            platform::instantiate(prefabs->InsufficientAmountDialogue);
        }
        return;
    }
    // The unlock and the charge are saved in one step (the balance change saves the store),
    // so a killed app never charges without unlocking or unlocks without charging. The
    // balance change also refreshes the header bar, when there is one.
    platform::PlayerPrefs::setInt(key, 1);
    GameConstants::updateCoins(coins - playerPrice);
}

// Confirming only ends the subscription. Nothing is bought here, so the player has to press the
// buy button again.
void SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked() {
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
}

void SelectEnemyPlayerScript::randomPrimaryEnemy() {
    const int selected = GameConstants::GetSelectedPlayer();
    const int secondary = GameConstants::GetSecondaryPlayer();
    // The map level picks the opponent, starting over every 20 levels: level 25 gives 5. Levels 20
    // and 40 give 0, which is no wrestler number, and so go to the random draw, as does a number
    // the player's own side already uses.
    const int a = GameConstants::MapLevelNo % 20;
    if (a != 0 && a != selected && a != secondary) {
        playerNum = a;
        return;
    }
    // Draws again until the number is neither of the player's two wrestlers. With only two numbers
    // barred, the loop soon ends.
    int n = 0;
    do {
        n = platform::Random::range(1, 21);
    } while (n == selected || n == secondary);
    playerNum = n;
}

void SelectEnemyPlayerScript::randomSecondaryEnemy() {
    const int selected = GameConstants::GetSelectedPlayer();
    const int secondary = GameConstants::GetSecondaryPlayer();
    int n = 0;
    do {
        // The primary opponent is barred as well, so randomPrimaryEnemy has to run first for the
        // two to differ.
        n = platform::Random::range(1, 21);
    } while (n == selected || n == secondary || n == playerNum);
    subPlayerNum = n;
}

void SelectEnemyPlayerScript::transformPlayers() {
    slideIn(myPlayer.get(), player, {2.0f, 0.0f, -4.0f});
    slideIn(opponentPlayer.get(), aiPlayer, {-12.0f, 0.0f, -3.0f});
}

void SelectEnemyPlayerScript::checkTweening() {
    if (auto* tween = getComponent<platform::Tweener>()) {
        // The tweener is switched off before the slide, so that the two do not move things at the
        // same time. Without a tweener no slide is started.
        tween->setEnabled(false);
        transformPlayers();
    }
}

void SelectEnemyPlayerScript::SetupValues() {
    // The average of the four attributes as a fraction of 100: 75 + 90 + 85 + 90 = 340 gives 3.4 *
    // 0.25 = 0.85. The bar is filled to 0.85 and the label reads 85.
    const float bar = (GameConstants::ENEMY_QUICKNESS_VALUE + GameConstants::ENEMY_DEFENCE_VALUE +
                       GameConstants::ENEMY_STAMINA_VALUE + GameConstants::ENEMY_STRENGTH_VALUE) /
                      100.0f * 0.25f;
    if (strengthSlider) {
        Log::info("strength bar " + std::to_string(strengthSlider->value()));
        strengthSlider->setValue(bar);
    }
    if (_strengthSlider) _strengthSlider->setFillAmount(bar);
    if (strengthVal) {
        char value[32];
        std::snprintf(value, sizeof value, "%.7g", static_cast<double>(bar * 100.0f));
        strengthVal->setText(value);
    }
    if (strengthSlider) Log::info("strength bar " + std::to_string(strengthSlider->value()));
    if (enemy && parentBox) {
        auto* own = enemy->getComponent<platform::Animator>();
        auto* holder = parentBox->getComponent<platform::Animator>();
        if (own && holder) {
            // The wrestler takes over its holder's controller in place of the "MenuEntrance" one
            // loaded when it was built.
            own->setRuntimeAnimatorController(holder->runtimeAnimatorController());
            holder->rebind();
        }
    }
    transformPlayers();
}

// Sets the price that buyButtonClicked charges, so it must run again whenever playerNum changes.
// The list is indexed by playerNum itself, and a number outside it leaves playerPrice as it was.
void SelectEnemyPlayerScript::updateEnemyPrice() {
    if (playerNum < 0 || playerNum >= static_cast<int>(itemsPriceMenu::unlockEnemyPrice.size())) {
        Log::warning("SelectEnemyPlayerScript: no price for opponent " + std::to_string(playerNum));
        return;
    }
    playerPrice = itemsPriceMenu::unlockEnemyPrice[static_cast<std::size_t>(playerNum)];
}

// Gives destination a new animator with the original's controller, avatar, speed, update mode and
// root motion setting; the playing state is not carried over. This screen's own animator is
// removed on the way, whichever one was passed in. The returned pointer is to the component on
// destination, not something for the caller to free.
platform::Animator* SelectEnemyPlayerScript::CopyComponent(const platform::Animator& original, GameObject& destination) {
    // The given animator may be the screen's own: it is removed at the end of the frame, so
    // its values are still there to copy.
    if (auto* own = getComponent<platform::Animator>()) platform::destroy(own);
    auto* copy = destination.addComponent<platform::Animator>();
    copy->setRuntimeAnimatorController(original.runtimeAnimatorController());
    copy->setAvatar(original.avatar());
    copy->setSpeed(original.speed());
    copy->setUpdateMode(original.updateMode());
    copy->setApplyRootMotion(original.applyRootMotion());
    return copy;
}

// Maps names to handlers for calls made by name. The strings are what such callers use, so
// renaming a method here must leave its string unchanged. The table is built once, on the first
// call.
const platform::MethodTable& SelectEnemyPlayerScript::methods() const {
    static const auto table = platform::MethodTable::of<SelectEnemyPlayerScript>({
        {"startMatchButtonClicked", &SelectEnemyPlayerScript::startMatchButtonClicked},
        {"backButtonClicked", &SelectEnemyPlayerScript::backButtonClicked},
        {"buyButtonClicked", &SelectEnemyPlayerScript::buyButtonClicked},
        {"randomPrimaryEnemy", &SelectEnemyPlayerScript::randomPrimaryEnemy},
        {"randomSecondaryEnemy", &SelectEnemyPlayerScript::randomSecondaryEnemy},
        {"checkTweening", &SelectEnemyPlayerScript::checkTweening},
        {"SetupValues", &SelectEnemyPlayerScript::SetupValues},
        {"updateEnemyPrice", &SelectEnemyPlayerScript::updateEnemyPrice},
    });
    return table;
}
