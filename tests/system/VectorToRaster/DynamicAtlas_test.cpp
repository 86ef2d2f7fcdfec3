// Rasterising small vector sheets written by the tests: region names and sizes,
// pixels, skipped drawings, packing, and the texture export round trip.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/textures/GlTexture.h"
#include "support/GlFixture.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/SheetCache.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;
using testing_support::colorNear;

namespace {

// Replaces what the file held, which the cache tests use to put damaged bytes in place. The stream
// closes on return, so the next reader sees the whole text. The folder must exist already, as the
// stream makes none.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// The view box equals the size, so one unit in the body is one pixel at scale 1, and a 4 x 3
// drawing gives an 8 x 6 region at scale 2.
std::string svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + body +
           "</svg>";
}

// Processes this one started that are still there (running or not yet
// reaped) whose program is `name`.
int childrenNamed(const std::string& name) {
    // Walks /proc and reads the state line of each process. A process that ended but was not
    // waited for still has its entry there, so a count of 0 shows both that it ended and that it
    // was reaped.
    int n = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        // Only entries made of digits alone are processes; /proc also holds names such as "self".
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name may itself hold spaces or brackets, so it runs from the first opening bracket
        // to the last closing one. In "12 (sleep) S 7" the closing bracket is at 9 and the
        // parent's number starts at 9 + 4 = 13. A process that went away between the listing and
        // the read gives an empty text, which the next check skips.
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 4 >= stat.size()) continue;
        // "PID (NAME) STATE PPID ..."
        const long parent = std::strtol(stat.c_str() + close + 4, nullptr, 10);
        // The kernel keeps at most 15 characters of a program's name here, so a longer name would
        // not match.
        if (parent == ::getpid() && stat.compare(open + 1, close - open - 1, name) == 0) ++n;
    }
    return n;
}

// The result points into the sheet's own list: it holds only while the sheet lives and its items
// are not moved. Null when no region has the name.
const TextureItem* findItem(const DynamicAtlas::Sheet& sheet, const std::string& name) {
    for (const auto& it : sheet.items)
        if (it.textureName() == name) return &it;
    return nullptr;
}

