// The seeded stream is the contract of every generated galaxy, system, market
// and mission. The pinned values below were worked out by hand from the
// generator's definition (minimal-standard steps, premultiplied round trip,
// pointer advanced before the read), not taken from this implementation.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Convert.h"
#include "base/Rndm.h"

namespace {

// The static calls share one generator, so it is reset around each test; otherwise a seed or
// pointer left by one test would carry into the next.
class RndmTest : public ::testing::Test {
protected:
    void SetUp() override { Rndm::resetInstance(); }
    void TearDown() override { Rndm::resetInstance(); }

    // Rewinds after seeding, because setting the seed already in use leaves the pointer where it
    // was. The shared generator stays on this seed at position n, and some tests go on from there.
    static std::vector<double> draws(uint32_t seed, int n) {
        Rndm::seed(seed);
        Rndm::reset();
        std::vector<double> out;
        for (int i = 0; i < n; ++i) out.push_back(Rndm::random());
        return out;
    }
};

struct PinnedStream {
    uint32_t seed;
    std::vector<uint32_t> table; // read-back values at positions 0 to 5
    std::vector<double> first;   // the first five draws after a reset (positions 1 to 5)
};

TEST_F(RndmTest, StreamMatchesHandWorkedValues) {
    const PinnedStream cases[] = {
        {1,
         {0x2aaaf3db, 0xfe82c8d8, 0x55424e99, 0x478ce2b3, 0x54181298, 0x05330033},
         {0.9941831140299734, 0.33304301494104793, 0.27949349286022857, 0.3284923192878462,
          0.02030946012127895}},
        {12345,
         {0x782f00bf, 0x4aa2185d, 0xf9ac3756, 0x5a3efc6e, 0xed7c2855, 0xfb98e76b},
         {0.2915358760607274, 0.975284060224722, 0.35252359098580677, 0.9276757440361352,
          0.9828018797521464}},
        {0x7FFFFFFE,
         {0xd5580e26, 0x01000000, 0xaabbb267, 0xb8731d4c, 0xabe8ee67, 0xfad0eed2},
         {0.003906250000909487, 0.6669265273182934, 0.7205065071397695, 0.6715229991058627,
          0.9797505631530057}},
        {2000000000,
         {0x2727f896, 0x990aa311, 0x682c40fa, 0xc2c49c07, 0xfb9014c5, 0x1d2cd309},
         {0.5978185575450335, 0.40692525971842036, 0.7608125227877884, 0.9826672538143254,
          0.11396521542080777}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        // The table and the draws are checked apart. A draw is the table value over 2^32 - 1, but
        // for a tiny offset: for seed 1, position 1 holds 0xfe82c8d8, which gives about 0.99418,
        // the first pinned draw.
        Rndm own(c.seed);
        for (uint32_t p = 0; p < c.table.size(); ++p) EXPECT_EQ(own.tableValue(p), c.table[p]) << p;
        const auto got = draws(c.seed, 5);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.first[i]) << i;
    }
}

TEST_F(RndmTest, DerivedDrawsMatchHandWorkedValues) {
    Rndm::seed(777);
    Rndm::reset();
    // One stream seen through three conversions, rewound between them. The first draw is about
    // 0.98901: integer(0, 100) cuts it to 98, Float(10, 20) makes it 19.8901 and u_integer scales
    // it to 4247761594.
    const int32_t ints[] = {98, 56, 10, 15};
    for (int32_t v : ints) EXPECT_EQ(Rndm::integer(0, 100), v);

    Rndm::reset();
    EXPECT_EQ(Rndm::Float(10, 20), 19.89009066715138);
    EXPECT_EQ(Rndm::Float(10, 20), 15.641256872481016);

    Rndm::reset();
    EXPECT_EQ(Rndm::u_integer(), 4247761594u);
    EXPECT_EQ(Rndm::u_integer(), 2422901375u);
}

TEST_F(RndmTest, SeedsThatShareAStream) {
    // The start value is held between 1 and 2^31 - 2, so 0 joins 1, and the top seed collects what
    // lies above it, negative numbers included once they are made unsigned.
    const std::vector<std::vector<uint32_t>> groups = {
        {0, 1},
        {0x7FFFFFFE, 0x7FFFFFFF, 0xFFFFFFFF, engine::toUint32(-1), engine::toUint32(-123456.0),
         engine::toUint32(-2147483648.0)},
    };
    for (const auto& group : groups) {
        const auto reference = draws(group.front(), 20);
        for (uint32_t seed : group) EXPECT_EQ(draws(seed, 20), reference) << "seed " << seed;
    }
    // ...and neighbouring seeds do not.
    EXPECT_NE(draws(2, 20), draws(1, 20));
    EXPECT_NE(draws(0x7FFFFFFD, 20), draws(0x7FFFFFFE, 20));
}

TEST_F(RndmTest, SameSeedDoesNotRewindButResetDoes) {
    const auto expected = draws(4242, 4);

    // Three draws leave the pointer at 3; repeating the seed must not move it, so the next draw is
    // the fourth, expected[3].
    draws(4242, 3);
    Rndm::seed(4242); // unchanged: the pointer stays
    EXPECT_EQ(Rndm::pointer(), 3u);
    EXPECT_EQ(Rndm::random(), expected[3]);

    Rndm::reset();
    EXPECT_EQ(Rndm::random(), expected[0]);

    Rndm::seed(4243); // a different seed rewinds
    EXPECT_EQ(Rndm::pointer(), 0u);
}

TEST_F(RndmTest, AlphaZeroPixelGivesTheSmallestResult) {
    const double smallest = 1e-15 / 4294967295.0;
    Rndm own(1);
    ASSERT_EQ(own.tableValue(999), 0u); // its alpha draw is 0 (hand-worked)
    // The pointer moves before the read, so it is set one short to land on 999.
    own.setPointer(998);
    EXPECT_EQ(own.next(), smallest);

    double minimum = 1;
    // One full round, starting at position 1 and ending at position 0 after the wrap, so each
    // entry is drawn once. A zero entry still gives a result above 0.
    own.rewind();
    for (uint32_t i = 0; i < Rndm::TABLE_SIZE; ++i) {
        const double r = own.next();
        EXPECT_GT(r, 0.0);
        EXPECT_LT(r, 1.0);
        if (r < minimum) minimum = r;
    }
    EXPECT_EQ(minimum, smallest);
}

TEST_F(RndmTest, PointerWrapsInDoublePrecision) {
    Rndm::seed(1);
    Rndm::pointer(199999);
    EXPECT_EQ(Rndm::random(), 0.16667102909802217); // position 0
    EXPECT_EQ(Rndm::pointer(), 0u);

    // Moving on gives 4294967296, which is 21474 * 200000 + 167296. In 32 bits the sum would be 0
    // and the pointer would end there instead.
    Rndm::pointer(0xFFFFFFFF); // 2^32 mod 200000, not a 32-bit wrap to 0
    Rndm::random();
    EXPECT_EQ(Rndm::pointer(), 167296u);
}

TEST_F(RndmTest, EveryDrawTakesExactlyOnePosition) {
    Rndm::seed(31337);
    Rndm::reset();
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    // integer(2, 2) has no choice to make but must still use up a draw, or whatever is generated
    // after it would shift.
    const Case cases[] = {
        {"random", [] { Rndm::random(); }},
        {"Float", [] { Rndm::Float(1, 2); }},
        {"integer(2, 2)", [] { EXPECT_EQ(Rndm::integer(2, 2), 2); }},
        {"boolean", [] { Rndm::boolean(); }},
        {"sign", [] { Rndm::sign(); }},
        {"bit", [] { Rndm::bit(); }},
        {"u_integer", [] { Rndm::u_integer(); }},
    };
    for (const auto& c : cases) {
        const uint32_t before = Rndm::pointer();
        c.draw();
        EXPECT_EQ(Rndm::pointer(), before + 1) << c.what;
    }
}

TEST_F(RndmTest, RangesWithOneBound) {
    Rndm::seed(5);
    Rndm::reset();
    bool sawZero = false, sawFour = false;
    // The upper bound is left out: integer(5) gives 0 to 4. The seed is fixed, so reaching both
    // ends does not vary from run to run.
    for (int i = 0; i < 2000; ++i) {
        const int32_t n = Rndm::integer(5);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 4);
        sawZero |= n == 0;
        sawFour |= n == 4;
        const double f = Rndm::Float(3);
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 3.0);
        // Reversed bounds are not reordered.
        const double g = Rndm::Float(10, 5);
        // A draw r becomes 10 - 5r, so 0.2 gives 9. The value 10 is allowed because the smallest
        // draws vanish in rounding.
        ASSERT_GT(g, 5.0);
        ASSERT_LE(g, 10.0);
    }
    EXPECT_TRUE(sawZero && sawFour);
}

