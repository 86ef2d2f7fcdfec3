// The landing's atlas made ahead: its sheet prepared on the sheet worker, its
// texture made on the GPU worker (off the game thread), then the atlas on it;
// without a GPU worker the prepared sheet is handed back to be made whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/WorkerThread.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/rendering/GpuWorker.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "root/LandingSheet.h"
#include "root/SheetWork.h"
#include "GroundSheet.h"
#include "support/GlFixture.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

namespace fs = std::filesystem;

class LandingSheetTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        dir_ = root_test::groundSheetFolder("orvandel_landing_sheet_");
    }
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        fs::remove_all(dir_);
        GlFixture::TearDown();
    }
    SheetJob job() { return sheets_.post("Ground", SheetDef{.name = "txtr_landing", .exportFolder = {}, .premultiplied = true}); }
    fs::path dir_;
    SheetWork sheets_{{}, {}, [this](const std::string& cls) {
                          return VectorSheet::fromFolder((dir_ / "sheet").string(), cls);
                      }};
};

TEST_F(LandingSheetTest, ItsTextureIsMadeOnTheGpuWorkerAndTheAtlasOnIt) {
    engine::GpuWorker* gpu = app().painter().gpuWorker();
    ASSERT_NE(gpu, nullptr);
    const long madeBefore = gpu->texturesMade();
    const uint64_t liveBefore = engine::GlTexture::liveBytes();
    LandingSheet landing;
    EXPECT_TRUE(landing.idle());
    landing.start(job(), gpu);
    EXPECT_EQ(landing.state(), LandingSheet::State::Preparing);
    // A frame's step a frame, as the game's frame hook takes them, until it is ready.
    for (int i = 0; i < 5000 && !landing.step(false); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(landing.state(), LandingSheet::State::Ready);
    EXPECT_EQ(gpu->texturesMade() - madeBefore, 1) << "made on the GPU worker";
    std::shared_ptr<SheetJob::Prepared> prepared;
    auto atlas = landing.finish(false, prepared);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(prepared, nullptr) << "nothing left to make whole";
    EXPECT_TRUE(landing.idle());
    EXPECT_EQ(engine::GlTexture::liveBytes() - liveBefore, uint64_t{6 * 4 * 4});
    auto image = stage().addChild(std::make_shared<engine::Image>(atlas->getTexture("ground_00000")));
    image->setPosition(10, 10);
    EXPECT_TRUE(testing_support::colorNear(pixelAt(12, 12), 0xFFFF0000));
}

TEST_F(LandingSheetTest, WithoutAWorkingGpuWorkerOrWhileExportedThePreparedSheetIsHandedBack) {
    // A worker whose context cannot be made current on its thread hands its jobs back.
    engine::GpuWorker refusing(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext(),
                               [](void*, void*) { return false; });
    struct Case {
        const char* what;
        engine::GpuWorker* gpu;
        bool exported;
    };
    for (const Case& c : {Case{"no GPU worker", nullptr, false}, Case{"exported", app().painter().gpuWorker(), true},
                          Case{"a GPU worker that cannot work", &refusing, false}}) {
        SCOPED_TRACE(c.what);
        LandingSheet landing;
        landing.start(job(), c.gpu);
        std::shared_ptr<SheetJob::Prepared> prepared;
        EXPECT_EQ(landing.finish(c.exported, prepared), nullptr);
        ASSERT_NE(prepared, nullptr);
        ASSERT_NE(prepared->sheet, nullptr);
        EXPECT_TRUE(prepared->sheet->premultiplied);
        EXPECT_TRUE(landing.idle());
    }
    EXPECT_EQ(refusing.texturesMade(), 0);
}

TEST_F(LandingSheetTest, OneDroppedWhileItsTextureIsMadeLeavesNothingBehind) {
    engine::GpuWorker* gpu = app().painter().gpuWorker();
    ASSERT_NE(gpu, nullptr);
    const long freedBefore = gpu->texturesFreed();
    const uint64_t liveBefore = engine::GlTexture::liveBytes();
    // The worker held busy until the sheet is dropped.
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    engine::GpuWorker::Pending busy = gpu->makeTexture([opened] {
        opened.wait();
        return engine::Bitmap();
    });
    {
        LandingSheet landing;
        landing.start(job(), gpu);
        while (!landing.workDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        landing.step(false);
        ASSERT_EQ(landing.state(), LandingSheet::State::Uploading);
        // The game leaves the planet menu (or ends) before the texture is taken.
    }
    open.set_value();
    {
        engine::GpuWorker::Pending last = gpu->makeTexture(1, 1, nullptr);
        last.wait();   // every job before it has run
        last.take();
    }
    EXPECT_EQ(gpu->texturesFreed() - freedBefore, 1) << "the sheet's texture freed by the worker";
    EXPECT_EQ(gpu->texturesHeld(), 0);
    EXPECT_EQ(engine::GlTexture::liveBytes(), liveBefore);
}

} // namespace
