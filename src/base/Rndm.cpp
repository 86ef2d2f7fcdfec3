#include "base/Rndm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Convert.h"

std::unique_ptr<Rndm> Rndm::_instance;

namespace {

// The premultiplied round trip of one colour channel for every alpha from 1 to
// 254: stored = round(c * a / 255), read = ((65280 div a) * stored + 127) div 256.
// Alpha 0 and 255 never use it.
struct ChannelRoundTrip {
    std::array<std::array<uint8_t, 256>, 256> table{};
    ChannelRoundTrip() {
        for (uint32_t a = 1; a < 255; ++a) {
            const uint32_t k = 65280u / a;
            for (uint32_t c = 0; c < 256; ++c) {
                const uint32_t stored = (c * a + 127u) / 255u; // never exactly half-way
                table[a][c] = static_cast<uint8_t>((k * stored + 127u) / 256u);
            }
        }
    }
};

const ChannelRoundTrip& roundTrip() {
    static const ChannelRoundTrip rt;
    return rt;
}

} // namespace

Rndm::Rndm(uint32_t seed) : _seed(seed), bmpd(TABLE_SIZE, 0u) {}

void Rndm::setSeed(uint32_t value) {
    if (value != _seed) {
        seedInvalid = true;
        _pointer = 0;
    }
    _seed = value;
}

uint32_t Rndm::step(uint32_t v) {
    // Same value as Schrage's method: the product fits in 64 bits and is folded
    // modulo 2^31 - 1 twice.
    const uint64_t p = static_cast<uint64_t>(v) * 16807u;
    uint64_t r = (p & 0x7FFFFFFFu) + (p >> 31);
    if (r >= 0x7FFFFFFFu) r -= 0x7FFFFFFFu;
    return static_cast<uint32_t>(r);
}

namespace {

constexpr uint64_t kModulus = 0x7FFFFFFFu;

// a^n mod (2^31 - 1): the multiplier that takes the generator n steps on at once.
uint64_t stepsMultiplier(uint64_t n) {
    uint64_t result = 1, base = 16807;
    while (n) {
        if (n & 1) result = result * base % kModulus;
        base = base * base % kModulus;
        n >>= 1;
    }
    return result;
}

} // namespace

void Rndm::fillTo(uint32_t position) {
    if (seedInvalid) {
        if (_seed == 0) base_ = 1;
        else if (_seed >= 0x7FFFFFFEu) base_ = 0x7FFFFFFEu;
        else base_ = _seed;
        chunksMade_ = 0;
        seedInvalid = false;
    }
    // Most seeds are used for a few hundred draws from one place (a body's
    // stream starts where its seed points): the table is made a chunk at a
    // time, each from the state the whole fill would have reached there.
    const uint32_t chunk = position / kChunk;
    if (chunksMade_ & (uint64_t{1} << chunk)) return;
    const uint32_t first = chunk * kChunk;
    const uint32_t target = std::min<uint32_t>(TABLE_SIZE, first + kChunk);
    const auto& rt = roundTrip().table;
    // Four steps an entry.
    uint32_t v = first == 0 ? base_ : static_cast<uint32_t>(stepsMultiplier(uint64_t{4} * first) * base_ % kModulus);
    for (uint32_t i = first; i < target; ++i) {
        v = step(v);
        const uint32_t red = v & 0xFFu;
        v = step(v);
        const uint32_t green = v & 0xFFu;
        v = step(v);
        const uint32_t blue = v & 0xFFu;
        v = step(v);
        const uint32_t alpha = v & 0xFFu;
        uint32_t out;
        if (alpha == 0) {
            out = 0;
        } else if (alpha == 255) {
            out = 0xFF000000u | (red << 16) | (green << 8) | blue;
        } else {
            const auto& row = rt[alpha];
            out = (alpha << 24) | (static_cast<uint32_t>(row[red]) << 16) |
                  (static_cast<uint32_t>(row[green]) << 8) | row[blue];
        }
        bmpd[i] = out;
    }
    chunksMade_ |= uint64_t{1} << chunk;
}

uint32_t Rndm::tableValue(uint32_t position) {
    position %= TABLE_SIZE;
    fillTo(position);
    return bmpd[position];
}

double Rndm::next() {
    // (pointer + 1) mod 200,000 without a 32-bit wrap: a pointer set to
    // 0xFFFFFFFF goes on to 2^32 mod 200,000, as the double-precision sum does.
    _pointer = static_cast<uint32_t>((static_cast<uint64_t>(_pointer) + 1u) % TABLE_SIZE);
    fillTo(_pointer);
    // Row-major: y = pointer / 1000, x = pointer mod 1000.
    return toUnit(bmpd[_pointer]);
}

double Rndm::nextFloat(double min, double max) {
    if (std::isnan(max)) {
        max = min;
        min = 0;
    }
    const double r = next();
    return min + (max - min) * r;
}

int32_t Rndm::nextInteger(double min, double max) {
    const double v = std::floor(nextFloat(min, max));
    // In range the conversion is exact; anything else wraps as the runtime does.
    if (v >= -2147483648.0 && v <= 2147483647.0) return static_cast<int32_t>(v);
    return engine::toInt32(v);
}

bool Rndm::nextBoolean(double chance) { return next() < chance; }
int32_t Rndm::nextSign(double chance) { return next() < chance ? 1 : -1; }
int32_t Rndm::nextBit(double chance) { return next() < chance ? 1 : 0; }

Rndm& Rndm::instance() {
    if (!_instance) _instance = std::make_unique<Rndm>(0);
    return *_instance;
}

uint32_t Rndm::u_integer() {
    const int32_t n = integer(-2147483647.0, 2147483646.0);
    return engine::toUint32(n + 2147483647.5);
}

void Rndm::resetInstance() { _instance.reset(); }
