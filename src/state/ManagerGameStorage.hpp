#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

// A storage component of the squad manager's scene. It keeps no data of the game: its
// fields are set in the scene and nothing reads them.
class ManagerGameStorage : public platform::Behaviour {
public:
    platform::Ref<ManagerGameStorage> storage;
    float health = 0.0f;
    float experience = 0.0f;
};