// Gives each test a folder of its own with an empty "sheet" folder in it, and collects what is
// logged as a warning or worse, so that a test can check both the files and the complaints. The
// base fixture supplies the stage and the pixels read back from it.
class DynamicAtlasTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The process number and the test's name keep test programs that run at the same time out
        // of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("orvandel_atlas_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so a folder left by a run that was killed is emptied
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sheet");
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture goes.
        engine::Log::setSink([this](engine::LogLevel level, std::string_view msg) {
            // Lower levels are dropped, so a check that something was not logged speaks of
            // warnings and errors only.
            if (level >= engine::LogLevel::Warning) log_.emplace_back(msg);
        });
    }
    void TearDown() override {
        // First of all, so that nothing logged during the rest of the clean-up reaches this
        // fixture.
        engine::Log::reset();
        fs::remove_all(dir_);
        GlFixture::TearDown();
    }
    // Looks for the part anywhere in the messages collected since the test began or last cleared
    // log_. Tests clear it when a message must come from one certain call.
    bool logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Left half opaque red, right half blue at half alpha (4 x 3); two frames of a
    // 2 x 2 square (green, then white); a broken drawing and a file that is no drawing.
    void writeSmallSheet() {
        writeFile(dir_ / "sheet" / "box.svg",
                  svg(4, 3, "<rect x=\"0\" y=\"0\" width=\"2\" height=\"3\" fill=\"#ff0000\"/>"
                            "<rect x=\"2\" y=\"0\" width=\"2\" height=\"3\" fill=\"#0000ff\" fill-opacity=\"0.5\"/>"));
        // The second frame is written before the first, so the order of frames the tests expect
        // cannot come from the order of writing.
        writeFile(dir_ / "sheet" / "spin_0002.svg", svg(2, 2, "<rect width=\"2\" height=\"2\" fill=\"#ffffff\"/>"));
        writeFile(dir_ / "sheet" / "spin_0001.svg", svg(2, 2, "<rect width=\"2\" height=\"2\" fill=\"#00ff00\"/>"));
        // The text stops in the middle of a tag, so it has the ending of a drawing but cannot be
        // parsed.
        writeFile(dir_ / "sheet" / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"><rect");
        writeFile(dir_ / "sheet" / "readme.txt", "not a drawing");
    }
    // Tests call this again after changing a drawing, to get a sheet made from the folder as it is
    // now.
    std::shared_ptr<VectorSheet> sheet() { return VectorSheet::fromFolder((dir_ / "sheet").string(), "TestSheet"); }
    // The test sheet as the game's atlases are made: margin 0, bounds checked.
    static SheetDef def(const VectorSheet& drawings, double scale = 2.0, double margin = 0) {
        // The definition holds a plain pointer to the drawings, so the caller keeps the sheet in a
        // variable of its own for as long as the definition is used. Fields not named here keep
        // their defaults; tests set them on a copy.
        return SheetDef{.drawings = &drawings, .name = "txtr_test", .scale = scale, .margin = margin, .checkBounds = true};
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(DynamicAtlasTest, SheetGroupsFramesAndSortsChildrenByName) {
    writeSmallSheet();
    writeFile(dir_ / "sheet" / "Zed.svg", svg(1, 1, ""));
    auto s = sheet();
    // Six files give four children: the two spin files are frames of one child, and the text file
    // is no drawing. The broken drawing still counts, as it only fails when it is rasterised.
    ASSERT_EQ(s->children().size(), 4u);
    std::vector<std::string> names;
    for (const auto& c : s->children()) names.push_back(c.name);
    // Names sort by character code, capitals before small letters, which is why "Zed" comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "box", "broken", "spin"}));
    const auto& spin = s->children()[3];
    ASSERT_EQ(spin.files.size(), 2u);
    EXPECT_EQ(fs::path(spin.files[0]).filename(), "spin_0001.svg");
    EXPECT_EQ(fs::path(spin.files[1]).filename(), "spin_0002.svg");

    // The application's sheets come from $ORVANDEL_ASSETS_DIR/art/<class> when it is set.
    fs::create_directories(dir_ / "assets" / "art" / "TestSheet");
    writeFile(dir_ / "assets" / "art" / "TestSheet" / "only.svg", svg(1, 1, ""));
    std::shared_ptr<VectorSheet> loaded;
    {
        // The guard covers the load alone; the checks after the block look at a sheet that is
        // already in memory.
        const testing_support::ScopedEnv installed("ORVANDEL_ASSETS_DIR", (dir_ / "assets").string());
        loaded = VectorSheet::load("TestSheet");
    }
    ASSERT_EQ(loaded->children().size(), 1u);
    EXPECT_EQ(loaded->children()[0].name, "only");
    EXPECT_EQ(loaded->sheetClass(), "TestSheet");
}

TEST_F(DynamicAtlasTest, RasterisesAtScaleWithFrameNamesAndSkipsBrokenDrawing) {
    writeSmallSheet();
    auto s = sheet();
    auto cpu = DynamicAtlas::rasterise(def(*s), 4096);
    ASSERT_TRUE(cpu);
    EXPECT_TRUE(logged("broken.svg"));
    // One region for the box and one for each of the two spin frames; the broken drawing costs
    // only itself, not the sheet.
    ASSERT_EQ(cpu->items.size(), 3u);

    // px and py count from the region's own corner, in pixels after scaling.
    struct Case { const char* name; int w, h; int px, py; uint32_t argb; };
    // Frames are numbered from 0 whatever the file's own number was, so spin_0001.svg becomes
    // spin_00000. The box is 8 x 6 at scale 2 and changes colour at x = 4, so (1, 1) lies in the
    // red half and (6, 4) in the blue one.
    const Case cases[] = {
        {"box_00000", 8, 6, 1, 1, 0xFFFF0000},   // opaque red
        {"box_00000", 8, 6, 6, 4, 0x800000FF},   // blue stays blue at half alpha (no premultiplied darkening)
        {"spin_00000", 4, 4, 2, 2, 0xFF00FF00},
        {"spin_00001", 4, 4, 3, 3, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextureItem* item = findItem(*cpu, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->width(), c.w);
        EXPECT_EQ(item->height(), c.h);
        // Regions may lie anywhere in the sheet, so the region's place is added before the pixel
        // is read.
        EXPECT_TRUE(colorNear(cpu->bitmap.getPixel32(item->x + c.px, item->y + c.py), c.argb));
    }
    EXPECT_EQ(findItem(*cpu, "broken_00000"), nullptr);

    // The GPU atlas has the same regions, and draws them.
    auto atlas = DynamicAtlas::fromMovieClipContainer(*s, "txtr_test", 2.0, 0, true, true);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->size(), 3u);
    auto box = atlas->getTexture("box_00000");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), 8);
    EXPECT_EQ(box->height(), 6);
    auto img = stage().addChild(std::make_shared<engine::Image>(box));
    img->setX(10);
    img->setY(10);
    // With the image at (10, 10), these stage pixels are (1, 1) and (6, 4) of the region, the two
    // points checked in the table above. Blue at alpha 0x80 over black comes out as blue 0x80.
    EXPECT_TRUE(colorNear(pixelAt(11, 11), 0xFFFF0000, 4));
    EXPECT_TRUE(colorNear(pixelAt(16, 14), 0xFF000080, 4));   // half blue over the black stage
}

