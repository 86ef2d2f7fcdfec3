// The GPU worker alone: a texture whose taker goes while it is made (or once
// it is made) is freed by the worker; the pixels a job was given stay alive
// until it has used them; a worker whose context cannot be made current on
// its thread hands every job back with no texture, without running it; its
// textures in flight and held untaken count in the memory budget; a texture
// taken before the worker answered stops the test build.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/rendering/GpuWorker.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "support/GlFixture.h"

namespace {

// Holds a job on the worker until opened.
class Latch {
public:
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        wake_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool open_ = false;
};

engine::Bitmap picture(int w, int h) {
    engine::Bitmap b(w, h);
    for (size_t i = 0; i < b.byteSize(); ++i) b.data()[i] = 0xFF;
    return b;
}

class GpuWorkerTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        window_ = SDL_GL_GetCurrentWindow();
        context_ = SDL_GL_GetCurrentContext();
        ASSERT_NE(window_, nullptr);
        ASSERT_NE(context_, nullptr);
    }
    // A job behind every one given so far has answered: they have all run.
    static void settle(engine::GpuWorker& worker) { taken(worker.makeTexture(1, 1, nullptr)); }
    // The texture once the worker has answered, waited for.
    static std::shared_ptr<engine::GlTexture> taken(engine::GpuWorker::Pending&& pending) {
        pending.wait();
        return pending.take();
    }
    void* window_ = nullptr;
    void* context_ = nullptr;
};

TEST_F(GpuWorkerTest, ATextureWhoseTakerWentIsFreedByTheWorker) {
    // The taker goes while the job waits on the worker, or once its texture is made.
    for (const bool whileMade : {true, false}) {
        SCOPED_TRACE(whileMade ? "gone while it is made" : "gone once it is made");
        engine::GpuWorker worker(window_, context_);
        auto latch = std::make_shared<Latch>();
        {
            engine::GpuWorker::Pending pending = worker.makeTexture([latch] {
                latch->wait();
                return picture(32, 16);
            });
            if (!whileMade) {
                latch->open();
                while (!pending.ready()) SDL_Delay(1);
                EXPECT_EQ(worker.texturesHeld(), 1) << "made, held for its taker";
            }
        }
        latch->open();
        settle(worker);
        EXPECT_EQ(worker.texturesMade(), 2);
        EXPECT_EQ(worker.texturesFreed(), 1) << "the texture nobody took";
        EXPECT_EQ(worker.texturesHeld(), 0);
        EXPECT_FALSE(worker.failed());
    }
}

TEST_F(GpuWorkerTest, AJobKeepsItsPixelsWhileItWaitsAndItsTextureIsTheTakers) {
    engine::GpuWorker worker(window_, context_);
    Latch latch;
    engine::GpuWorker::Pending first = worker.makeTexture([&latch] {
        latch.wait();
        return picture(4, 4);
    });
    engine::GpuWorker::Pending second;
    {
        // The caller's pixels go while the job waits behind the first.
        auto pixels = std::make_shared<std::vector<uint8_t>>(64 * 32 * 4, 0x80);
        second = worker.makeTexture(64, 32, pixels->data(), pixels);
    }
    latch.open();
    second.wait();
    const uint64_t before = engine::GlTexture::liveBytes();
    std::shared_ptr<engine::GlTexture> texture = second.take();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(engine::GlTexture::liveBytes() - before, uint64_t{64 * 32 * 4}) << "counted as the game's once taken";
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(second.take(), nullptr) << "taken once";
    texture->dispose();
    taken(std::move(first))->dispose();
    EXPECT_EQ(worker.texturesFreed(), 0) << "taken textures are their takers' to free";
    EXPECT_EQ(worker.texturesHeld(), 0);
}

TEST_F(GpuWorkerTest, TexturesNeverTakenGoWithTheWorker) {
    engine::GpuWorker::Pending kept;
    {
        engine::GpuWorker worker(window_, context_);
        kept = worker.makeTexture(16, 16, nullptr);
        settle(worker);
        EXPECT_EQ(worker.texturesHeld(), 1);
    }
    // The worker freed it as it ended: its name is nobody's to take.
    EXPECT_TRUE(kept.ready());
    EXPECT_EQ(kept.take(), nullptr);
}

