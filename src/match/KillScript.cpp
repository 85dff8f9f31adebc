/*
 * Hands the delay to platform::destroy once, in Awake, so deadTime has to be set before then.
 */
#include "match/KillScript.hpp"

#include "platform/core/GameObject.hpp"

void KillScript::Awake() { platform::destroy(gameObject(), deadTime); }
