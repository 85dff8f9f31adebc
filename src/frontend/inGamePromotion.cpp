/*
 * Passes the button's link on to StoreLinks, and lists crossPromotion in methods() so that a click
 * can find it by name.
 */
#include "frontend/inGamePromotion.hpp"

#include "screens/StoreLinks.hpp"

void inGamePromotion::crossPromotion(const std::string& link) { StoreLinks::open(link, "The promotion button"); }

const platform::MethodTable& inGamePromotion::methods() const {
    static const auto table = platform::MethodTable::of<inGamePromotion>({
        {"crossPromotion", &inGamePromotion::crossPromotion},
    });
    return table;
}
