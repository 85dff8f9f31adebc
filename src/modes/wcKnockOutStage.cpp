/*
 * Fills the knock-out bracket from the names the group screen left in a1 to b2, so both groups
 * must have been drawn in this run. GameConstants::wcknockoutMatch picks the stage: at 0 the
 * semi-finals are shown, from 1 also the final, from 2 also the winner. Each pairing is stored the
 * first time it is shown and read back afterwards. The next button goes on only while winningTeam
 * is the player's country, and takes the opponent's country from the flag on display.
 */
#include "modes/wcKnockOutStage.hpp"

#include "modes/wcGroupStage.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace {

void openScreen(const char* path) { platform::instantiate(platform::Resources::loadTemplate(path)); }

std::string ownCountry() { return ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam); }

void setTeam2(const std::string& country) {
    for (int t = 0; t <= 8; ++t) {
        if (ControllerScript::getTeamNameInt(t) == country) ControllerScript::team2 = t;
    }
}

platform::Label* slotLabel(const platform::Ref<platform::Sprite>& slot) {
    platform::Sprite* s = slot.get();
    return s ? s->gameObject()->getComponentInChildren<platform::Label>(true) : nullptr;
}

void showName(const platform::Ref<platform::Sprite>& slot, const std::string& name) {
    if (platform::Label* l = slotLabel(slot)) l->setText(name);
}

void showFlag(const platform::Ref<platform::Sprite>& slot, const std::string& flag) {
    if (platform::Sprite* s = slot.get()) s->setSpriteName(flag);
}

std::string flagOf(const platform::Ref<platform::Sprite>& slot) {
    platform::Sprite* s = slot.get();
    return s ? s->spriteName() : std::string();
}

// The pairing's records, written the first time a stage is shown: later openings read them
// instead of appending copies, so the files keep one record per slot.
void writePairing(tournamentTeamList& list, const std::string* teams, const std::string* players, int slots) {
    // A list with fewer records than slots is replaced whole, so callers may index up to slots -
    // 1: three records for four slots are dropped and four written.
    if (static_cast<int>(list.size()) >= slots) return;
    list.clear();
    for (int k = 0; k < slots; ++k) {
        list.push_back(std::make_shared<tournamentTeam>(teams[k], players[k], 0, k, false, 0, 0, 0, false));
    }
}

} // namespace

void wcKnockOutStage::Start() {
    const std::string own = ownCountry();
    const std::string me = GameConstants::getPlayerName();
    GameConstants::wcLoadWinningTeam();
    // Before the first knock-out match the player's country stands in as the winner, which lets
    // nextButtonClicked through.
    if (GameConstants::wcknockoutMatch == 0) {
        ControllerScript::winningTeam = own;
        GameConstants::wcSaveWinningTeam();
    }
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    GameConstants::wcLoadtournamentStaticVariablesValue();
    // Slots 0 and 1 are one semi-final, 2 and 3 the other. The player, whom groupA puts in a1,
    // meets b2.
    wcSemifinalTeam = {wcGroupStage::a1, wcGroupStage::b2, wcGroupStage::a2, wcGroupStage::b1};
    setTeam2(wcGroupStage::b2);
    // groupA swapped only the countries, so the names follow here. The test fails once they are
    // swapped, so opening the screen again does not swap them back.
    if (wcGroupStage::a2PlayerName == me) std::swap(wcGroupStage::a1PlayerName, wcGroupStage::a2PlayerName);
    wcSemifinalPlayers = {wcGroupStage::a1PlayerName, wcGroupStage::b2PlayerName, wcGroupStage::a2PlayerName,
                          wcGroupStage::b1PlayerName};
    GameConstants::OpponentPlayerName = wcGroupStage::b2PlayerName;
    for (std::size_t k = 0; k < 4; ++k) {
        showName(semiFinalist[k], wcSemifinalPlayers[k]);
        platform::Log::debug("value: " + std::to_string(k));
    }
    recordSemiFinals();
    if (GameConstants::wcknockoutMatch >= 1) {
        // The second semi-final is not played out: b1 goes straight into the final. A winner other
        // than the player is taken to be b2, the opponent in the first pairing.
        wcfinalTeam = {ControllerScript::winningTeam, wcGroupStage::b1};
        wcfinalPlayers = {ControllerScript::winningTeam == own ? wcGroupStage::a1PlayerName : wcGroupStage::b2PlayerName,
                          wcGroupStage::b1PlayerName};
        GameConstants::OpponentPlayerName = wcGroupStage::b1PlayerName;
        showName(Finalist[0], wcfinalPlayers[0]);
        showName(Finalist[1], wcfinalPlayers[1]);
        recordFinal();
    }
    if (GameConstants::wcknockoutMatch >= 2) {
        if (platform::Sprite* flag = Winner.get()) flag->setSpriteName(ControllerScript::winningTeam);
        std::string name = me;
        // A winner other than the player is named from slot 1, whose label recordFinal has just
        // filled from the stored record.
        if (ControllerScript::winningTeam != own) {
            platform::Label* second = slotLabel(Finalist[1]);
            name = second ? second->text() : wcfinalPlayers[1];
        }
        if (platform::Label* l = WinnerLabel.get()) l->setText(name + "(" + ControllerScript::winningTeam + ")");
        platform::destroy(nextBtn);
    }
}

