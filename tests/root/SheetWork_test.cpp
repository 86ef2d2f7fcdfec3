// The owner of the sheet work: its worker ends (the jobs given run to their
// end) before the maker they read goes, however the owner is let go; a sheet
// taken before it is prepared stops the test build.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "root/SheetJob.h"
#include "root/SheetWork.h"
#include "GroundSheet.h"
#include "support/GlFixture.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

namespace fs = std::filesystem;

class SheetWorkTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        dir_ = root_test::groundSheetFolder("orvandel_sheet_work_");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        GlFixture::TearDown();
    }
    fs::path dir_;
};

TEST_F(SheetWorkTest, ItsWorkerEndsBeforeTheMakerItsJobsRead) {
    // The job's drawings are read, then held, while the owner is let go: the
    // job then has the maker prepare its sheet (a maker already gone would be
    // read after it was freed).
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::atomic<bool> reading{false};
    const std::string folder = (dir_ / "sheet").string();
    auto work = std::make_unique<SheetWork>((dir_ / "kept").string(), std::string(),
                                            [&, folder](const std::string& cls) {
                                                reading = true;
                                                opened.wait();
                                                return VectorSheet::fromFolder(folder, cls);
                                            });
    SheetJob job = work->post("Ground", SheetDef{.name = "txtr_landing"});
    while (!reading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<bool> gone{false};
    std::thread letGo([&] {
        work.reset();
        gone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(gone) << "the owner waits for the job it gave";
    open.set_value();
    letGo.join();
    EXPECT_TRUE(gone);
    std::shared_ptr<SheetJob::Prepared> prepared = job.take();
    ASSERT_NE(prepared, nullptr);
    ASSERT_NE(prepared->sheet, nullptr) << "prepared by the maker to its end";
    EXPECT_EQ(prepared->sheet->bitmap.empty(), false);
    EXPECT_TRUE(fs::exists(dir_ / "kept" / "txtr_landing.sheet")) << "and kept by it";
}

// A frame never waits for the sheet worker: a sheet taken before it is
// prepared, on the thread that posted it, stops the test build there (a
// caller that means to wait says so: wait). Taken once prepared, nothing stops.
TEST_F(SheetWorkTest, ASheetTakenBeforeItIsPreparedStopsTheTestBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a check of debug builds";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = (dir_ / "sheet").string();
    // Its drawings read slowly, long past the take (without the check, the take
    // waits for them and the test goes on: it does not stop).
    auto slowly = [folder](const std::string& cls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return VectorSheet::fromFolder(folder, cls);
    };
    EXPECT_DEATH(
        {
            SheetWork work((dir_ / "kept").string(), std::string(), slowly);
            SheetJob job = work.post("Ground", SheetDef{.name = "txtr_landing"});
            job.take();
        },
        "a sheet of the sheet worker is taken before its worker answered");
    SheetWork work((dir_ / "kept").string(), std::string(), slowly);
    SheetJob job = work.post("Ground", SheetDef{.name = "txtr_landing"});
    job.wait();
    std::shared_ptr<SheetJob::Prepared> prepared = job.take();
    ASSERT_NE(prepared, nullptr);
    EXPECT_NE(prepared->sheet, nullptr);
}

} // namespace
