#pragma once
// The game's reproducible random source. Everything generated (galaxy, systems,
// markets, missions, names) is rebuilt by seeding the shared generator with a
// key and drawing again, so the stream for a seed is bit-exact everywhere.
//
// The stream: a 1000 x 200 table of 32-bit ARGB values filled from the seed by
// the minimal-standard generator, stored premultiplied and read back
// un-premultiplied; each draw advances the pointer and reads one value.
//
// The static functions act on the one shared instance and keep the names the
// game calls everywhere (Rndm::integer, Rndm::Float, Rndm::seed(...)). A C++
// class cannot hold a static and a member function of the same name and
// arguments, so the same operations on a separate instance are spelled
// getSeed/setSeed, getPointer/setPointer, rewind, next, nextFloat,
// nextInteger, nextBoolean, nextSign and nextBit.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class Rndm {
public:
    static constexpr uint32_t TABLE_WIDTH = 1000;
    static constexpr uint32_t TABLE_HEIGHT = 200;
    static constexpr uint32_t TABLE_SIZE = TABLE_WIDTH * TABLE_HEIGHT;

    explicit Rndm(uint32_t seed = 0);

    // --- one instance ---
    uint32_t getSeed() const { return _seed; }
    // A different seed invalidates the table and rewinds; the same seed changes nothing.
    void setSeed(uint32_t value);
    uint32_t getPointer() const { return _pointer; }
    void setPointer(uint32_t value) { _pointer = value; }
    void rewind() { _pointer = 0; }
    // A value strictly between 0 and 1.
    double next();
    double nextFloat(double min, double max = std::numeric_limits<double>::quiet_NaN());
    int32_t nextInteger(double min, double max = std::numeric_limits<double>::quiet_NaN());
    bool nextBoolean(double chance = 0.5);
    int32_t nextSign(double chance = 0.5);
    int32_t nextBit(double chance = 0.5);

    // The read-back table value at a position (0 to 199,999); fills the table when needed.
    uint32_t tableValue(uint32_t position);

    // --- the shared generator ---
    static Rndm& instance();
    static uint32_t seed() { return instance().getSeed(); }
    static void seed(uint32_t value) { instance().setSeed(value); }
    static uint32_t pointer() { return instance().getPointer(); }
    static void pointer(uint32_t value) { instance().setPointer(value); }
    static void reset() { instance().rewind(); }
    static double random() { return instance().next(); }
    static double Float(double min, double max = std::numeric_limits<double>::quiet_NaN()) {
        return instance().nextFloat(min, max);
    }
    static int32_t integer(double min, double max = std::numeric_limits<double>::quiet_NaN()) {
        return instance().nextInteger(min, max);
    }
    static bool boolean(double chance = 0.5) { return instance().nextBoolean(chance); }
    static int32_t sign(double chance = 0.5) { return instance().nextSign(chance); }
    static int32_t bit(double chance = 0.5) { return instance().nextBit(chance); }
    // 0 to 4,294,967,292 from one draw.
    static uint32_t u_integer();

    // Drops the shared generator; the next use makes a fresh one with seed 0 (tests).
    static void resetInstance();

    // One step of the minimal-standard generator (v * 16807 mod 2^31-1), v in 1 to 2^31-2.
    static uint32_t step(uint32_t v);
    // Maps a read-back table value to a draw.
    static double toUnit(uint32_t v) { return (v * 0.999999999999998 + 1e-15) / 4294967295.0; }

private:
    // Makes the table's entry at `position` (the table is made lazily, in
    // chunks: a draw reads the same value as from a whole fill).
    void fillTo(uint32_t position);

    uint32_t _seed;
    uint32_t _pointer = 0;
    std::vector<uint32_t> bmpd; // read-back (un-premultiplied) values, row by row
    bool seedInvalid = true;
    // The table is made in chunks of entries, in any order.
    static constexpr uint32_t kChunk = 4096;
    static_assert((TABLE_SIZE + kChunk - 1) / kChunk <= 64, "one bit a chunk");
    uint64_t chunksMade_ = 0;  // the chunks of the table made for the current seed
    uint32_t base_ = 1;        // the generator state the seed starts from

    static std::unique_ptr<Rndm> _instance;
};
