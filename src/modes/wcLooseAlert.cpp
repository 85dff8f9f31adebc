/*
 * Offers a paid rematch in a dialog box: the box scales in, the question with its price is
 * written, and two buttons, bound by name through the method table, decide what follows.
 * Confirming charges the coins, takes the lost match back and loads the match scene again; closing
 * goes to the main menu. Both ways out store the tournament values before a scene is loaded, and
 * close the dialog last.
 */
#include "modes/wcLooseAlert.hpp"

#include "frontend/MenuManager.hpp"
#include "modes/wcEndMatchSummary.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

std::string wcLooseAlert::descriptionText;
bool wcLooseAlert::enableCloseButton = false;
platform::Event<> wcLooseAlert::AlertDialogConfirmButtonClicked;
platform::Event<> wcLooseAlert::AlertDialogCancelButtonClicked;

void wcLooseAlert::resetStatics() {
    descriptionText.clear();
    enableCloseButton = false;
    AlertDialogConfirmButtonClicked.clear();
    AlertDialogCancelButtonClicked.clear();
}

namespace {
// The constant exists only for its initialiser, which registers the reset of the static texts and
// events during static initialisation.
const bool registered = platform::Statics::add(&wcLooseAlert::resetStatics);
} // namespace

void wcLooseAlert::Awake() {
    if (platform::Label* label = descriptionLabel.get()) label->setText(descriptionText);
    if (platform::GameObject* body = alertBoxBody.get()) {
        // Grows the box from nothing over 0.6 seconds; ignoring the time scale lets it open even
        // while game time is stopped.
        platform::Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"ignoretimescale", true}});
    }
}

void wcLooseAlert::Start() {
    if (platform::Label* label = descriptionLabel.get()) {
        // Replaces the text set in Awake. The price comes from the same constant that
        // okButtonClicked charges, so the label and the charge agree.
        label->setText("You loose the match.\nDo you want to rematch?\nCost: " +
                       std::to_string(GameConstants::coinsToRestartwcMatch) + " Coins");
    }
}

// The rematch is paid as the result screen's replay is: not below the price (the
// not-enough-coins dialog shows the shortfall), and the match is taken back, so that the
// replayed match is counted and booked once. Charge and take-back reach the disk in one save.
void wcLooseAlert::okButtonClicked() {
    platform::Log::debug("ok button taped on alertbox");
    const int balance = GameConstants::getCoins();
    const int price = GameConstants::coinsToRestartwcMatch;
    if (balance < price) {
        // With 60 coins and a price of 100 this stores 40. The amount and the text are set before
        // the dialog is created, and the return leaves the balance untouched and this alert open.
        GameConstants::neededCoins = price - balance;
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
        return;
    }
    platform::PlayerPrefs::setInt("COINS_KEY", balance - price);
    ControllerScript::winningTeam = ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam);
    // Must precede the tournament save below, so that the stored values are those with the match
    // taken back.
    wcEndMatchSummary::takeBackLastMatch();
    GameConstants::wcSavetournamentStaticVariablesValue();
    platform::PlayerPrefs::save();
    ScreenHandover::refreshHeader();
    GameConstants::wcLoadtournamentStaticVariablesValue();
    ControllerScript::LoadGamePlayScene();
    destory();
}

void wcLooseAlert::closeButtonClicked() {
    platform::Log::debug("cancel button click");
    GameConstants::wcSavetournamentStaticVariablesValue();
    // Set before the scene is loaded, so that the menu finds its state in place when it starts.
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMainMenuScene();
    destory();
}

void wcLooseAlert::destory() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& wcLooseAlert::methods() const {
    // Built once, on the first call. The names are plain strings, so renaming a method leaves its
    // key, and whatever calls by that key, unchanged.
    static const auto table = platform::MethodTable::of<wcLooseAlert>({
        {"okButtonClicked", &wcLooseAlert::okButtonClicked},
        {"closeButtonClicked", &wcLooseAlert::closeButtonClicked},
        {"destory", &wcLooseAlert::destory},
    });
    return table;
}
