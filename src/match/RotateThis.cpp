#include "match/RotateThis.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

void RotateThis::Update() { transform()->rotate(rotateTo * (speed * platform::Time::deltaTime()), platform::Space::Self); }
