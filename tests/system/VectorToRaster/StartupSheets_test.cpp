// Every vector sheet the game rasterises at start-up (and the planet-surface
// sheet), at the game's scales: each child named in the region list is found in
// its atlas, frames included, and every atlas fits one texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "support/GlFixture.h"
#include "root/Game.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {


// Sheet class -> (child name, frame count), from assets/art/regions.txt.
std::map<std::string, std::vector<std::pair<std::string, int>>> readRegionList() {
    // A file that can't be opened makes the first getline fail, so the map comes back empty and
    // the test's first assertion reports it.
    std::map<std::string, std::vector<std::pair<std::string, int>>> out;
    std::ifstream in(ORVANDEL_SOURCE_DIR "/assets/art/regions.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string sheet, name, frames;
        // A row needs three tab-separated fields and is skipped if one is missing. The last field
        // takes the rest of the line; stoi reads its leading number and throws if there is none.
        if (std::getline(row, sheet, '\t') && std::getline(row, name, '\t') && std::getline(row, frames))
            out[sheet].emplace_back(name, std::stoi(frames));
    }
    return out;
}

class StartupSheetsTest : public testing_support::GlFixture {};

TEST_F(StartupSheetsTest, EveryListedRegionIsInItsAtlas) {
    const auto regions = readRegionList();
    ASSERT_FALSE(regions.empty());
    // Review aid: ORVANDEL_ATLAS_DUMP_DIR=/some/folder writes every atlas there as PNG + XML.
    const char* dump = std::getenv("ORVANDEL_ATLAS_DUMP_DIR");
    SheetMaker maker;

    std::vector<std::string> errors;
    // Warnings and worse are gathered here and turned into failures after the loop, so a sheet
    // that builds its atlas but logs a problem still fails the test.
    engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
        if (l >= engine::LogLevel::Warning) errors.emplace_back(m);
    });
    // Read once for all sheets. A limit of zero would make the size checks below fail for every
    // atlas and hide the real cause.
    const int maxSize = DynamicAtlas::maxTextureSize();
    ASSERT_GT(maxSize, 0);
    for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
        SCOPED_TRACE(row.sheet);
        auto sheet = VectorSheet::load(row.sheet);
        // The definition takes a raw pointer, so the sheet stays owned by this loop body and
        // outlives the upload.
        auto atlas = maker.upload(SheetDef{.drawings = sheet.get(),
                                           .name = row.name,
                                           .scale = row.scale,
                                           .checkBounds = true,
                                           .exportFolder = dump ? dump : ""});
        ASSERT_TRUE(atlas);
        // The region list is keyed by sheet class, so the lookup uses row.sheet and not the atlas
        // name in row.name.
        auto it = regions.find(row.sheet);
        ASSERT_NE(it, regions.end());
        size_t expected = 0;
        for (const auto& [name, frames] : it->second) {
            for (int k = 0; k < frames; ++k) {
                // Frame numbers start at zero: a child listed with 3 frames is looked up with k as
                // 0, 1 and 2.
                std::string region = name + "_" + DynamicAtlas::appendIntToString(k, 5);
                auto tex = atlas->getTexture(region);
                EXPECT_TRUE(tex) << region;
                if (tex) {
                    EXPECT_GE(tex->width(), 1) << region;
                }
            }
            expected += static_cast<size_t>(frames);
        }
        // The lookups above find missing regions; this total finds surplus ones. Two children with
        // 1 and 3 frames need an atlas of exactly 4 regions.
        EXPECT_EQ(atlas->size(), expected);
        EXPECT_LE(atlas->texture()->nativeWidth(), maxSize);
        EXPECT_LE(atlas->texture()->nativeHeight(), maxSize);
    }
    engine::Log::reset();
    for (const auto& e : errors) ADD_FAILURE() << "logged: " << e;
}

} // namespace
