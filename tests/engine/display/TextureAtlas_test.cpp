/*
 * Checks how an atlas description becomes named regions, and how those regions become textures.
 * The first two tests feed XML straight to parseXml on an atlas with no picture, so they exercise
 * just names, sizes and error reporting. The last one needs the GL fixture: it writes a PNG and
 * its XML to the temp directory, loads both through fromFiles and compares sizes and texture
 * coordinates with numbers worked out from the XML.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/Log.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "support/GlFixture.h"

using namespace engine;

TEST(TextureAtlas, PrefixLookupIsCaseInsensitiveAndFindsTheShortNameFirst) {
    TextureAtlas atlas;
    ASSERT_TRUE(atlas.parseXml(R"(<TextureAtlas imagePath="x.png">
        <SubTexture name="weaponLaserBeamOrange" x="0" y="0" width="4" height="4"/>
        <SubTexture name="weaponLaserBeam" x="4" y="0" width="4" height="4"/>
        <SubTexture name="bg_Tab_x" x="8" y="0" width="4" height="4"/>
        <SubTexture name="bg_tab_bg_white" x="8" y="0" width="4" height="4"/>
        <SubTexture name="bg_tab_bg" x="8" y="0" width="4" height="4"/>
        <SubTexture name="bg_blue_small" x="0" y="4" width="4" height="4"/>
        <SubTexture name="bg_blue" x="4" y="4" width="4" height="4" frameX="-1" frameY="-1" frameWidth="6" frameHeight="6"/>
    </TextureAtlas>)"));
    // The XML lists the longer name first, so this order comes from sorting and not from the file.
    EXPECT_EQ(atlas.getNames("weaponLaserBeam"), (std::vector<std::string>{"weaponLaserBeam", "weaponLaserBeamOrange"}));
    // The prefix is matched as written; the order ignores case.
    EXPECT_EQ(atlas.getNames("bg_"), (std::vector<std::string>{"bg_blue", "bg_blue_small", "bg_tab_bg", "bg_tab_bg_white", "bg_Tab_x"}));
    // A name sorts before longer names that begin with it, so a caller taking the first match for
    // an exact name gets that very region.
    EXPECT_EQ(atlas.getNames("bg_blue").front(), "bg_blue");
    EXPECT_TRUE(atlas.getNames("nothing").empty());
}

TEST(TextureAtlas, MalformedDescriptionsAreReportedNotFatal) {
    std::vector<std::string> errors;
    Log::setSink([&](LogLevel l, std::string_view m) { if (l == LogLevel::Error) errors.emplace_back(m); });
    TextureAtlas atlas;
    EXPECT_FALSE(atlas.parseXml("<TextureAtlas><SubTexture name=", "broken"));
    EXPECT_FALSE(atlas.parseXml("<Other/>", "wrong-root"));
    // False means that some entry was bad, not that nothing was loaded: the nameless entry is
    // skipped and the one after it is still read.
    EXPECT_FALSE(atlas.parseXml(R"(<TextureAtlas><SubTexture x="1"/><SubTexture name="ok" x="0" y="0" width="2" height="2"/></TextureAtlas>)"));
    EXPECT_TRUE(atlas.hasRegion("ok"));
    // Numbers that are not numbers, and sizes that draw nothing: the region is
    // skipped and remembered with why; a frame of them is dropped.
    for (const char* bad : {R"(width="nan" height="2")", R"(width="inf" height="2")", R"(width="2" height="-inf")",
                            R"(x="nan" width="2" height="2")", R"(y="inf" width="2" height="2")",
                            R"(width="0" height="0")", R"(width="0" height="2")", R"(width="2" height="-2")",
                            R"(width="2")"}) {
        // A new atlas for each case keeps the count of unusable regions below at exactly one.
        TextureAtlas one;
        EXPECT_FALSE(one.parseXml(std::string("<TextureAtlas><SubTexture name=\"r\" ") + bad + "/></TextureAtlas>"))
            << bad;
        EXPECT_FALSE(one.hasRegion("r")) << bad;
        ASSERT_EQ(one.unusableRegions().size(), 1u) << bad;
        EXPECT_EQ(one.unusableRegions()[0].name, "r");
        // When a wanted name is among the skipped regions, the answer is that region's own reason;
        // otherwise it is the general message with the count and an example name.
        EXPECT_EQ(one.cannotStandFor({"r", "s"}), one.unusableRegions()[0].why) << bad;
        EXPECT_EQ(one.cannotStandFor({"s"}), "none of its regions is one of the 1 pictures it stands for (such as 's')");
    }
    TextureAtlas framed;
    // A bad frame costs the region its frame and nothing more, so the parse still succeeds.
    EXPECT_TRUE(framed.parseXml(R"(<TextureAtlas><SubTexture name="f" x="0" y="0" width="2" height="2" frameX="nan" frameY="0" frameWidth="4" frameHeight="4"/></TextureAtlas>)"));
    EXPECT_TRUE(framed.hasRegion("f"));
    EXPECT_EQ(TextureAtlas::fromFiles("/nonexistent.png", "/nonexistent.xml"), nullptr);
    // A lower bound, because the loop above logs into the same list.
    EXPECT_GE(errors.size(), 4u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    // The sink writes into the local errors vector, so it must be gone before that vector is.
    Log::reset();
}

using AtlasGl = testing_support::GlFixture;

TEST_F(AtlasGl, RegionsFramesAndFiles) {
    Bitmap b(8, 8, 0xFF00FF00);
    std::string png = ::testing::TempDir() + "/atlas_test.png", xml = ::testing::TempDir() + "/atlas_test.xml";
    ASSERT_TRUE(b.savePng(png));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before fromFiles reads it.
    std::ofstream(xml) << R"(<TextureAtlas imagePath="atlas_test.png">
        <SubTexture name="a" x="0" y="0" width="4" height="8"/>
        <SubTexture name="b" x="4" y="0" width="4" height="4" frameX="-2" frameY="-1" frameWidth="10" frameHeight="6"/>
        <SubTexture name="r" x="0" y="0" width="4" height="8" rotated="true"/>
    </TextureAtlas>)";
    auto atlas = TextureAtlas::fromFiles(png, xml);
    ASSERT_NE(atlas, nullptr);
    auto a = atlas->getTexture("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->height(), 8);
    EXPECT_TRUE(a->isSubTexture());
    auto fb = atlas->getTexture("b");
    EXPECT_EQ(fb->width(), 10);   // the frame is the logical size
    EXPECT_EQ(fb->height(), 6);
    auto r = atlas->getTexture("r");
    EXPECT_EQ(r->width(), 8);     // stored turned: shown 8 wide
    float u, v;
    r->localToUV(0, 0, u, v);     // the shown top-left is the stored top-right
    // The region spans x 0 to 4 of a picture 8 wide, so its stored right edge is at 4 / 8 = 0.5.
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
    EXPECT_EQ(atlas->getTextures("").size(), 3u);
    std::remove(png.c_str());
    std::remove(xml.c_str());
}
