/*
 * Keeps the daily challenge's cash count and slides its counter in and out with tweens. Start
 * publishes the component through the static instance, which collected() reads, so the count reads
 * 0 before that. enableNow adds a unit and books hideNow by name, which must match its entry in
 * the method table.
 */
#include "match/CashScript.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Tween.hpp"
#include "state/GameConstants.hpp"

platform::Ref<CashScript> CashScript::instance;

void CashScript::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&CashScript::resetStatics);
}

int CashScript::collected() {
    CashScript* cash = instance.get();
    return cash ? cash->cashValue : 0;
}

void CashScript::Start() {
    instance = this;
    gameObject()->setActive(GameConstants::mode == GameConstants::GameMode::DAILY_CHALLENGE);
}

void CashScript::enableNow() {
    if (cashBg) cashBg->setActive(true);
    // The count rises even when the background or label is unassigned, so collected() doesn't
    // depend on the widgets.
    ++cashValue;
    if (valueLabel) valueLabel->setText(std::to_string(cashValue));
    if (cashBg) {
        platform::Tween::moveTo(cashBg.get(), {{"y", kShownY}, {"islocal", true}, {"time", 0.5}, {"easetype", "easeInOutSine"}});
    }
    invoke("hideNow", 3.0f);
}

void CashScript::hideNow() {
    if (cashBg) {
        platform::Tween::moveTo(cashBg.get(), {{"y", kHiddenY}, {"islocal", true}, {"time", 1}, {"easetype", "easeInOutSine"}});
    }
}

const platform::MethodTable& CashScript::methods() const {
    static const auto table = platform::MethodTable::of<CashScript>({
        {"enableNow", &CashScript::enableNow},
        {"hideNow", &CashScript::hideNow},
    });
    return table;
}
