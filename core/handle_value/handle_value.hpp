#pragma once
// Windows only. The shared platform classes keep an int for their OS handle. Windows keeps
// kernel handles within 32 bits so that 32- and 64-bit processes can share them: truncating a
// HANDLE to int and sign-extending it back is lossless (INVALID_HANDLE_VALUE stays -1).
#include <windows.h>

#include <cstdint>

namespace handle_value {

inline int handle_to_int(HANDLE handle) { return static_cast<int>(reinterpret_cast<std::intptr_t>(handle)); }
inline HANDLE int_to_handle(int value) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(value)); }

}  // namespace handle_value
