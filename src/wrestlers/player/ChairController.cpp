#include "wrestlers/player/ChairController.hpp"

#include "platform/core/Statics.hpp"

platform::Ref<ChairController> ChairController::_instance;

void ChairController::resetStatics() { _instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&ChairController::resetStatics);
}

void ChairController::Awake() {
    if (!_instance) _instance = this;
}
