/*
 * Keeps one screen size in two file-level ints, which setSize changes and a registered reset puts
 * back to the defaults.
 */
#include "platform/core/Screen.hpp"

#include "platform/core/Statics.hpp"

namespace platform {

namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
int screenWidth = kDefaultWidth;
int screenHeight = kDefaultHeight;

void resetScreen() {
    screenWidth = kDefaultWidth;
    screenHeight = kDefaultHeight;
}
// Nothing reads the value; its initialiser exists to make the registration call.
const bool registered = Statics::add(&resetScreen);
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::setSize(int width, int height) {
    // setSize(0, -5) gives 1 × 1, so dividing by a size never divides by zero.
    screenWidth = width < 1 ? 1 : width;
    screenHeight = height < 1 ? 1 : height;
}

} // namespace platform
