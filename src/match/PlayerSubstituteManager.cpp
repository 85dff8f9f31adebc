/*
 * A trigger contact must pass three tests: the other object sits directly under a parent tagged
 * "SubstitutePlayer", the control panel or the tutorial flag asks for a swap, and no swap is
 * pending or running. OnTriggerEnter then schedules switchMechanism by name, which finds the
 * panel, starts its switchPlayers routine and shows the flash. Outside the tutorial the request
 * flags are cleared at that point, so another swap needs a new request.
 */
#include "match/PlayerSubstituteManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

using platform::GameObject;

platform::Ref<PlayerSubstituteManager> PlayerSubstituteManager::_instance;

void PlayerSubstituteManager::resetStatics() { _instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&PlayerSubstituteManager::resetStatics);

bool tutorial() { return GameConstants::mode == GameConstants::GameMode::TUTORIAL; }
} // namespace

// Emptying the reference lets the next zone to be enabled claim it, since OnEnable takes over only
// when there is none.
void PlayerSubstituteManager::Awake() { _instance.reset(); }

void PlayerSubstituteManager::OnEnable() {
    if (!_instance) _instance = this;
}

// Looks at the direct parent only, so an object nested deeper in a bench model does not count.
// Null gives false.
bool PlayerSubstituteManager::isPlayerBenchModel(const GameObject* g) {
    const GameObject* parent = g ? g->parentObject() : nullptr;
    return parent && parent->compareTag("SubstitutePlayer");
}

void PlayerSubstituteManager::OnTriggerEnter(platform::Collider& other) {
    GameObject* g = other.gameObject();
    if (!isPlayerBenchModel(g)) return;
    // Stored before the request is tested, so it names the latest bench contact even when no swap
    // follows.
    triggeredWith = g;
    ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    const bool asked = panel && panel->isSubstitutionTriggered;
    if (!asked && !GameConstants::inTutotialSubstitute) return;
    // One swap per request: a second contact before the swap starts, or while it runs, would
    // swap the bench a second time.
    if (isInvoking("switchMechanism") || (panel && panel->swapUnderWay())) return;
    // The name is resolved through methods(), and isInvoking above uses the same string, so a
    // rename must change all of them.
    invoke("switchMechanism", 0.3f);
    if (GameConstants::inTutotialSubstitute) {
        // Spent as soon as the swap is scheduled, so the tutorial step lets one contact through,
        // not each later one.
        GameConstants::inTutotialSubstitute = false;
        triggeredWithSubstitute = true;
    }
}

void PlayerSubstituteManager::OnTriggerExit(platform::Collider& other) {
    // Clears this zone's own flag only; the panel's request, which OnTriggerEnter reads, stays up.
    if (isPlayerBenchModel(other.gameObject())) isSubstitutionTriggered = false;
}

void PlayerSubstituteManager::OnCollisionEnter(const platform::Collision& collision) {
    if (isPlayerBenchModel(collision.gameObject())) isSubstitutionTriggered = false;
}

void PlayerSubstituteManager::switchMechanism() {
    ActionSwipeListener* panel = nullptr;
    // The tutorial's panel is looked up on the object tagged "TutorialManager" instead of through
    // the shared instance.
    if (tutorial()) {
        GameObject* manager = GameObject::findWithTag("TutorialManager");
        panel = manager ? manager->getComponent<ActionSwipeListener>() : nullptr;
    } else {
        panel = ActionSwipeListener::instance.get();
    }
    if (!panel) {
        platform::Log::warning("PlayerSubstituteManager: no control panel to run the tag");
        return;
    }
    // The swap runs here, on the fighter, which is never hidden; should this object be
    // inactive the panel runs it, so that the tag always completes.
    if (gameObject()->activeInHierarchy()) {
        startRoutine(panel->switchPlayers());
    } else {
        panel->startRoutine(panel->switchPlayers());
    }
    // Follows the start of the routine, not its end, so the flash belongs to the beginning of the
    // tag.
    playerEffects();
    if (tutorial()) return;
    if (PlayerSubstituteManager* zone = _instance.get()) zone->isSubstitutionTriggered = false;
    if (ActionSwipeListener* own = ActionSwipeListener::instance.get()) own->isSubstitutionTriggered = false;
}

void PlayerSubstituteManager::playerEffects() {
    auto effect = platform::Resources::load<platform::Template>("Effects/HitEffect8");
    // Without the effect the swap goes on, just with no flash.
    if (!effect) return;
    GameObject* flash = platform::instantiate(effect);
    // The offset is in world axes: a fighter at (2, 0, 1) gets the flash at (2.5, 0.5, 1.5).
    flash->transform()->setPosition(transform()->position() + platform::Vector3(0.5f, 0.5f, 0.5f));
}

const platform::MethodTable& PlayerSubstituteManager::methods() const {
    static const auto table = platform::MethodTable::of<PlayerSubstituteManager>({
        {"switchMechanism", &PlayerSubstituteManager::switchMechanism},
        {"playerEffects", &PlayerSubstituteManager::playerEffects},
    });
    return table;
}
