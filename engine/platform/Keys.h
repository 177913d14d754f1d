#pragma once
// Key codes as they arrive in Input::keysPressed (the values of SDL's key codes; letters and digits
// are their lower-case characters).
namespace engine::Key {

inline constexpr int Return = '\r';
inline constexpr int Escape = 27;
inline constexpr int Space = ' ';
inline constexpr int A = 'a';
inline constexpr int D = 'd';
inline constexpr int S = 's';
inline constexpr int W = 'w';
inline constexpr int F3 = 0x4000003C;   // the stats overlay
inline constexpr int F11 = 0x40000044;
inline constexpr int Right = 0x4000004F;
inline constexpr int Left = 0x40000050;
inline constexpr int Down = 0x40000051;
inline constexpr int Up = 0x40000052;
inline constexpr int Back = 0x4000010E;  // the phone's back button

}  // namespace engine::Key
