#pragma once

namespace platform {

// The phone's screen size in pixels (1280 × 720 unless the host or a test sets another).
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height); // sizes below 1 are taken as 1
};

} // namespace platform
