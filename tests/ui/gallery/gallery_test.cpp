// A headless gallery of the menu rows, cards and dialogs with sample data:
// every entry registered through GalleryRows.h is laid out on pages of
// 1280x800 in the game's theme, with the game's English texts and vector art.
// Each entry must lay out to a visible size. The pages are written as
// gallery_<n>.png into $ORVANDEL_SHOT_DIR, or beside the test program when it is unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GalleryRows.h"
#include "support/ShotPath.h"
#include "engine/Log.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/geom/Matrix.h"
#include "engine/rendering/Painter.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Toast.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "support/UiFixture.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "universe/Managers/ShipsManager.h"

namespace gallery {
// Widgets are built from registered factories, stacked in captioned columns on a stage, and each
// full page is rendered off screen and saved as a PNG. The entry list is a function-local static,
// created on first call, so objects in other source files can use it during static initialization
// in whatever order they are constructed. The suite sets up the shared atlases once, and each test
// gets fresh texts, save and settings before the factories run. The test then measures each item,
// places it, and hands a page over when the next item no longer fits.
std::vector<GalleryEntry>& galleryEntries() {
    static std::vector<GalleryEntry> entries;
    return entries;
}
} // namespace gallery

namespace {

// With the margin taken off, items should end by x = 1264 and y = 784.
constexpr double kPageW = 1280, kPageH = 800, kMargin = 16, kGap = 14, kCaption = 14;

std::string galleryOutDir() { return test_support::shotDir(); }

// Gives null when the sheet does not load, which the test reports for the main and interface
// atlases.
std::shared_ptr<engine::TextureAtlas> galleryAtlas(const char* sheet, const char* name, double scale) {
    auto vs = VectorSheet::load(sheet);
    return vs ? DynamicAtlas::fromMovieClipContainer(*vs, name, scale, 0, true, false) : nullptr;
}

void galleryShoot(engine::Stage& stage, const std::string& path) {
    engine::RenderTexture rt(int(kPageW), int(kPageH), true, 1.0);
    std::vector<uint32_t> px;
    rt.drawBundled([&] {
        rt.clear(0x0B1622, 1);
        engine::Matrix m;
        rt.draw(stage, &m);
        // Drawing is batched, so it is flushed before the pixels are read, and the read happens
        // inside the bundle while the render target is still the one drawn to.
        engine::Painter::current()->flush();
        px = engine::Painter::current()->readPixels(0, 0, int(kPageW), int(kPageH));
    });
    // A wrong pixel count ends this function before the loop below indexes the buffer; 1280 x 800
    // needs 1024000 values.
    ASSERT_EQ(px.size(), size_t(kPageW * kPageH));
    engine::Bitmap bmp{int(kPageW), int(kPageH)};
    // Pixels are stored row by row, so x = 5, y = 2 is index 2 * 1280 + 5 = 2565. The OR forces
    // full alpha, making the picture opaque.
    for (int y = 0; y < int(kPageH); ++y)
        for (int x = 0; x < int(kPageW); ++x) bmp.setPixel32(x, y, px[size_t(y) * size_t(kPageW) + size_t(x)] | 0xFF000000u);
    EXPECT_TRUE(bmp.savePng(path));
}

} // namespace

