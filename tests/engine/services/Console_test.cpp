/*
 * Drives the command console through its one shared instance: commands are registered, run from a
 * typed line, and judged by the lines and levels they leave behind. Because commands and lines
 * live in that shared instance, the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Console.h"

using namespace engine;

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void TearDown() override { Console::reset(); }
    Console& c = Console::getInstance();
};

TEST_F(ConsoleTest, OnlyTheDesktopFlagStartsIt) {
    EXPECT_EQ(Console::startIf(false), nullptr);
    EXPECT_FALSE(c.initialized());
    EXPECT_EQ(Console::startIf(true), &c);
    EXPECT_TRUE(c.initialized());
}

TEST_F(ConsoleTest, CommandsRunWithArgumentsAndHelpListsThem) {
    std::vector<std::string> seen;
    c.Register([&](const std::vector<std::string>& args) { seen = args; }, "give", "- gives goods");
    c.Register([&] { c.trace("GC is running now!", Console::DATA); }, "gc", "- runs garbage collection");
    // The outer spaces are dropped, the quotes hold two words together, and the command's own name
    // is not passed on, so the handler gets "Void Opal" and "12".
    EXPECT_TRUE(c.execute("  give \"Void Opal\" 12 "));
    EXPECT_EQ(seen, (std::vector<std::string>{"Void Opal", "12"}));

    c.clear();
    EXPECT_TRUE(c.execute("gc"));
    EXPECT_TRUE(c.execute("gc"));
    int gcLines = 0;
    for (auto& l : c.lines())
        if (l.text == "GC is running now!" && l.level == Console::DATA) ++gcLines;
    EXPECT_EQ(gcLines, 2);

    c.clear();
    EXPECT_TRUE(c.execute("help"));
    EXPECT_NE(c.text().find("gc - runs garbage collection"), std::string::npos);
    EXPECT_NE(c.text().find("give - gives goods"), std::string::npos);
}

TEST_F(ConsoleTest, BadInputBecomesErrorLines) {
    struct Case { std::string line; bool ran; };
    c.Register([](const std::vector<std::string>&) { throw std::runtime_error("boom"); }, "fail");
    // The result tells whether a command was found, not whether it worked: "nope" returns false,
    // while "fail" throws and still returns true. The exception must not leave execute(), and both
    // cases end in an error line.
    for (const Case& k : {Case{"nope", false}, Case{"fail", true}}) {
        c.clear();
        EXPECT_EQ(c.execute(k.line), k.ran) << k.line;
        EXPECT_EQ(c.lines().back().level, Console::ERROR) << k.line;
    }
    EXPECT_FALSE(c.execute("   "));
}

TEST_F(ConsoleTest, KeepsTheLastLinesAndSplitsBreaks) {
    // Ten lines too many push out the ten oldest, 0 to 9, so the front is then "10".
    for (size_t i = 0; i < Console::MAX_LINES + 10; ++i) c.trace(std::to_string(i));
    EXPECT_EQ(c.lines().size(), Console::MAX_LINES);
    EXPECT_EQ(c.lines().front().text, "10");
    c.clear();
    c.trace("a\nb", Console::RESULT);
    ASSERT_EQ(c.lines().size(), 2u);
    EXPECT_EQ(c.lines()[1].text, "b");
    auto sink = c.logSink();
    sink(LogLevel::Error, "bad");
    EXPECT_EQ(c.lines().back().level, Console::ERROR);
}

} // namespace