TEST_F(RndmTest, ChanceDrawsCompareTheSameValue) {
    const auto values = draws(8, 50);
    // Each loop uses up 50 draws, so the pointer is rewound to meet the same values again. The
    // comparison is strict: a draw equal to the chance counts as a miss.
    Rndm::reset();
    for (double v : values) {
        const bool b = Rndm::boolean(0.3);
        EXPECT_EQ(b, v < 0.3);
    }
    Rndm::reset();
    for (double v : values) EXPECT_EQ(Rndm::sign(0.7), v < 0.7 ? 1 : -1);
    Rndm::reset();
    for (double v : values) EXPECT_EQ(Rndm::bit(), v < 0.5 ? 1 : 0);
}

TEST_F(RndmTest, SeparateInstancesLeaveTheSharedStreamAlone) {
    const auto expected = draws(1234, 3);
    Rndm::reset();
    EXPECT_EQ(Rndm::random(), expected[0]);
    // It has the same seed but its own pointer, so two draws here leave the shared stream at its
    // second value.
    Rndm other(1234);
    other.next();
    other.next();
    Rndm elsewhere(99);
    elsewhere.next();
    EXPECT_EQ(Rndm::random(), expected[1]);
    EXPECT_EQ(other.next(), expected[2]);
}

TEST_F(RndmTest, SharedGeneratorStartsAtSeedZero) {
    EXPECT_EQ(Rndm::seed(), 0u);
    EXPECT_EQ(Rndm::pointer(), 0u);
    EXPECT_EQ(Rndm::random(), 0.9941831140299734); // seed 0 is seed 1
}

} // namespace

