#pragma once
// A shared offscreen application for tests that draw: made once per test
// program, its stage emptied before each test. Pixels are read back as ARGB.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/display/Stage.h"

namespace testing_support {

class GlFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    static engine::Application& app();

protected:
    void SetUp() override;
    void TearDown() override;

    engine::Stage& stage() { return app().stage(); }
    // Draws the stage and returns the pixel at (x, y) in stage points.
    uint32_t pixelAt(int x, int y);
    std::vector<uint32_t> renderAll();
};

// Channel helpers: colours compared within a tolerance for rounding on the GPU.
inline int channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }
::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance = 3);

} // namespace testing_support
