/*
 * Checks that reading a picture row by row gives the same bytes as decoding it whole with
 * Bitmap::loadPng. Test pictures are written to the temporary directory, opened by PngRows, and
 * pulled from top to bottom with next, which fills a caller's buffer and returns false when no row
 * is left. Missing or damaged files must end the same way, with errors sent to the log.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/PngRows.h"

using namespace engine;

namespace {

// A picture of `channels` bytes a pixel (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA) with every byte varying.
std::string writePicture(const std::string& name, int w, int h, int channels) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
    // i * 37 alone would repeat after 256 bytes; adding i / 7 shifts the pattern, so misplaced
    // rows or bytes show up. For i = 7 the sum is 260, stored as 4.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37 + i / 7);
    const std::string path = ::testing::TempDir() + "/" + name;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, channels, px.data(), w * channels));
    return path;
}

} // namespace

TEST(PngRows, RowsAreThoseOfTheWholePicture) {
    // Every kind the row reader takes itself; the JPEG is read whole and handed out by rows.
    struct Case {
        const char* name;
        int channels;
    };
    for (const Case& c : {Case{"rows_grey.png", 1}, Case{"rows_grey_alpha.png", 2}, Case{"rows_rgb.png", 3},
                          Case{"rows_rgba.png", 4}}) {
        const std::string path = writePicture(c.name, 37, 23, c.channels);
        const Bitmap whole = Bitmap::loadPng(path);
        ASSERT_FALSE(whole.empty()) << c.name;
        PngRows rows(path);
        ASSERT_TRUE(rows.ok()) << c.name;
        EXPECT_EQ(rows.width(), 37);
        EXPECT_EQ(rows.height(), 23);
        // Rows come out as four bytes a pixel whatever the file holds, so even the grey picture
        // needs 148 bytes here.
        std::vector<uint8_t> row(37 * 4);
        for (int y = 0; y < 23; ++y) {
            ASSERT_TRUE(rows.next(row.data())) << c.name << " row " << y;
            ASSERT_EQ(std::memcmp(row.data(), whole.data() + static_cast<size_t>(y) * 37 * 4, row.size()), 0)
                << c.name << " row " << y;
        }
        EXPECT_FALSE(rows.next(row.data())) << c.name;
    }
    std::vector<uint8_t> photo(5 * 4 * 3, 0x80);
    const std::string jpg = ::testing::TempDir() + "/rows_photo.jpg";
    ASSERT_TRUE(stbi_write_jpg(jpg.c_str(), 5, 4, 3, photo.data(), 90));
    // The comparison is with the decoded JPEG, not with the bytes written, so lossy compression
    // does not matter and the rows must match exactly.
    const Bitmap whole = Bitmap::loadPng(jpg);
    PngRows rows(jpg);
    ASSERT_TRUE(rows.ok());
    std::vector<uint8_t> row(5 * 4);
    for (int y = 0; y < 4; ++y) {
        ASSERT_TRUE(rows.next(row.data()));
        EXPECT_EQ(std::memcmp(row.data(), whole.data() + static_cast<size_t>(y) * 5 * 4, row.size()), 0);
    }
}

TEST(PngRows, MissingAndBrokenFilesSayWhyAndGiveNoRows) {
    std::vector<std::string> errors;
    Log::setSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    std::vector<uint8_t> row(64 * 4);
    PngRows missing(::testing::TempDir() + "/rows_no_such_file.png");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.next(row.data()));
    // Cut short in the middle of its pixels: at most its first rows, and an error.
    const std::string path = writePicture("rows_cut.png", 64, 64, 3);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string cut = ::testing::TempDir() + "/rows_cut_short.png";
    // The temporary stream closes at the end of this statement, so the shortened file is complete
    // on disk before PngRows opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // Whether ok() holds is left open: the header survives the cut, so the damage may be noticed
    // only while rows are read.
    PngRows broken(cut);
    int read = 0;
    while (broken.next(row.data())) ++read;
    EXPECT_LT(read, 64);
    // Once reading has failed, asking again must not yield a row.
    EXPECT_FALSE(broken.next(row.data()));
    Log::reset();
    EXPECT_GE(errors.size(), 2u);
}