// Loads before writing and saves after, so a stored pairing is kept and a new one is recorded at
// once.
void wcKnockOutStage::recordSemiFinals() {
    GameConstants::wcLoadtournamentStaticVariablesValue();
    auto& list = GameConstants::wcSFTeams;
    writePairing(list, wcSemifinalTeam.data(), wcSemifinalPlayers.data(), 4);
    for (std::size_t k = 0; k < 4; ++k) {
        showFlag(semiFinalist[k], list[k] ? list[k]->name : std::string());
    }
    tournament6 = {};
    tournament6.intialized(list, 0, 3);
    GameConstants::wcSavetournamentStaticVariablesValue();
}

void wcKnockOutStage::recordFinal() {
    GameConstants::wcLoadtournamentStaticVariablesValue();
    auto& list = GameConstants::wcFinalTeams;
    if (list.empty()) platform::Log::debug(" tournament playing teams was null . ");
    // If b1 won the final, winningTeam is b1 and the pairing just computed names it twice. The
    // records stored when the final was first shown keep both finalists.
    writePairing(list, wcfinalTeam.data(), wcfinalPlayers.data(), 2);
    for (std::size_t k = 0; k < 2; ++k) {
        if (!list[k]) continue;
        showFlag(Finalist[k], list[k]->name);
        wcfinalPlayers[k] = list[k]->PlayerName;
        showName(Finalist[k], wcfinalPlayers[k]);
    }
    setTeam2(wcfinalTeam[1]);
    final = {};
    final.intialized(list, 0, 1);
    GameConstants::wcSavetournamentStaticVariablesValue();
}

void wcKnockOutStage::nextButtonClicked() {
    if (ControllerScript::winningTeam != ownCountry()) {
        openScreen("SubMenus/wcLossMenu");
        platform::Log::debug("You lost the tournament...");
        return;
    }
    GameModeManager::mode = GameModeManager::GameMode::QUARTERFINAL;
    if (GameConstants::wcknockoutMatch == 0) {
        // recordSemiFinals set this sprite's name to the opponent's country, so the flag shown
        // decides who is played. An unset slot gives an empty name.
        GameConstants::tournamentOppenentTeam = flagOf(semiFinalist[1]);
    } else if (GameConstants::wcknockoutMatch == 1) {
        GameConstants::tournamentOppenentTeam = flagOf(Finalist[1]);
    } else {
        platform::Log::warning("The world cup's final has been played: no knock-out match is left");
        return;
    }
    openScreen("SubMenus/VersusMenu3d");
    ScreenHandover::closeRoot(*this);
}

// The group screen loads the table and draws group A again when it starts, so nothing has to be
// handed back.
void wcKnockOutStage::backBtn() {
    openScreen("Menus/wcGroupStage");
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& wcKnockOutStage::methods() const {
    static const auto table = platform::MethodTable::of<wcKnockOutStage>({
        {"nextButtonClicked", &wcKnockOutStage::nextButtonClicked},
        {"backBtn", &wcKnockOutStage::backBtn},
    });
    return table;
}