TEST_F(DynamicAtlasTest, ASheetDrawnByTheDrawingProcessIsTheSheetDrawnHere) {
    writeSmallSheet();
    auto s = sheet();
    // Drawn without a process, this is the reference for each case below. The margin of 1 makes
    // the borders part of the comparison too.
    auto here = DynamicAtlas::rasterise(def(*s, 2.0, 1), 4096);
    ASSERT_TRUE(here);
    // This test program draws when started as the drawing process, as the game does.
    // A program that never answers; one that draws (as this one) but does not
    // leave when its input closes. Each ends as itself (exec), so ending it ends all.
    const std::string hangs = (dir_ / "hangs.sh").string();
    // Because of exec the shell becomes the sleep itself, keeping its process number. It is then a
    // direct child of this program under the name "sleep", which childrenNamed can find.
    writeFile(hangs, "#!/bin/sh\nexec sleep 1000\n");
    const std::string staysOn = (dir_ / "stays-on.sh").string();
    // The quotes keep a program path with spaces in one piece, and "$@" hands on the arguments the
    // script was started with. The sleep begins only when the drawing program has left, so this
    // script answers properly but outlives its input.
    writeFile(staysOn, "#!/bin/sh\n'" + SvgDrawingProcess::ownProgram() + "' \"$@\"\nexec sleep 1000\n");
    // A file just written is not executable, and without this the scripts could not be started at
    // all.
    fs::permissions(hangs, fs::perms::owner_all);
    fs::permissions(staysOn, fs::perms::owner_all);
    using std::chrono::milliseconds;
    // The first bound is for the answers, the second for the ending. A case without bounds takes
    // the defaults.
    struct Case {
        std::string program;
        bool elsewhere;   // drawn by the drawing process, not in this one
        long started;     // drawing processes started for two sheets in a row
        SvgDrawingProcess::Bounds bounds = {};
    };
    // A program that ends without an answer is tried again for the second sheet, hence 2 starts.
    // One that ran past its bound is given up, hence 1. One that cannot be started counts as 0.
    // Whatever happens, the sheet itself must come out the same.
    const Case cases[] = {
        {SvgDrawingProcess::ownProgram(), true, 1},
        {(dir_ / "no-such-program").string(), false, 0},
        {"/bin/true", false, 2},    // ends without an answer
        {"/bin/false", false, 2},
        {hangs, false, 1, {milliseconds(1000), milliseconds(500)}},   // ended past its bound, not started again
        {staysOn, true, 1, {milliseconds(60000), milliseconds(500)}},  // ended past its bound at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const auto began = std::chrono::steady_clock::now();
        // One object serves both sheets of a case, so the counts checked after the loop cover the
        // two together.
        SvgDrawingProcess drawing(c.program, c.bounds);
        for (int sheetNo = 0; sheetNo < 2; ++sheetNo) {
            SCOPED_TRACE(sheetNo);
            // Cleared for each sheet, so the second has to log its own messages and cannot pass on
            // those of the first.
            log_.clear();
            auto drawn = DynamicAtlas::rasterise(def(*s, 2.0, 1), 4096, &drawing);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(logged("drawn here"), !c.elsewhere);
            EXPECT_TRUE(logged("broken.svg"));
            // The loop below indexes both lists by the same number, so a different count has to
            // stop the test here.
            ASSERT_EQ(drawn->items.size(), here->items.size());
            for (size_t i = 0; i < here->items.size(); ++i) {
                EXPECT_EQ(drawn->items[i].textureName(), here->items[i].textureName());
                EXPECT_EQ(drawn->items[i].x, here->items[i].x);
                EXPECT_EQ(drawn->items[i].y, here->items[i].y);
                EXPECT_EQ(drawn->items[i].width(), here->items[i].width());
                EXPECT_EQ(drawn->items[i].height(), here->items[i].height());
            }
            ASSERT_EQ(drawn->bitmap.width(), here->bitmap.width());
            ASSERT_EQ(drawn->bitmap.height(), here->bitmap.height());
            // Compared byte for byte, without the tolerance colorNear gives: where a sheet was
            // drawn must not show in it at all.
            EXPECT_EQ(std::memcmp(drawn->bitmap.data(), here->bitmap.data(), here->bitmap.byteSize()), 0);
        }
        // Every drawing of both sheets (the broken one too) went to the process, or none did;
        // one process drew both.
        EXPECT_EQ(drawing.drawnElsewhere(), c.elsewhere ? 8 : 0);
        EXPECT_EQ(drawing.processesStarted(), c.started);
        EXPECT_EQ(drawing.running(), c.elsewhere) << "kept for the next drawing";
        // Of these programs only the one that hangs is given up; those that merely end badly are
        // not.
        EXPECT_EQ(drawing.gaveUp(), c.program == hangs);
        drawing.finish();
        EXPECT_FALSE(drawing.running());
        // Both scripts turn into "sleep", so one left running, or ended but not waited for, would
        // be counted here.
        EXPECT_EQ(childrenNamed("sleep"), 0) << "ended and reaped";
        // Nothing waited on a drawing process that hangs (1000 s) past its bounds.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60));
    }
}

// A drawing process that answers slowly but steadily (a part of 4 KiB every
// tenth of a second, each well within any bound a single part could have) is
// ended at its one bound for all its answers, and the sheet is drawn here.
TEST_F(DynamicAtlasTest, ASlowButSteadyDrawingProcessIsEndedAtItsBound) {
    // Large on purpose: at scale 2 its 400 x 400 pixels take 640000 bytes, about 157 parts of 4
    // KiB. The small sheet would fit into a single part and never be slow.
    writeFile(dir_ / "sheet" / "wide.svg", svg(200, 200, "<rect width=\"200\" height=\"200\" fill=\"#ff00ff\"/>"));
    auto s = sheet();
    auto here = DynamicAtlas::rasterise(def(*s), 4096);
    ASSERT_TRUE(here);
    // The answer (400 x 400 pixels) passed on 4 KiB at a time: about 16 s in
    // all. The relay ends with the script the game ends, and the drawing
    // process with it.
    const std::string trickles = (dir_ / "trickles.sh").string();
    // The loop copies the script's output on in parts. Descriptor 3 is that output; in the dd line
    // the order of the redirections sends dd's report to grep and its data to descriptor 3.
    // fullblock makes dd fill a whole part from the pipe instead of passing on a short read. "0+0
    // records in" means the input is at its end, so the loop leaves. $$ is the script's own
    // process even inside the loop, so kill -0 fails, and the loop stops, once the script has been
    // ended.
    writeFile(trickles, "#!/bin/sh\n'" + SvgDrawingProcess::ownProgram() +
                            "' \"$@\" | while kill -0 $$ 2>/dev/null; do\n"
                            "  dd bs=4096 count=1 iflag=fullblock 2>&1 >&3 | grep -q '^0+0 records in' && exit 0\n"
                            "  sleep 0.1\n"
                            "done 3>&1\n");
    fs::permissions(trickles, fs::perms::owner_all);
    using std::chrono::milliseconds;
    const auto began = std::chrono::steady_clock::now();
    // Each part comes within about 0.1 s, so a bound that started afresh with each part would
    // never be reached. Only one that runs over the whole answer ends this after 1.5 s.
    SvgDrawingProcess drawing(trickles, {milliseconds(1500), milliseconds(500)});
    auto drawn = DynamicAtlas::rasterise(def(*s), 4096, &drawing);
    // Taken right after the call, so the checks below do not count towards it.
    const auto took = std::chrono::steady_clock::now() - began;
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawing.gaveUp());
    EXPECT_TRUE(logged("did not answer within 1.5 s in all")) << (log_.empty() ? "" : log_.front());
    EXPECT_TRUE(logged("drawn here"));
    // The part of the answer that did arrive is not counted as a drawing, and none of it may show
    // in the sheet compared below.
    EXPECT_EQ(drawing.drawnElsewhere(), 0);
    EXPECT_FALSE(drawing.running());
    // The two bounds add up to 2 s and the whole trickle takes about 16 s, so 8 s tells the two
    // apart with room on both sides.
    EXPECT_LT(took, std::chrono::seconds(8)) << "ended at its bound, not when the trickle ended";
    ASSERT_EQ(drawn->bitmap.byteSize(), here->bitmap.byteSize());
    EXPECT_EQ(std::memcmp(drawn->bitmap.data(), here->bitmap.data(), here->bitmap.byteSize()), 0);
}

