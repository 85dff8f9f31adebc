/*
 * Moves the intro forward by taps first and by timers after. Awake sets check to 1; one tap
 * through hidemanager changes the speech, the next reveals the build button. That button starts
 * two separate chains, the faces through changePlayer and the bar through loadingProgress, which
 * ends in onSuccessfulTeamBuild and brings the manager back. The bar's value is the shared state:
 * once it is full, hidemanager opens the line-up instead of giving advice.
 */
#include "frontend/BuildTeamScript.hpp"

#include <cmath>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;

namespace {
void setActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}
} // namespace

// Without a bar the build never counts as full, so hidemanager stays with the advice.
bool BuildTeamScript::barIsFull() const { return buildProgressBar && buildProgressBar->value() >= 1.0f; }

void BuildTeamScript::Awake() {
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->play();
    setActive(buildButton, false);
    if (GameObject* bar = GameObject::findWithTag("Header")) {
        // The root is remembered before it is hidden, since hidemanager needs it to show the
        // header again.
        header = bar->transform()->root()->gameObject();
        header->setActive(false);
    }
    if (buildProgressBar) buildProgressBar->gameObject()->setActive(false);
    if (platform::Label* label = status.get()) label->setText("hiring team manager");
    check = 1;
    if (platform::Label* label = advice.get()) {
        label->setText("Hi, Welcome to Vellmoor Competition. I am your new team Manager and hope a good time with our team.");
    }
}

void BuildTeamScript::hidemanager() {
    ScreenHandover::playClick();
    if (barIsFull()) {
        ManagerConstants::managerAdvice = "You can change players to build stronger team";
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the intro's line-up")) {
            platform::instantiate(prefabs->PlayerLineUpMenu);
        }
        setActive(header, true);
        ScreenHandover::closeRoot(*this);
        return;
    }
    managerAdvices();
}

void BuildTeamScript::managerAdvices() {
    if (check == 1) {
        if (platform::Label* label = advice.get()) label->setText("Lets build our team");
        check = 2;
    } else if (check > 1) {
        setActive(bg, false);
        setActive(buildButton, true);
    }
}

void BuildTeamScript::buildTeamButtonCLicked() {
    invoke("changePlayer", 0.01f);
    if (buildProgressBar) buildProgressBar->gameObject()->setActive(true);
    setActive(buildButton, false);
    setActive(TeamManager, false);
    startRoutine(loadingProgress());
    ScreenHandover::playClick();
}

platform::Routine BuildTeamScript::loadingProgress() {
    while (true) {
        // Steps of at most 0.04 every 0.2 s make the bar take about five seconds at the very
        // least.
        const float increment = platform::Random::range(0.001f, 0.04f);
        co_await platform::waitSeconds(0.2f);
        // Tested after the wait, because the bar may have gone in the meantime; a bar that has
        // just filled also stays in view for one more wait.
        if (!buildProgressBar || barIsFull()) break;
        const float before = buildProgressBar->value();
        if (platform::Label* label = status.get()) {
            // The stage follows the value before the step: a bar going from 0.39 to 0.42 still
            // says hiring.
            if (before < 0.4f) {
                label->setText("hiring team manager");
            } else if (before <= 0.75f) {
                label->setText("building a team");
            } else {
                label->setText("finalizing team");
            }
        }
        buildProgressBar->setValue(before + increment);
    }
    onSuccessfulTeamBuild();
}

void BuildTeamScript::onSuccessfulTeamBuild() {
    if (platform::Label* label = advice.get()) {
        label->setText("Congratulations, team builded successfully. lets choose a line-up and play tutorial");
    }
    setActive(TeamManager, true);
    setActive(bg, true);
    if (buildProgressBar) buildProgressBar->gameObject()->setActive(false);
}

void BuildTeamScript::changePlayer() {
    if (platform::Sprite* face = player.get()) {
        face->setSpriteName("w_" + std::to_string(static_cast<long long>(std::trunc(i))));
    }
    i += 1.0f;
    // After the last face the faces start again from the first.
    const PrefabsContainer* prefabs = PrefabsContainer::instance.get();
    // With five avatars i goes from 5 to 6, exceeds the size and becomes 1; without a loaded list
    // it keeps rising.
    if (prefabs && !prefabs->playerAvatars.empty() && i > static_cast<float>(prefabs->playerAvatars.size())) i = 1.0f;
    // Each call books the next, so the one invoke from the build button keeps the faces turning.
    invoke("changePlayer", 2.0f);
}

const platform::MethodTable& BuildTeamScript::methods() const {
    // invoke names changePlayer as text, so that string must match the calls above.
    static const auto table = platform::MethodTable::of<BuildTeamScript>({
        {"buildTeamButtonCLicked", &BuildTeamScript::buildTeamButtonCLicked},
        {"hidemanager", &BuildTeamScript::hidemanager},
        {"managerAdvices", &BuildTeamScript::managerAdvices},
        {"onSuccessfulTeamBuild", &BuildTeamScript::onSuccessfulTeamBuild},
        {"changePlayer", &BuildTeamScript::changePlayer},
    });
    return table;
}
