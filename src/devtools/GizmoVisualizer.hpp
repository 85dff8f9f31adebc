#pragma once
#include "platform/core/Component.hpp"

// An empty scene component: a marker a test scene can place on an object.
class GizmoVisualizer : public platform::Behaviour {};