TEST_F(DynamicAtlasTest, MarginLeavesAnEmptyBorder) {
    writeFile(dir_ / "sheet" / "sq.svg", svg(10, 10, "<rect width=\"10\" height=\"10\" fill=\"#ffff00\"/>"));
    auto drawings = sheet();
    // No scale is given, so the default applies, and 10 + 2 + 2 = 14 below shows it to be 1. The
    // largest size of 0 does not keep the sheet from being made.
    auto cpu = DynamicAtlas::rasterise(SheetDef{.drawings = drawings.get(), .name = "m", .margin = 2}, 0);
    ASSERT_TRUE(cpu);
    const TextureItem* item = findItem(*cpu, "sq_00000");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->width(), 14);
    EXPECT_EQ(item->height(), 14);
    struct P { int x, y; uint32_t argb; };
    // In a region of 14 the drawing fills 2 to 11 and the margin is 0 to 1 and 12 to 13. The
    // points lie on both sides of that edge at two corners, and (12, 5) is just past the right
    // side. Margin pixels are fully transparent.
    for (P p : {P{1, 1, 0u}, P{2, 2, 0xFFFFFF00u}, P{11, 11, 0xFFFFFF00u}, P{12, 12, 0u}, P{12, 5, 0u}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_TRUE(colorNear(cpu->bitmap.getPixel32(item->x + p.x, item->y + p.y), p.argb));
    }
}

TEST_F(DynamicAtlasTest, EmptyMissingOrAllBrokenSheetsGiveNoAtlas) {
    auto missing = VectorSheet::fromFolder((dir_ / "nope").string(), "Nope");
    // A missing folder gives a sheet without children and a warning, not a null pointer, so
    // callers may read children() at once.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->children().empty());
    EXPECT_TRUE(logged("nope"));
    EXPECT_EQ(DynamicAtlas::fromMovieClipContainer(*missing, "a", 1, 0, true, true), nullptr);

    // The temporary sheet lives until the end of the whole statement, long enough for the call
    // that takes it by reference.
    EXPECT_EQ(DynamicAtlas::fromMovieClipContainer(*sheet(), "b", 1, 0, true, true), nullptr);   // empty folder

    // Three ways to fail: text that is no drawing, a drawing without a size, and one whose size is
    // far beyond what could be drawn (at 4 bytes a pixel, 40 GB).
    writeFile(dir_ / "sheet" / "bad.svg", "garbage");
    writeFile(dir_ / "sheet" / "nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    writeFile(dir_ / "sheet" / "huge.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"10\"/>");
    // Emptied so that the names looked for below must come from this attempt.
    log_.clear();
    EXPECT_EQ(DynamicAtlas::fromMovieClipContainer(*sheet(), "c", 1, 0, true, true), nullptr);
    for (const char* file : {"bad.svg", "nosize.svg", "huge.svg"}) EXPECT_TRUE(logged(file)) << file;
}

