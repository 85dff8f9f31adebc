#include "platform/core/Log.hpp"
int main() {
    platform::Log::info("wrestling");
    return 0;
}