class Gallery : public ui_test::UiFixture {
protected:
    static void SetUpTestSuite() {
        app();   // the GL context first: the atlases are uploaded at once
        ShipType::Init();
        ModuleCatalogue::Init();
        Game::VECTOR_SPRITES = galleryAtlas("Atlas1", "txtr_main", 1);
        Game::VECTOR_INTERFACE = galleryAtlas("AtlasInterface", "txtr_interface", 0.8);
        Game::VECTOR_SPRITES_CHARS = galleryAtlas("AtlasCharacters", "txtr_chars", 0.7);
        Game::VECTOR_SPRITES_SHIPS = galleryAtlas("AtlasShips", "txtr_ships1", 0.5);
    }
    static void TearDownTestSuite() {
        Game::VECTOR_SPRITES.reset();
        Game::VECTOR_INTERFACE.reset();
        Game::VECTOR_SPRITES_CHARS.reset();
        Game::VECTOR_SPRITES_SHIPS.reset();
        MetalWorksMobileTheme::releaseShared();
    }
    void SetUp() override {
        UiFixture::SetUp();
        stage().setStageSize(kPageW, kPageH);
        engine::Bus::reset();
        lang::reset();
        std::ifstream in(std::string(ORVANDEL_SOURCE_DIR) + "/assets/lang/lang_en.json");
        ASSERT_TRUE(in.good());
        // With exceptions turned off, malformed JSON yields a discarded value instead of throwing.
        lang::addEntries(nlohmann::json::parse(in, nullptr, false), "lang_en", false);
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        screen::width = int(kPageW);
        screen::height = int(kPageH);
        MetalWorksMobileTheme::shared();
    }
    // Toasts, pop-ups and stage children go first, while the save, settings and texts they may use
    // still exist; the base fixture is torn down last.
    void TearDown() override {
        engine::Toast::hideAll();
        engine::PopUpManager::removeAllPopUps(true);
        stage().removeChildren(0, -1, true);
        ShipsManager::player_ship.reset();
        Save::current.reset();
        Game::save_settings.reset();
        lang::reset();
        engine::Bus::reset();
        UiFixture::TearDown();
    }
};

TEST_F(Gallery, EveryRowLaysOutOnPages) {
    auto& entries = gallery::galleryEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(Game::VECTOR_SPRITES, nullptr);
    EXPECT_NE(Game::VECTOR_INTERFACE, nullptr);
    const std::string dir = galleryOutDir();
    int page = 0;
    double x = kMargin, y = kMargin, columnW = 0;
    // Ends a page: runs a frame, shoots the stage, empties it and returns the cursor to the top
    // left. The number is raised before use, so the first file is gallery_1.png.
    auto flush = [&] {
        frame();
        galleryShoot(stage(), dir + "/gallery_" + std::to_string(++page) + ".png");
        stage().removeChildren(0, -1, true);
        x = y = kMargin;
        columnW = 0;
    };
    for (auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        std::shared_ptr<engine::DisplayObject> item;
        // A throwing factory fails the test but leaves item null, so the loop goes on to the
        // remaining entries.
        try {
            item = entry.make ? entry.make() : nullptr;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "factory threw: " << e.what();
        }
        if (!item) {
            engine::Log::warning("gallery: no item for " + entry.name);
            continue;
        }
        auto* control = dynamic_cast<engine::FeathersControl*>(item.get());
        if (control) control->setWidth(entry.width);
        // Layout is forced now, since the size read next decides where the item goes.
        engine::FeathersControl::validateObject(item.get());
        double w = control ? control->width() : item->width();
        double h = control ? control->height() : item->height();
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        // Starts a new column when caption and item would pass the bottom margin: at y = 700 with
        // h = 80, 794 exceeds 784. An item too tall for a whole column stays at the top of it, as
        // the second condition stops an endless move.
        if (y + kCaption + h > kPageH - kMargin && y > kMargin) {
            x += columnW + kGap * 2;
            y = kMargin;
            columnW = 0;
        }
        // Tested after the column change so that it sees the new x: at x = 1000 a width of 300
        // reaches 1300, beyond 1264. The current item is not on the stage yet and so opens the
        // next page.
        if (x + std::max(w, entry.width) > kPageW - kMargin && x > kMargin) flush();
        engine::TextFormat f;
        f.size = 10;
        f.color = 0x8FA8BF;
        f.horizontalAlign = engine::Align::Left;
        auto caption = std::make_shared<engine::TextField>(std::max(w, 200.0), kCaption, entry.name, f);
        caption->setPosition(x, y);
        stage().addChild(caption);
        item->setPosition(x, y + kCaption);
        stage().addChild(item);
        y += kCaption + h + kGap;
        columnW = std::max(columnW, std::max(w, entry.width));
    }
    // The loop shoots a page only when something no longer fits, so the last, partly filled one is
    // written here.
    if (stage().numChildren() > 0) flush();
    EXPECT_GE(page, 1);
}