TEST_F(DynamicAtlasTest, ExportWritesPngAndXmlThatLoadBack) {
    writeSmallSheet();
    const fs::path out = dir_ / "docs" / "textures";   // made when missing

    auto drawings = sheet();
    SheetMaker maker;
    // Without an export folder the atlas is made just the same but no file is written.
    ASSERT_TRUE(maker.upload(def(*drawings)));
    EXPECT_FALSE(fs::exists(out / "txtr_test.png"));

    SheetDef exported = def(*drawings);
    exported.exportFolder = out.string();
    auto atlas = maker.upload(exported);
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(fs::exists(out / "txtr_test.png"));
    ASSERT_TRUE(fs::exists(out / "txtr_test.xml"));

    std::ifstream in(out / "txtr_test.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the element. The picture is named without its folder, so the pair can
    // be moved together.
    EXPECT_EQ(xml.rfind("<TextureAtlas imagePath=\"txtr_test.png\">", 0), 0u) << xml;
    EXPECT_NE(xml.find("\n  <SubTexture name=\"spin_00001\" x="), std::string::npos) << xml;
    // Searched in the whole text, which works because none of the drawings here has "frame" in its
    // name.
    EXPECT_EQ(xml.find("frame"), std::string::npos) << xml;

    auto back = engine::TextureAtlas::fromFiles((out / "txtr_test.png").string(), (out / "txtr_test.xml").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getNames(), atlas->getNames());
    for (const auto& name : atlas->getNames()) {
        SCOPED_TRACE(name);
        auto a = atlas->getTexture(name), b = back->getTexture(name);
        ASSERT_TRUE(b);
        EXPECT_EQ(a->width(), b->width());
        EXPECT_EQ(a->height(), b->height());
        float au, av, bu, bv;
        // The region's top left corner in texture coordinates. With equal sizes, equal corners
        // mean that the region lies at the same place in both atlases.
        a->localToUV(0, 0, au, av);
        b->localToUV(0, 0, bu, bv);
        EXPECT_FLOAT_EQ(au, bu);
        EXPECT_FLOAT_EQ(av, bv);
    }
    // The picture holds the same pixels, straight alpha included.
    auto cpu = DynamicAtlas::rasterise(def(*drawings), 4096);
    engine::Bitmap png = engine::Bitmap::loadPng((out / "txtr_test.png").string());
    // Sizes first, as the loops read both pictures by the same coordinates.
    ASSERT_EQ(png.width(), cpu->bitmap.width());
    ASSERT_EQ(png.height(), cpu->bitmap.height());
    // Asserted, not just expected, so a wrong picture stops at its first differing pixel instead
    // of reporting each one.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) ASSERT_EQ(png.getPixel32(x, y), cpu->bitmap.getPixel32(x, y));
}

// An export cut short (the game killed while it writes) leaves the last
// export whole, for the next start to load: no half-written picture or atlas.
TEST_F(DynamicAtlasTest, AnExportCutShortLeavesTheLastOneWhole) {
    writeSmallSheet();
    const fs::path out = dir_ / "textures";
    auto drawings = sheet();
    SheetMaker maker;
    // Both scales write to the same two file names, so a second export has to replace the first.
    auto exported = [&](double scale) {
        SheetDef d = def(*drawings, scale);
        d.exportFolder = out.string();
        return d;
    };
    ASSERT_TRUE(maker.upload(exported(1.0)));
    auto read = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Read as bytes before any cut, as the measure for what must still be there afterwards.
    const std::string png = read(out / "txtr_test.png"), xml = read(out / "txtr_test.xml");
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(xml.empty());
    // One cut before the first byte and one after some bytes have gone out, the case where a
    // half-written file could be left behind.
    for (size_t cut : {size_t{0}, size_t{40}}) {
        SCOPED_TRACE(cut);
        // The setting is not tied to this maker, so it is taken back right after the upload;
        // otherwise the uncut export at the end would be cut as well.
        engine::AtomicFile::setInterruptAfterBytes(cut);
        // Drawn larger: the new files would differ from the old ones.
        EXPECT_TRUE(maker.upload(exported(2.0))) << "the atlas is made all the same";
        engine::AtomicFile::setInterruptAfterBytes(std::nullopt);
        EXPECT_EQ(read(out / "txtr_test.png"), png);
        EXPECT_EQ(read(out / "txtr_test.xml"), xml);
    }
    // Uncut, the next export replaces both.
    ASSERT_TRUE(maker.upload(exported(2.0)));
    // The scale doubled, so both the picture and the places in the atlas must differ. This also
    // shows that the cut exports do not stand in the way of a later one.
    EXPECT_NE(read(out / "txtr_test.png"), png);
    EXPECT_NE(read(out / "txtr_test.xml"), xml);
}

TEST_F(DynamicAtlasTest, KeptSheetsLoadAsDrawnUntilTheirDrawingsChange) {
    writeSmallSheet();
    const fs::path kept = dir_ / "kept";
    // The kept file is named after the sheet, not after its key, so a changed sheet overwrites its
    // old copy instead of adding a second file.
    const fs::path file = kept / "txtr_test.sheet";
    SheetMaker maker(kept.string());
    auto drawings = sheet();
    auto atlas = maker.upload(def(*drawings));
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(fs::exists(file));

    auto drawn = DynamicAtlas::rasterise(def(*drawings), DynamicAtlas::maxTextureSize());
    // The key has to be made from the same values def() gives the maker (scale 2, margin 0, bounds
    // checked) and the same largest texture size. Any difference gives another key, and the load
    // below would return null.
    const uint64_t key = SheetCache::keyOf(*sheet(), "txtr_test", 2.0, 0, true, DynamicAtlas::maxTextureSize());
    auto loaded = SheetCache::load(file.string(), key);
    ASSERT_TRUE(loaded);
    // The text of the atlas covers names, places and sizes in one comparison.
    EXPECT_EQ(DynamicAtlas::atlasXml(*loaded), DynamicAtlas::atlasXml(*drawn));
    ASSERT_EQ(loaded->bitmap.byteSize(), drawn->bitmap.byteSize());
    EXPECT_EQ(std::memcmp(loaded->bitmap.data(), drawn->bitmap.data(), drawn->bitmap.byteSize()), 0);
    // The frame values are compared one by one, as the export test shows that the atlas text does
    // not hold them.
    for (size_t i = 0; i < drawn->items.size(); ++i) {
        EXPECT_EQ(loaded->items[i].frameX(), drawn->items[i].frameX());
        EXPECT_EQ(loaded->items[i].frameWidth(), drawn->items[i].frameWidth());
    }

    // Another scale or a changed drawing is another key: drawn again, and kept anew.
    EXPECT_NE(SheetCache::keyOf(*sheet(), "txtr_test", 1.0, 0, true, DynamicAtlas::maxTextureSize()), key);
    // The drawing grows from 4 to 6 units wide, so at scale 2 the new region is 12 wide where the
    // old one was 8.
    writeFile(dir_ / "sheet" / "box.svg", svg(6, 3, "<rect width=\"6\" height=\"3\" fill=\"#00ffff\"/>"));
    const uint64_t changed = SheetCache::keyOf(*sheet(), "txtr_test", 2.0, 0, true, DynamicAtlas::maxTextureSize());
    EXPECT_NE(changed, key);
    // The file is still the old one here: a key that does not match is refused, even though the
    // file itself is whole.
    EXPECT_EQ(SheetCache::load(file.string(), changed), nullptr);
    auto changedDrawings = sheet();
    atlas = maker.upload(def(*changedDrawings));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getTexture("box_00000")->width(), 12);
    EXPECT_TRUE(SheetCache::load(file.string(), changed));
    // A key that no longer matches is the ordinary case after a change, so it is not logged as a
    // warning.
    EXPECT_FALSE(logged("sheet cache"));
}

