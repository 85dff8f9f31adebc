#pragma once

// Connects the calls that the human side and the match make into the computer opponent
// (OpponentHooks) to the opponent's components: AiScript, AiAnimation, AiMovement,
// AiWeaponController.
// Each call reaches the live component through its static handle and does nothing while
// there is none. Called by the opponent's components when they wake; calling it again
// changes nothing.
void connectOpponentHooks();
