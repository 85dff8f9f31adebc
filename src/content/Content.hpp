#pragma once

namespace content {

// Registers every scene, template and resource of the game with the platform. Safe to call
// more than once.
void registerAll();

// The name of the start-up scene (build index 0).
inline constexpr const char* kBootScene = "Boot";

} // namespace content