TEST_F(DynamicAtlasTest, AKeptSheetLoadedOnAnotherThreadMakesTheSameAtlas) {
    writeSmallSheet();
    auto drawings = sheet();
    // With keptOnly set, prepare hands back a sheet only if it is already in the cache folder, and
    // null otherwise; it does not fall back to drawing.
    auto keptOnly = [&](double scale) {
        SheetDef d = def(*drawings, scale);
        d.keptOnly = true;
        return d;
    };
    EXPECT_EQ(SheetMaker().prepare(keptOnly(2.0)), nullptr) << "no cache folder";
    SheetMaker maker((dir_ / "kept").string());
    EXPECT_EQ(maker.prepare(keptOnly(2.0)), nullptr) << "nothing kept yet";
    auto drawn = maker.upload(def(*drawings));
    ASSERT_TRUE(drawn);

    // The result is waited for at once, so the maker is never used by two threads at a time. What
    // matters is that the work runs on a thread other than the one with the GL context.
    auto ahead = std::async(std::launch::async, [&] { return maker.prepare(keptOnly(2.0)); }).get();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(maker.prepare(keptOnly(1.0)), nullptr) << "another scale";
    // The prepared sheet is moved in and belongs to the upload from here on, so ahead must not be
    // used again.
    auto atlas = maker.upload(def(*drawings), std::move(ahead));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames(""), drawn->getNames(""));
    EXPECT_EQ(atlas->getTexture("box_00000")->width(), drawn->getTexture("box_00000")->width());
    // Without a sheet prepared it prepares one, as fromMovieClipContainer does.
    auto again = maker.upload(def(*drawings), nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getNames(""), drawn->getNames(""));
    EXPECT_FALSE(logged("sheet cache"));
}

TEST_F(DynamicAtlasTest, AKeptSheetsAtlasTakesItsGpuMemoryWhenFirstDrawn) {
    writeSmallSheet();
    SheetMaker maker((dir_ / "kept").string());
    auto drawings = sheet();
    SheetDef whenDrawn = def(*drawings);
    whenDrawn.packedUntilDrawn = true;
    // Nothing kept yet: drawn (and kept) as fromMovieClipContainer does, its texture made at once.
    auto drawn = maker.upload(whenDrawn);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->texture()->base()->made());
    // Taken after the first atlas is made, so any growth below belongs to the second one.
    const uint64_t live = engine::GlTexture::liveBytes();
    auto later = maker.upload(whenDrawn);
    ASSERT_TRUE(later);
    // Its regions are there at once; its texture takes memory only once drawn.
    EXPECT_EQ(later->getNames(""), drawn->getNames(""));
    auto box = later->getTexture("box_00000");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), drawn->getTexture("box_00000")->width());
    // Not made and not disposed are different states: the texture is waiting for its first use,
    // and reading names and sizes does not trigger it.
    EXPECT_FALSE(later->texture()->base()->made());
    EXPECT_FALSE(later->texture()->base()->disposed());
    EXPECT_EQ(engine::GlTexture::liveBytes(), live);
    auto* image = stage().addChild(std::make_shared<engine::Image>(box));
    // Enlarged to 64 x 48, so that a difference between the two atlases would cover many pixels.
    image->setScale(8);
    const std::vector<uint32_t> shownLater = renderAll();
    EXPECT_TRUE(later->texture()->base()->made());
    EXPECT_GT(engine::GlTexture::liveBytes(), live);
    // The same image now shows the atlas made at once. The scale is set again so that both
    // pictures have the same size, whatever a new texture does to it.
    image->setTexture(drawn->getTexture("box_00000"));
    image->setScale(8);
    EXPECT_EQ(renderAll(), shownLater) << "drawn the same as the atlas made at once";
    // The stage holds the image and this pointer does not, so it is not to be used after this.
    stage().removeChild(image, true);
    EXPECT_FALSE(logged("sheet cache"));
}

