/*
 * Steps through numbered glove and body textures and puts each choice on a material at once, while
 * the numbers themselves stay in this object. Start loads the stored numbers, the arrows change
 * them through stepped, and backButtonClicked writes them back. The three leaving buttons go
 * through handOver, which opens the next screen before closing this one.
 */
#include "frontend/CustomizePlayerMenuListener.hpp"

#include "frontend/LooksMaterials.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace {
// The chosen number is appended to the prefix, so number 3 loads "Textures/Gloves/gloves_3". The
// texture numbers therefore have to run from 1 to the count without gaps.
constexpr const char* kGloves = "Textures/Gloves/gloves_";
constexpr const char* kBody = "Textures/Body/Body_";

// Both arrows wrap: after the last texture comes the first, before the first the last. A
// stored number outside 1 to count (an edited store) steps to the nearest end.
int stepped(int current, int by, int count) {
    // With a count of 5, 4 goes to 5, and 5 goes to 1; a stored 0 or 9 also lands on 1.
    if (by > 0) return current >= count || current < 1 ? 1 : current + 1;
    // With a count of 5, 2 goes to 1, and 1 goes to 5; a stored 0 or 9 also lands on 5.
    return current <= 1 || current > count ? count : current - 1;
}
} // namespace

// Reads the numbers without putting any texture on the materials; that first happens when an arrow
// is clicked.
void CustomizePlayerMenuListener::Start() {
    selectedGlovesNumber = GameConstants::getSelectedGloves();
    selectedBodyNumber = GameConstants::getSelectedBody();
    const auto teams = ControllerScript::getArrayOfTeams();
    arrayOfTeamLogo.assign(teams.begin(), teams.end());
    // The controller may be absent, in which case the screen opens without starting music.
    if (BackgroundMusicController* music = BackgroundMusicController::mInstance.get()) music->play();
}

void CustomizePlayerMenuListener::nextGlovesArrowClicked() {
    selectedGlovesNumber = stepped(selectedGlovesNumber, 1, totalNumberOfGlovesTexture);
    LooksMaterials::putTexture(glovesMaterial.get(), kGloves + std::to_string(selectedGlovesNumber));
}

void CustomizePlayerMenuListener::backGlovesArrowClicked() {
    selectedGlovesNumber = stepped(selectedGlovesNumber, -1, totalNumberOfGlovesTexture);
    LooksMaterials::putTexture(glovesMaterial.get(), kGloves + std::to_string(selectedGlovesNumber));
}

void CustomizePlayerMenuListener::nextBodyArrowClicked() {
    selectedBodyNumber = stepped(selectedBodyNumber, 1, totalNumberOfBodyTexture);
    LooksMaterials::putTexture(bodyMaterial.get(), kBody + std::to_string(selectedBodyNumber));
}

void CustomizePlayerMenuListener::backBodyArrowClicked() {
    selectedBodyNumber = stepped(selectedBodyNumber, -1, totalNumberOfBodyTexture);
    LooksMaterials::putTexture(bodyMaterial.get(), kBody + std::to_string(selectedBodyNumber));
}

// Wraps over the loaded country list: with 30 entries, index 0 goes up to 29, and downArrowClicked
// takes 29 back to 0.
void CustomizePlayerMenuListener::upArrowClicked() {
    const int count = static_cast<int>(arrayOfTeamLogo.size());
    indexOfTeam1 = indexOfTeam1 - 1 < 0 ? count - 1 : indexOfTeam1 - 1;
}

void CustomizePlayerMenuListener::downArrowClicked() {
    const int count = static_cast<int>(arrayOfTeamLogo.size());
    indexOfTeam1 = indexOfTeam1 + 1 >= count ? 0 : indexOfTeam1 + 1;
}

bool CustomizePlayerMenuListener::handOver(const std::string& path) {
    // Tested before anything is created or closed, so a path without a template leaves the player
    // on this screen instead of on none.
    if (!platform::Resources::has<platform::Template>(path)) return false;
    platform::instantiate(platform::Resources::loadTemplate(path));
    ScreenHandover::closeRoot(*this);
    return true;
}

void CustomizePlayerMenuListener::backButtonClicked() {
    // Both numbers are stored before the handover, so they are kept whichever screen opens, and
    // even if neither can. The other two leaving buttons do not store them.
    GameConstants::setSelectedBody(selectedBodyNumber);
    GameConstants::setSelectedGloves(selectedGlovesNumber);
    if (handOver("Menus/TeamSelectMenu")) return;
    // Without the team screen: back to the looks shop it was opened from.
    platform::Log::info("There is no \"Menus/TeamSelectMenu\": back to the looks shop");
    handOver("Menus/PostCustomizationMenu");
}

void CustomizePlayerMenuListener::customizePlayerButtonClicked() { handOver("Menus/MainMenu"); }

// The mode is a static of GameConstants, so the branch follows its value at the time of the click,
// not when the screen opened.
void CustomizePlayerMenuListener::nextButtonClicked() {
    switch (GameConstants::mode) {
    case GameConstants::GameMode::QUICK_MATCH: handOver("Menus/VersusMenu"); break;
    case GameConstants::GameMode::SUDDEN_DEATH: handOver("Menus/SuddenDeathTournament"); break;
    // The other modes start their matches from their own screens: on to the wrestler choice.
    default: handOver("Menus/PlayerCustomizationMenu"); break;
    }
}

const platform::MethodTable& CustomizePlayerMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<CustomizePlayerMenuListener>({
        {"nextGlovesArrowClicked", &CustomizePlayerMenuListener::nextGlovesArrowClicked},
        {"backGlovesArrowClicked", &CustomizePlayerMenuListener::backGlovesArrowClicked},
        {"nextBodyArrowClicked", &CustomizePlayerMenuListener::nextBodyArrowClicked},
        {"backBodyArrowClicked", &CustomizePlayerMenuListener::backBodyArrowClicked},
        {"upArrowClicked", &CustomizePlayerMenuListener::upArrowClicked},
        {"downArrowClicked", &CustomizePlayerMenuListener::downArrowClicked},
        {"backButtonClicked", &CustomizePlayerMenuListener::backButtonClicked},
        {"customizePlayerButtonClicked", &CustomizePlayerMenuListener::customizePlayerButtonClicked},
        {"nextButtonClicked", &CustomizePlayerMenuListener::nextButtonClicked},
    });
    return table;
}
