/*
 * Checks the text form in which map bookmarks are stored: fields joined by # and each record
 * closed by a bar. PackBookMarks is compared with exact strings, because saved text must stay
 * readable, while GetBookMarks is fed both well-formed and damaged text. The last two tests send
 * lists through both functions and expect the same bookmarks back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "system/MapBookmark.h"

namespace {

MapBookmark mark(std::string name, std::string note, double x, double y) {
    MapBookmark b;
    b.Name = std::move(name);
    b.Description = std::move(note);
    b.x = x;
    b.y = y;
    return b;
}

// NaN never equals itself, so the coordinates are first compared for being NaN and only then by
// value. The size assertion leaves this helper early, which keeps the loop from indexing past the
// shorter list.
void expectSame(const std::vector<MapBookmark>& got, const std::vector<MapBookmark>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Name, want[i].Name) << i;
        EXPECT_EQ(got[i].Description, want[i].Description) << i;
        EXPECT_EQ(std::isnan(got[i].x), std::isnan(want[i].x)) << i;
        EXPECT_EQ(std::isnan(got[i].y), std::isnan(want[i].y)) << i;
        if (!std::isnan(want[i].x)) {
            EXPECT_EQ(got[i].x, want[i].x) << i;
        }
        if (!std::isnan(want[i].y)) {
            EXPECT_EQ(got[i].y, want[i].y) << i;
        }
    }
}

TEST(MapBookmark, Packing) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<MapBookmark> list;
        std::string text;
    };
    // Numbers use the shortest digits that read back to the same double, so 0.1 + 0.2 needs 17
    // digits. Exponents appear at 1e21 and 1e-7, while 1e20 and 0.000001 are written out.
    const Case cases[] = {
        {{}, ""},
        {{mark("Sol", "home", 12.5, -3)}, "Sol#home#12.5#-3|"},
        {{mark("A", "", 1e21, 1e20), mark("B", "b", 1e-7, 0.000001)},
         "A##1e+21#100000000000000000000|B#b#1e-7#0.000001|"},
        {{mark("C", "c", -0.25, NaN)}, "C#c#-0.25#NaN|"},
        {{mark("D", "d", 123456.789, 0.1 + 0.2)}, "D#d#123456.789#0.30000000000000004|"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapBookmark::PackBookMarks(c.list), c.text);
}

TEST(MapBookmark, Reading) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::string text;
        std::vector<MapBookmark> expected;
    };
    // A record with other than four fields is dropped and reading goes on with the next one. A bad
    // coordinate does not drop the record: "abc" becomes NaN and an empty field becomes 0.
    const Case cases[] = {
        {"empty", "", {}},
        {"fresh save", "?", {}},
        {"one", "Sol#home#12.5#-3|", {mark("Sol", "home", 12.5, -3)}},
        {"no final bar", "Sol#home#12.5#-3", {mark("Sol", "home", 12.5, -3)}},
        {"five fields skipped", "Sol#home#12.5#-3|Vega#x#1#2#3|", {mark("Sol", "home", 12.5, -3)}},
        {"empty name and note", "##0#0|", {mark("", "", 0, 0)}},
        {"blanks, not a number", "A#b# 7 #abc|", {mark("A", "b", 7, NaN)}},
        {"empty coordinate, hex", "A#b##0x1A|", {mark("A", "b", 0, 26)}},
        {"old note with a backslash", "A#c:\\temp#1#2|", {mark("A", "c:\\temp", 1, 2)}},
        {"malformed between good ones", "A#a#1#2|junk|B#b#3#4|", {mark("A", "a", 1, 2), mark("B", "b", 3, 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectSame(MapBookmark::GetBookMarks(c.text), c.expected);
    }
}

TEST(MapBookmark, SeparatorsInNotesSurviveTheRoundTrip) {
    // Separators and backslashes are placed inside, alone in and at the end of fields, where they
    // sit right beside a real separator. Only the round trip is checked, not the packed text.
    const std::vector<MapBookmark> list = {
        mark("Sol", "home", 1, 2),
        mark("Vega#2", "trade | fuel # here \\ there", -5.5, 1e300),
        mark("|", "#", 0, 0),
        mark("Tail\\", "", 3, 4),
    };
    const std::string text = MapBookmark::PackBookMarks(list);
    expectSame(MapBookmark::GetBookMarks(text), list);
}

TEST(MapBookmark, RoundTripWithoutSeparatorsKeepsTheOldForm) {
    // The C++ literal holds a single backslash. It must be written unchanged, so that text without
    // separators in its fields keeps the form of older saves.
    const std::vector<MapBookmark> list = {mark("Sol", "c:\\home", 12.5, -3), mark("Vega", "", 7, 1e-9)};
    const std::string text = MapBookmark::PackBookMarks(list);
    EXPECT_EQ(text, "Sol#c:\\home#12.5#-3|Vega##7#1e-9|");
    expectSame(MapBookmark::GetBookMarks(text), list);
}

} // namespace