// A first run: the sheet not kept yet is drawn and kept on a worker, and comes
// back packed, so that its atlas too takes GPU memory only when first drawn.
TEST_F(DynamicAtlasTest, ASheetPreparedForItsFirstDrawingComesBackPackedOnAFirstRun) {
    writeSmallSheet();
    auto drawings = sheet();
    // The reference is made without a cache folder, so nothing is kept before the worker starts
    // and prepare really meets a first run.
    auto drawn = DynamicAtlas::fromMovieClipContainer(*drawings, "txtr_test", 2.0, 0, true, true);
    ASSERT_TRUE(drawn);
    SheetMaker maker((dir_ / "kept").string());
    SheetDef whenDrawn = def(*drawings);
    whenDrawn.packedUntilDrawn = whenDrawn.premultiplied = true;
    std::unique_ptr<SheetMaker::Sheet> prepared =
        std::async(std::launch::async, [&] { return maker.prepare(whenDrawn); }).get();
    ASSERT_TRUE(prepared);
    EXPECT_TRUE(prepared->packed) << "read back as kept";
    // The pixels are present only in packed form; a filled bitmap would hold the same sheet in
    // memory twice.
    EXPECT_TRUE(prepared->bitmap.empty());
    const uint64_t live = engine::GlTexture::liveBytes();
    // Uploaded directly, without going through the maker, so what is checked is the prepared sheet
    // alone. It has to outlive this call.
    auto atlas = DynamicAtlas::upload(*prepared);
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->texture()->base()->made());
    EXPECT_EQ(engine::GlTexture::liveBytes(), live);
    EXPECT_EQ(atlas->getNames(""), drawn->getNames(""));
    auto* image = stage().addChild(std::make_shared<engine::Image>(atlas->getTexture("box_00000")));
    image->setScale(8);
    const std::vector<uint32_t> shown = renderAll();
    EXPECT_TRUE(atlas->texture()->base()->made());
    image->setTexture(drawn->getTexture("box_00000"));
    image->setScale(8);
    EXPECT_EQ(renderAll(), shown) << "drawn the same as the atlas made at once";
    stage().removeChild(image, true);
    // Kept now: a later start reads it as kept.
    SheetDef keptOnly = def(*drawings);
    // keptOnly rules out drawing, so a result here proves that the worker's prepare wrote the
    // file.
    keptOnly.keptOnly = true;
    EXPECT_TRUE(maker.prepare(keptOnly));
    EXPECT_FALSE(logged("sheet cache"));
}

TEST_F(DynamicAtlasTest, ASheetMadeReadyForTheGpuOnAnotherThreadDrawsTheSame) {
    // As the ship and landing atlases are made ahead: drawn (or loaded) and
    // premultiplied on a worker, then only copied to the GPU.
    writeSmallSheet();
    auto drawings = sheet();
    auto drawn = DynamicAtlas::fromMovieClipContainer(*drawings, "txtr_test", 2.0, 0, true, true);
    ASSERT_TRUE(drawn);
    SheetDef ready = def(*drawings);
    ready.premultiplied = true;
    // Clears the stage first, so each call gives a picture of one atlas alone and two results can
    // be compared whole. numChildren already counts the image just added, so they stand at x = 12,
    // 24 and 36; the widest region is 8, so none overlap.
    auto show = [this](const std::shared_ptr<engine::TextureAtlas>& atlas) {
        stage().removeChildren(0, -1, true);
        for (const char* name : {"box_00000", "spin_00000", "spin_00001"}) {
            auto img = stage().addChild(std::make_shared<engine::Image>(atlas->getTexture(name)));
            img->setX(stage().numChildren() * 12);
            img->setY(10);
        }
        return renderAll();
    };
    const auto expected = show(drawn);
    // The same checks for both sources: a sheet drawn by prepare, and one that prepare reads back
    // from the cache folder.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept in the cache folder" : "drawn");
        SheetMaker maker(kept ? (dir_ / "kept").string() : "");
        if (kept) maker.upload(def(*drawings));  // keeps it
        // Inside this loop the name sheet means the prepared sheet and hides the fixture's
        // function of that name.
        auto sheet = std::async(std::launch::async, [&] { return maker.prepare(ready); }).get();
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->premultiplied);
        auto atlas = maker.upload(ready, std::move(sheet));
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->getNames(""), drawn->getNames(""));
        EXPECT_EQ(show(atlas), expected);
    }
    // While textures are exported (straight alpha), a premultiplied sheet is prepared again.
    SheetMaker maker;
    std::unique_ptr<SheetMaker::Sheet> premultiplied = maker.prepare(ready);
    ASSERT_TRUE(premultiplied);
    // Asserted because the rest of the test would prove nothing if the sheet handed over had
    // straight alpha already.
    ASSERT_TRUE(premultiplied->premultiplied);
    SheetDef exporting = ready;
    exporting.exportFolder = (dir_ / "export").string();
    auto atlas = maker.upload(exporting, std::move(premultiplied));
    ASSERT_TRUE(atlas);
    // The export must not change what is seen: the atlas draws as before although its sheet was
    // prepared anew.
    EXPECT_EQ(show(atlas), expected);
    const engine::Bitmap exported = engine::Bitmap::loadPng((dir_ / "export" / "txtr_test.png").string());
    ASSERT_FALSE(exported.empty());
    // Looks for one pixel with about half alpha and full blue. Premultiplied, the same pixel would
    // have a blue of about 0x80 and miss the bound of 0xF0. The other colours are opaque, so the
    // alpha range leaves them out.
    bool straight = false;
    for (int y = 0; y < exported.height() && !straight; ++y)
        for (int x = 0; x < exported.width() && !straight; ++x)
            straight = (exported.getPixel32(x, y) >> 24) > 0x70 && (exported.getPixel32(x, y) >> 24) < 0x90 &&
                       (exported.getPixel32(x, y) & 0xFF) > 0xF0;
    EXPECT_TRUE(straight) << "half-transparent blue is exported as blue";
}

