/*
 * Polls the static states of AiScript and playerCombat each frame and schedules its own hint
 * methods by the names listed in methods(). enableMarker limits the first hint to one showing, and
 * the marks being visible is what allows the second.
 */
#include "match/MarkerManager.hpp"

#include "platform/core/GameObject.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"

void MarkerManager::Start() {
    if (markers) markers->setActive(false);
}

void MarkerManager::Update() {
    if (!enableMarker && AiScript::currentState == AiScript::EnemyState::death) {
        enableMarker = true;
        invoke("message1", 2.0f);
    }
    // afterDeath can last many frames; hiding the marks makes this test fail on the next one, so
    // message3 is scheduled once.
    if (playerCombat::currentState == playerCombat::myPlayerState::afterDeath && markers && markers->activeInHierarchy()) {
        markers->setActive(false);
        if (messages) messages->setText("Great.");
        invoke("message3", 2.0f);
    }
}

void MarkerManager::message1() {
    if (markers) markers->setActive(true);
    if (messages) messages->setText("Pick ladder and put it here to get money briefcase.");
}

void MarkerManager::message3() {
    if (messages) messages->setText("");
}

const platform::MethodTable& MarkerManager::methods() const {
    static const auto table = platform::MethodTable::of<MarkerManager>({
        {"message1", &MarkerManager::message1},
        {"message3", &MarkerManager::message3},
    });
    return table;
}
