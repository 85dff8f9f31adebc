#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The keys of the keyboard and the mouse buttons. On the phone the Back button arrives as
// Escape.
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Mouse0, Mouse1, Mouse2,
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key's input name, as key lookups by name take it: "a", "1", "space", "escape",
// "left ctrl", "up", "mouse 0", ...
std::string_view keyName(KeyCode key);
// The key's code name: "A", "Alpha1", "Space", "Escape", "LeftControl", "UpArrow", ...
std::string_view keyCodeName(KeyCode key);
// Either name, in any letter case; empty for a name that is no key.
std::optional<KeyCode> parseKey(std::string_view name);

inline bool isMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2; }

} // namespace platform