TEST_F(GpuWorkerTest, AWorkerWhoseContextCannotBeMadeCurrentHandsItsJobsBack) {
    engine::GpuWorker worker(window_, context_, [](void*, void*) { return false; });
    int drawn = 0;
    auto job = [&drawn] {
        ++drawn;
        return picture(8, 8);
    };
    EXPECT_EQ(taken(worker.makeTexture(job)), nullptr) << "answered with no texture: the caller makes it";
    EXPECT_TRUE(worker.failed());
    engine::GpuWorker::Pending later = worker.makeTexture(job);
    EXPECT_TRUE(later.ready()) << "answered at once once it failed";
    EXPECT_EQ(later.take(), nullptr);
    EXPECT_EQ(taken(worker.makeTexture(32, 32, nullptr)), nullptr);
    EXPECT_EQ(drawn, 0) << "no job ran on a context that is not current";
    EXPECT_EQ(worker.texturesMade(), 0);
}

TEST_F(GpuWorkerTest, ItsTexturesInFlightAndHeldUntakenCountInTheBudget) {
    constexpr uint64_t kOne = 64 * 64 * 4;
    // Room for two such textures beside the game's own, not for three.
    struct BudgetBack {
        ~BudgetBack() { engine::GlTexture::setBudget(0); }
    } back;
    engine::GlTexture::setBudget(engine::GlTexture::liveBytes() + 2 * kOne + kOne / 2);
    engine::GpuWorker worker(window_, context_);
    // The worker held busy: the textures asked after its job wait, in flight.
    auto latch = std::make_shared<Latch>();
    struct Opened {
        std::shared_ptr<Latch> latch;
        ~Opened() { latch->open(); }   // however the test ends, before the worker does
    } opened{latch};
    engine::GpuWorker::Pending busy = worker.makeTexture([latch] {
        latch->wait();
        return engine::Bitmap();
    });
    engine::GpuWorker::Pending first = worker.makeTexture(64, 64, nullptr);
    engine::GpuWorker::Pending second = worker.makeTexture(64, 64, nullptr);
    EXPECT_EQ(worker.outstandingBytes(), 2 * kOne) << "two in flight";
    engine::GpuWorker::Pending third = worker.makeTexture(64, 64, nullptr);
    ASSERT_TRUE(third.ready()) << "no room beside the two in flight: handed back at once, made by the caller";
    EXPECT_EQ(third.take(), nullptr);
    latch->open();
    first.wait();
    second.wait();
    EXPECT_EQ(worker.texturesHeld(), 2);
    EXPECT_EQ(worker.outstandingBytes(), 2 * kOne) << "made, held for their takers";
    engine::GpuWorker::Pending fourth = worker.makeTexture(64, 64, nullptr);
    ASSERT_TRUE(fourth.ready()) << "no room beside the two held untaken";
    EXPECT_EQ(fourth.take(), nullptr);

    std::shared_ptr<engine::GlTexture> mine = first.take();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(worker.outstandingBytes(), kOne) << "taken, it counts as the game's";
    second.drop();
    settle(worker);
    EXPECT_EQ(worker.outstandingBytes(), 0u) << "let go untaken, freed by the worker";
    EXPECT_NE(taken(worker.makeTexture(64, 64, nullptr)), nullptr) << "room again beside the game's own";
    EXPECT_EQ(taken(std::move(busy)), nullptr);
    mine->dispose();
}

// A frame never waits for the worker: a texture taken before the worker has
// answered, on the thread that asked for it, stops the test build there (a
// caller that means to wait says so: wait). Taken once answered, nothing stops.
TEST_F(GpuWorkerTest, ATextureTakenBeforeTheWorkerAnsweredStopsTheTestBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a check of debug builds";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            // The worker kept busy long past the take (without the check, the
            // take waits for it and the test goes on: it does not stop).
            engine::GpuWorker worker(window_, context_);
            engine::GpuWorker::Pending busy = worker.makeTexture([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return picture(4, 4);
            });
            engine::GpuWorker::Pending early = worker.makeTexture(8, 8, nullptr);
            early.take();
        },
        "a texture of the GPU worker is taken before its worker answered");
    engine::GpuWorker worker(window_, context_);
    engine::GpuWorker::Pending answered = worker.makeTexture(8, 8, nullptr);
    answered.wait();
    std::shared_ptr<engine::GlTexture> texture = answered.take();
    ASSERT_NE(texture, nullptr);
    texture->dispose();
}

} // namespace
