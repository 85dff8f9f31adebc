/*
 * Switches on the first panel of AdsArray when called by name, or logs a warning if there is none.
 */
#include "frontend/CrossPromotion.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

void CrossPromotion::CallCrossPromoAd() {
    // The empty test must come first, since front() on an empty vector is undefined; the second
    // test catches an unset reference.
    if (AdsArray.empty() || !AdsArray.front()) {
        platform::Log::warning("CrossPromotion on " + gameObject()->name() + " has no promotion panel to show");
        return;
    }
    AdsArray.front()->setActive(true);
}

const platform::MethodTable& CrossPromotion::methods() const {
    static const auto table = platform::MethodTable::of<CrossPromotion>({
        {"CallCrossPromoAd", &CrossPromotion::CallCrossPromoAd},
    });
    return table;
}