TEST_F(DynamicAtlasTest, ADamagedKeptSheetIsDrawnAgain) {
    writeSmallSheet();
    const fs::path kept = dir_ / "kept";
    const fs::path file = kept / "txtr_test.sheet";
    SheetMaker maker(kept.string());
    auto drawings = sheet();
    ASSERT_TRUE(maker.upload(def(*drawings)));
    std::ifstream in(file, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the cases start to overwrite the same file.
    in.close();
    // Where the first region's record begins: with the 9 letters of the name, 4 + 4 + 8 + 4 + 9 +
    // 4 + 4 + 4 = 41. This follows the layout of the kept file by hand, so a change to that layout
    // has to be made here too.
    const size_t firstItem = 4 + 4 + 8 + 4 + std::string("txtr_test").size() + 4 + 4 + 4;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string offSheet = good;
    // Past the region's name, 41 + 4 + 9 + 4 = 58. The byte changed below is the last of the four
    // that hold x, the one that counts most.
    const size_t xAt = firstItem + 4 + std::string("box_00000").size() + 4;
    offSheet[xAt + 3] = char(0x7F);   // x far past the sheet's width
    std::string brokenPixels = good;
    // An exclusive or with a value other than 0 changes the byte whatever it was. Near the end it
    // hits the pixels and leaves the region records before them whole.
    brokenPixels[good.size() - 3] ^= char(0x5A);
    // Each kind of damage has a message of its own. The cut at firstItem + 6 falls inside the
    // first region's name, while the cut at half length only has to leave too little.
    const Case cases[] = {
        {"is no sheet cache", "not a kept sheet"},
        {"is cut short", good.substr(0, good.size() / 2)},
        {"is cut short", good.substr(0, firstItem + 6)},
        {"has a region off the sheet", offSheet},
        {"holds broken pixels", brokenPixels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.bytes);
        // Each case has to log its own reason, as two of them expect the same words.
        log_.clear();
        auto atlas = maker.upload(def(*drawings));
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->size(), 3u);
        EXPECT_EQ(atlas->getTexture("box_00000")->width(), 8);
        EXPECT_TRUE(logged(c.what));
        std::ifstream again(file, std::ios::binary);
        // Drawing again gives the very same bytes, so the damaged file has been replaced and not
        // just passed over.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), good);
    }
}

// ---- packing and names, no drawing involved ----

std::vector<TextureItem> blanks(const std::vector<std::pair<int, int>>& sizes) {
    // Items named i0, i1 and so on with blank pictures, as the layout looks at sizes only. They
    // start without a place; the functions under test fill that in.
    std::vector<TextureItem> items;
    for (size_t i = 0; i < sizes.size(); ++i)
        items.emplace_back(engine::Bitmap(sizes[i].first, sizes[i].second), "i" + std::to_string(i), "");
    return items;
}

TEST(DynamicAtlasLayout, RowsBreakPastTheCanvasWidthOnePixelApart) {
    struct Case {
        std::vector<std::pair<int, int>> sizes;
        std::vector<std::pair<int, int>> places;
        int w, h;
    };
    // In the first case the third item would end at 602 + 100 = 702, past 640, so it starts a row
    // at 50 + 1 = 51. In the second an item wider than the canvas still gets a row, and the sheet
    // grows to 700. In the third the next row starts below the tallest item (40 + 1), not the last
    // one.
    const Case cases[] = {
        {{{300, 50}, {300, 50}, {100, 50}}, {{0, 0}, {301, 0}, {0, 51}}, 601, 101},
        {{{700, 50}, {10, 20}}, {{0, 0}, {0, 51}}, 700, 71},
        {{{10, 40}, {10, 5}, {630, 5}}, {{0, 0}, {11, 0}, {0, 41}}, 630, 46},
    };
    for (const Case& c : cases) {
        auto items = blanks(c.sizes);
        // Results of the layout: the extent really used, without the gap after the last item, so
        // 301 + 300 = 601.
        int w = 0, h = 0;
        DynamicAtlas::layoutChildren(items, DynamicAtlas::DEFAULT_CANVAS_WIDTH, w, h);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].x, c.places[i].first) << i;
            EXPECT_EQ(items[i].y, c.places[i].second) << i;
        }
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST(DynamicAtlasLayout, PackingStaysWithinTheLargestTexture) {
    std::vector<std::string> errors;
    // This sink refers to a local list, so it must be taken out again before the test returns.
    engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    // 80 squares are 14 rows high at 640: the rows widen until the sheet fits 1024.
    auto items = blanks(std::vector<std::pair<int, int>>(80, {100, 100}));
    int w = 0, h = 0;
    DynamicAtlas::packWithin(items, 1024, "s", w, h);
    EXPECT_LE(w, 1024);
    EXPECT_LE(h, 1024);
    EXPECT_GT(w, 640);
    for (const auto& it : items) EXPECT_TRUE(it.placed);
    EXPECT_TRUE(errors.empty());

    // Too large for one texture: the oversized drawing and what has no room are left out, logged.
    auto tight = blanks({{2000, 10}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}});
    DynamicAtlas::packWithin(tight, 256, "s", w, h);
    EXPECT_FALSE(tight[0].placed);
    int placed = 0;
    for (const auto& it : tight) {
        // An item left out has no place in the sheet, so its x and y mean nothing and are not
        // checked.
        if (!it.placed) continue;
        ++placed;
        EXPECT_LE(it.x + it.width(), 256);
        EXPECT_LE(it.y + it.height(), 256);
    }
    EXPECT_EQ(placed, 4);
    EXPECT_LE(w, 256);
    EXPECT_LE(h, 256);
    // One message for the drawing that is too wide and one for the square without room. The first
    // packing logged none, so both come from the second.
    EXPECT_EQ(errors.size(), 2u);
    engine::Log::reset();
}

TEST(DynamicAtlasLayout, AppendIntToStringPadsWithZeros) {
    struct Case { int32_t n, places; const char* out; };
    // The second number is a least width, not a limit: 123456 keeps its six digits at 5 places,
    // and 0 places adds nothing. Five places give the endings seen in names such as box_00000.
    for (Case c : {Case{7, 5, "00007"}, Case{123456, 5, "123456"}, Case{0, 5, "00000"}, Case{12345, 5, "12345"},
                   Case{3, 0, "3"}}) {
        EXPECT_EQ(DynamicAtlas::appendIntToString(c.n, c.places), c.out);
    }
}

} // namespace
