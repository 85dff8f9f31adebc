#include "wrestlers/opponent/AiScript.hpp"

#include "platform/core/Statics.hpp"

AiScript::EnemyState AiScript::currentState = AiScript::EnemyState::idle;

void AiScript::resetStatics() { currentState = EnemyState::idle; }

namespace {
const bool registered = platform::Statics::add(&AiScript::resetStatics);
}
