/*
 * Checks that a Bitmap owns its pixels, that out-of-range sizes leave it empty, and that pictures
 * survive a trip through a file. Pixels go in as 32-bit values with alpha in the top byte and red
 * next, are written to the test's temporary directory, and come back through loadPng or, from
 * memory, decodePng. A failed decode yields an empty Bitmap and one logged error, which the test
 * catches by replacing the shared log sink until Log::reset.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/textures/Bitmap.h"

using namespace engine;

TEST(Bitmap, CopiesAreIndependentAndMovesLeaveTheSourceEmpty) {
    Bitmap a(3, 2, 0x80112233);
    Bitmap copy = a;
    copy.setPixel32(1, 1, 0xFF000000);
    EXPECT_EQ(a.getPixel32(1, 1), 0x80112233u);
    EXPECT_EQ(copy.getPixel32(1, 1), 0xFF000000u);
    Bitmap moved = std::move(copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.data(), nullptr);
    EXPECT_EQ(moved.getPixel32(1, 1), 0xFF000000u);
    a = moved;
    EXPECT_EQ(a.getPixel32(1, 1), 0xFF000000u);
    EXPECT_NE(a.data(), moved.data());
}

TEST(Bitmap, NewPicturesAreTransparentOrFilledAndDegenerateOnesHoldNoPixels) {
    struct Case {
        int w, h;
        uint32_t fill;
        bool empty;
        uint32_t corner;
    };
    // The last column is the value read at (w - 1, h - 1). For the empty cases that position is
    // outside the picture, such as (-1, 2) for 0 x 3, and must read 0 even though the fill is
    // 0xFFFFFFFF.
    const Case cases[] = {{4, 4, 0, false, 0u}, {2, 5, 0xFF0000FF, false, 0xFF0000FF}, {0, 3, 0xFFFFFFFF, true, 0u},
                          {-2, 3, 0, true, 0u}, {5, 0, 0, true, 0u}};
    for (const Case& c : cases) {
        Bitmap b(c.w, c.h, c.fill);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(b.empty(), c.empty);
        EXPECT_EQ(b.data() == nullptr, c.empty);
        EXPECT_EQ(b.getPixel32(c.w - 1, c.h - 1), c.corner);
    }
}

TEST(Bitmap, AWrittenPictureDecodesToTheSamePixels) {
    Bitmap b(5, 3);
    // Alpha is 40 * x + y, at most 162, and the largest colour is 0x50A0F0, so no byte carries
    // into the next. Pixel (0, 0) has alpha 0 but colour 0x102030, which catches a writer that
    // drops the colour of transparent pixels.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.setPixel32(x, y, 0x01000000u * uint32_t(40 * x + y) + 0x00102030u * uint32_t(x + 1));
    const std::string png = ::testing::TempDir() + "/bitmap_round_trip.png";
    ASSERT_TRUE(b.savePng(png));
    Bitmap back = Bitmap::loadPng(png);
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back.getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
}

TEST(Bitmap, BrokenPicturesGiveNothingAndOtherKindsStillDecode) {
    Bitmap b(16, 8, 0xFF3366CC);
    const std::string png = ::testing::TempDir() + "/bitmap_broken.png";
    ASSERT_TRUE(b.savePng(png));
    std::ifstream in(png, std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 60u);
    std::vector<uint8_t> flipped = good;
    flipped[good.size() - 20] ^= 0x55;   // inside the pixel data: its check sum no longer matches
    // The signature and header chunk take 33 bytes, so 40 keeps the size readable but ends before
    // any pixel data.
    std::vector<uint8_t> cut(good.begin(), good.begin() + 40);
    std::vector<uint8_t> header(good.begin(), good.begin() + 8);
    struct Case {
        const char* what;
        const std::vector<uint8_t>* bytes;
    };
    for (const Case& c : {Case{"flipped", &flipped}, Case{"cut", &cut}, Case{"signature only", &header}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        Log::setSink([&](LogLevel level, std::string_view msg) {
            if (level == LogLevel::Error) errors.emplace_back(msg);
        });
        EXPECT_TRUE(Bitmap::decodePng(c.bytes->data(), c.bytes->size(), "test").empty());
        // The sink refers to this pass's errors, so it has to go before they do. An ASSERT placed
        // above this line could return early and leave it installed.
        Log::reset();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'test'"), std::string::npos) << errors[0];
    }
    // A JPEG (texture mods may bring one) decodes too.
    const std::string jpg = ::testing::TempDir() + "/bitmap_kind.jpg";
    ASSERT_TRUE(stbi_write_jpg(jpg.c_str(), b.width(), b.height(), 4, b.data(), 95));
    Bitmap photo = Bitmap::loadPng(jpg);
    ASSERT_EQ(photo.width(), 16);
    ASSERT_EQ(photo.height(), 8);
    // JPEG is lossy, so red may lie from 45 to 57 around 51; it stores no alpha, hence the exact
    // 0xFF below.
    EXPECT_NEAR(int((photo.getPixel32(4, 4) >> 16) & 0xFF), 0x33, 6);
    EXPECT_EQ(photo.getPixel32(4, 4) >> 24, 0xFFu);
}
