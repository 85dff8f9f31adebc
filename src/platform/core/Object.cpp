/*
 * Flips the shared life token on destruction, so handles that outlive the object read empty.
 */
#include "platform/core/Object.hpp"

namespace platform {
Object::~Object() {
    if (life_) life_->alive = false;
}
} // namespace platform
