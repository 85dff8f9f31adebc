/*
 * Passes the configured package id to StoreLinks on a click, along with a text naming this button
 * as the caller.
 */
#include "frontend/OpenUrlOnButtonClick.hpp"

#include "screens/StoreLinks.hpp"

void OpenUrlOnButtonClick::OnClick() { StoreLinks::openStorePage(androidURL, "The store-page button"); }

const platform::MethodTable& OpenUrlOnButtonClick::methods() const {
    static const auto table = platform::MethodTable::of<OpenUrlOnButtonClick>({
        {"OnClick", &OpenUrlOnButtonClick::OnClick},
    });
    return table;
}
