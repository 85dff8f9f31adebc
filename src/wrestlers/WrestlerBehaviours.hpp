#pragma once

// Registers the wrestlers' state behaviours under the names the animator controllers use
// ("AttackSMB", "ImpactSMB", "IdleSMB", "GetUpSMB", "TauntSMB"). Safe to call more than once;
// call it before loading a wrestler's controller.
void registerWrestlerBehaviours();
