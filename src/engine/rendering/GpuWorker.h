#pragma once
// A thread with a GL context of its own that shares its textures with the
// game's: a large texture is made there (the driver takes and fills its memory,
// and the pixels given are copied in) while the game thread draws its frames,
// and the game thread takes it once it is made. A texture of 9 MB filled in
// one game frame took that frame 13-33 ms of the game thread's time on a
// loaded machine; made here it takes the frame nothing.
//
// Made by the application with its context; the thread and its context are
// started at the first job (on the game thread, whose context is current).
// Without a context of its own (the platform gave none) jobs answer failed and
// the caller makes its texture itself.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class Bitmap;
class GlTexture;

class GpuWorker {
public:
    // `window` and `context`: the game's SDL window and GL context (current
    // on the game thread when the first job is given).
    GpuWorker(void* window, void* context);
    ~GpuWorker();
    GpuWorker(const GpuWorker&) = delete;
    GpuWorker& operator=(const GpuWorker&) = delete;

    // A texture made on the worker: its GL name once it is wholly there for
    // the game's context (0 when it could not be made: no worker context, no
    // memory, no picture), its size, and whether it was made with pixels.
    struct Made {
        unsigned id = 0;
        int width = 0, height = 0;
        bool withPixels = false;
    };
    // A texture of RGBA pixels premultiplied already (`pixels` w x h, alive
    // while `pixelsOwner` is: the job keeps it until the texture is made,
    // whatever becomes of the caller; nullptr: transparent). Game thread only.
    std::shared_future<Made> makeTexture(int width, int height, const uint8_t* pixels,
                                         std::shared_ptr<const void> pixelsOwner = nullptr);
    // A texture of the picture `picture` gives on the worker (straight RGBA,
    // premultiplied there; an empty one makes none). Game thread only.
    std::shared_future<Made> makeTexture(std::function<Bitmap()> picture);
    // The texture of a finished makeTexture as the game's (its memory counted
    // from now on); nullptr when none was made. Game thread only.
    static std::shared_ptr<GlTexture> adopt(const Made& made);

    // True once the worker's context could not be made: jobs answer 0 at once.
    bool failed() const { return failed_; }
    // Textures made on the worker so far.
    long texturesMade() const { return made_.load(); }

private:
    bool start();
    // Runs `job` on the worker (its answer the texture it made) and answers
    // once the GPU has done it; 0 at once without a worker.
    std::shared_future<Made> post(uint64_t bytes, std::function<Made()> job);
    void run();

    void* window_;
    void* context_;
    void* ownWindow_ = nullptr;
    void* ownContext_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::atomic<long> made_{0};
    std::thread thread_;
};

} // namespace engine
