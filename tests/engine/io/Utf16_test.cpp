/*
 * Checks string functions that take UTF-8 text but count and index it in UTF-16 code units,
 * including out-of-range, negative and swapped positions.
 */
#include <gtest/gtest.h>

#include "engine/io/Utf16.h"

#include <cmath>

using engine::Utf16;

TEST(Utf16, LengthCountsUtf16CodeUnits) {
    EXPECT_EQ(Utf16::length(""), 0u);
    EXPECT_EQ(Utf16::length("abc"), 3u);
    EXPECT_EQ(Utf16::length("héllo"), 5u);       // é is 2 bytes, 1 unit
    EXPECT_EQ(Utf16::length("€"), 1u);           // 3 bytes, 1 unit
    EXPECT_EQ(Utf16::length("a😀b"), 4u);        // 4 bytes, a surrogate pair
    EXPECT_EQ(Utf16::length("\xFF\xFE"), 2u);    // invalid bytes: one unit each
}

TEST(Utf16, IndexingByCodeUnits) {
    // The units are Ü 0, n 1, ï 2, the emoji 3 and 4, x 5, so the length is 6.
    const std::string s = "Ünï😀x";
    EXPECT_EQ(Utf16::charAt(s, 0), "Ü");
    EXPECT_EQ(Utf16::charAt(s, 5), "x");
    EXPECT_EQ(Utf16::charAt(s, 6), "");
    EXPECT_EQ(Utf16::charAt(s, -1), "");
    EXPECT_EQ(Utf16::charAt(s, 3), "\xEF\xBF\xBD"); // half a surrogate pair
    EXPECT_EQ(Utf16::charCodeAt(s, 3), 0xD83D);
    EXPECT_TRUE(std::isnan(Utf16::charCodeAt(s, 9)));
    EXPECT_EQ(Utf16::substring(s, 1, 3), "nï");
    EXPECT_EQ(Utf16::substring(s, 3, 1), "nï");     // swapped
    EXPECT_EQ(Utf16::substring(s, 3, 5), "😀");
    EXPECT_EQ(Utf16::substring(s, -4, 100), s);
    EXPECT_EQ(Utf16::substring(s, 5), "x");
    // A negative start counts from the end: 6 - 1 = 5.
    EXPECT_EQ(Utf16::substr(s, -1, 5), "x");
    EXPECT_EQ(Utf16::substr(s, 1, 2), "nï");
    EXPECT_EQ(Utf16::substr(s, 1, -2), "");
    // The end is 6 - 3 = 3, so units 1 and 2 remain.
    EXPECT_EQ(Utf16::slice(s, 1, -3), "nï");
    // Unlike substring, slice does not swap its ends.
    EXPECT_EQ(Utf16::slice(s, 4, 2), "");
    EXPECT_EQ(Utf16::indexOf(s, "x"), 5);
    EXPECT_EQ(Utf16::indexOf(s, "ï", 3), -1);
    EXPECT_EQ(Utf16::lastIndexOf("abab", "ab"), 2);
}
