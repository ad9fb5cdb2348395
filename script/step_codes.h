#pragma once
// The codes that the interpreter hands to the injector. 0 means that no code has been
// set yet, and the injector then sends nothing.
#include <cstdint>

namespace MouseButton {
inline constexpr int32_t Left = 1;
inline constexpr int32_t Right = 2;
inline constexpr int32_t Middle = 3;
}  // namespace MouseButton

namespace MouseAction {
inline constexpr int32_t Click = 1;
inline constexpr int32_t DoubleClick = 2;
inline constexpr int32_t Press = 3;
inline constexpr int32_t Release = 4;
}  // namespace MouseAction

namespace KeyAction {
inline constexpr int32_t Tap = 1;  // down, then up
inline constexpr int32_t Down = 2;
inline constexpr int32_t Up = 3;
}  // namespace KeyAction
