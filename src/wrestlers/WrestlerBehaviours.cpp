/*
 * Ties each state behaviour class to its name string. A new behaviour needs an include and a line
 * here, and its string has to match the controller's exactly.
 */
#include "wrestlers/WrestlerBehaviours.hpp"

#include "wrestlers/AttackSMB.hpp"
#include "wrestlers/GetUpSMB.hpp"
#include "wrestlers/IdleSMB.hpp"
#include "wrestlers/ImpactSMB.hpp"
#include "wrestlers/TauntSMB.hpp"

void registerWrestlerBehaviours() {
    platform::StateMachineBehaviour::registerType<AttackSMB>("AttackSMB");
    platform::StateMachineBehaviour::registerType<ImpactSMB>("ImpactSMB");
    platform::StateMachineBehaviour::registerType<IdleSMB>("IdleSMB");
    platform::StateMachineBehaviour::registerType<GetUpSMB>("GetUpSMB");
    platform::StateMachineBehaviour::registerType<TauntSMB>("TauntSMB");
}
