#include "wrestlers/opponent/AiScript.hpp"

#include "platform/core/Statics.hpp"

AiScript::EnemyState AiScript::currentState = AiScript::EnemyState::idle;
AiScript::enemyState AiScript::enemyCurrentState = AiScript::enemyState::offensive;

void AiScript::resetStatics() {
    currentState = EnemyState::idle;
    enemyCurrentState = enemyState::offensive;
}

namespace {
const bool registered = platform::Statics::add(&AiScript::resetStatics);
}