TEST(RndmTable, MadeOnDemandInAnyOrderGivesTheSameValues) {
    // The table is made lazily: reading far ahead first, or drawing up to a
    // position, or switching seeds back and forth gives the same values.
    Rndm far(12345), near(12345), other(12345);
    // The far end comes first, and 4095 and 4096 lie on either side of a chunk edge.
    const uint32_t positions[] = {199999, 0, 4095, 4096, 150000, 1};
    std::vector<uint32_t> farValues;
    for (uint32_t p : positions) farValues.push_back(far.tableValue(p));
    std::vector<uint32_t> sequential;
    for (uint32_t p = 0; p < Rndm::TABLE_SIZE; ++p) sequential.push_back(near.tableValue(p));
    for (size_t i = 0; i < std::size(positions); ++i) EXPECT_EQ(farValues[i], sequential[positions[i]]);
    // Entries made for seed 777 must not survive the switch back; a leftover would show up in the
    // comparisons below.
    other.setSeed(777);
    other.tableValue(50000);
    other.setSeed(12345);
    EXPECT_EQ(other.tableValue(199999), sequential[199999]);
    EXPECT_EQ(other.tableValue(4096), sequential[4096]);
}

TEST(RndmTable, EveryChunkHoldsWhatTheWholeFillFromTheSeedGives) {
    // A plain fill, one minimal-standard step after another from the seed's
    // start (0 starts at 1, the top seeds at 2^31 - 2), compared with the table
    // at the edges of every chunk, read far ahead first.
    for (uint32_t seed : {0u, 1u, 977u, 123456789u, 0x7FFFFFFEu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        uint32_t v = seed == 0 ? 1u : seed >= 0x7FFFFFFEu ? 0x7FFFFFFEu : seed;
        std::vector<uint32_t> plain;
        for (uint32_t i = 0; i < Rndm::TABLE_SIZE; ++i) {
            uint32_t px = 0;
            for (int k = 0; k < 4; ++k) {
                v = Rndm::step(v);
                px = (px << 8) | (v & 0xFFu);   // red, green, blue, alpha
            }
            plain.push_back(px);
        }
        Rndm table(seed);
        for (uint32_t at = Rndm::TABLE_SIZE; at-- > 0;) {
            // Keeps the first and last entry of each 4096-entry chunk, and 199999 as well, since
            // the last chunk starts at 196608 and is cut short.
            if (at % 4096 != 0 && at % 4096 != 4095 && at != Rndm::TABLE_SIZE - 1) continue;
            const uint32_t rgba = plain[at];
            const uint32_t alpha = rgba & 0xFFu;
            // tableValue has alpha on top, the plain fill has it at the bottom: 0x112233FF there
            // reads back as 0xFF112233.
            const uint32_t got = table.tableValue(at);
            // The read-back keeps the alpha and, where the pixel is opaque, its colour.
            EXPECT_EQ(got >> 24, alpha) << at;
            // At partial alphas the premultiplied round trip can lose colour bits, so only the
            // alpha is compared there.
            if (alpha == 255) {
                EXPECT_EQ(got & 0xFFFFFFu, rgba >> 8) << at;
            }
            if (alpha == 0) {
                EXPECT_EQ(got, 0u) << at;
            }
        }
    }
}
