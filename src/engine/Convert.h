#pragma once
// The runtime's conversions of numbers to 32-bit integers. Never static_cast a
// double that may be out of range: that is undefined behaviour in C++.
#include <cmath>
#include <cstdint>

namespace engine {

// Truncate toward zero, wrap modulo 2^32; NaN and infinities give 0.
inline uint32_t toUint32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

inline int32_t toInt32(double v) {
    return static_cast<int32_t>(toUint32(v));
}

// 32-bit arithmetic that wraps as the runtime's int does.
inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Shifts take only the low five bits of the count, as the runtime does.
inline int32_t shl(int32_t a, int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) << (n & 31));
}
inline int32_t sar(int32_t a, int32_t n) { return a >> (n & 31); }
inline uint32_t shr(uint32_t a, int32_t n) { return a >> (n & 31); }

} // namespace engine
