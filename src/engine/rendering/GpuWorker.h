#pragma once
// A thread with a GL context of its own that shares its textures with the
// game's: a large texture is made there (the driver takes and fills its memory,
// and the pixels given are copied in) while the game thread draws its frames,
// and the game thread takes it once it is made. A texture of 9 MB filled in
// one game frame took that frame 13-33 ms of the game thread's time on a
// loaded machine; made here it takes the frame nothing.
//
// Made by the application with its context; the thread (a WorkerThread) and
// its context are started at the first job (on the game thread, whose context
// is current), and ended with the worker, before the application's context.
// A worker that cannot work (the platform gave it no context, or its context
// cannot be made current on its thread) hands every job back: it answers with
// no texture, and the caller makes its texture itself on the game thread.
//
// Every texture it makes belongs to the Pending that asked for it until taken
// (take): a Pending dropped untaken has the worker free the texture, now or as
// soon as it is made, and the worker frees those still held when it ends.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

namespace engine {

class Bitmap;
class GlTexture;

class GpuWorker {
public:
    // Makes `context` current on the worker's thread with `window` (the
    // platform's call, SDL_GL_MakeCurrent); false when it could not.
    using MakeCurrent = std::function<bool(void* window, void* context)>;

    // `window` and `context`: the game's SDL window and GL context (current
    // on the game thread when the first job is given). `makeCurrent`: empty
    // for the platform's own (a stand-in shows a platform that refuses).
    GpuWorker(void* window, void* context, MakeCurrent makeCurrent = {});
    // Lets the jobs given run, frees the textures made and never taken, then
    // ends the thread.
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

    // A texture asked of the worker: taken by its holder once made, or freed
    // by the worker when the holder lets it go untaken. Game thread only.
    class Pending {
    public:
        Pending() = default;
        ~Pending() { drop(); }
        Pending(Pending&&) noexcept = default;
        Pending& operator=(Pending&& other) noexcept;
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;

        bool valid() const { return state_ != nullptr; }
        // The worker has answered (a texture made, or none).
        bool ready() const;
        // Waits for the worker's answer: only where a wait is meant (a
        // drawing that needs the texture now, a load that waits for its files).
        void wait() const;
        // The texture as the game's (its memory counted from now on) once the
        // worker has answered; nullptr when none was made. The Pending is
        // empty after. Taken before the answer on the thread that asked, it
        // would wait there: a fault a debug build stops at (NeverWaits).
        std::shared_ptr<GlTexture> take();
        // Lets the texture go untaken: the worker frees it. Empty after.
        void drop();

        // What it and the worker share (GpuWorker.cpp).
        struct State;

    private:
        friend class GpuWorker;
        explicit Pending(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    // A texture of RGBA pixels premultiplied already (`pixels` w x h, alive
    // while `pixelsOwner` is: the job keeps it until the texture is made,
    // whatever becomes of the caller; nullptr: transparent). Game thread only.
    Pending makeTexture(int width, int height, const uint8_t* pixels, std::shared_ptr<const void> pixelsOwner = nullptr);
    // A texture of the picture `picture` gives on the worker (straight RGBA,
    // premultiplied there; an empty one makes none). Game thread only.
    Pending makeTexture(std::function<Bitmap()> picture);

    // True once the worker cannot work (its context could not be made, or
    // not made current on its thread): jobs answer no texture at once, and
    // callers make their textures on the game thread.
    bool failed() const;
    // Textures made on the worker so far, those of them the worker freed
    // (their holder let them go untaken, or it ended with them), and those
    // made and neither taken nor freed yet.
    long texturesMade() const;
    long texturesFreed() const;
    long texturesHeld() const;
    // The GPU memory of the worker's textures: those asked for and not made
    // yet (a picture drawn on the worker counts once it is made, its size
    // unknown before) and those made and neither taken nor freed. A texture
    // asked for is made only within the budget (GlTexture::budget) with these
    // and the game's own; taken, it is counted as the game's.
    uint64_t outstandingBytes() const;

private:
    struct Core;
    bool start();
    // Runs `job` on the worker (its answer the texture it made) and answers
    // once the GPU has done it; no texture at once without a worker.
    Pending post(uint64_t bytes, std::function<Made()> job);
    // A Pending answered already, with no texture.
    Pending none() const;
    // On the worker's thread: its context made current there before any job;
    // what is still held freed and the context let go after the last.
    void begin();
    void end();

    void* window_;
    void* context_;
    MakeCurrent makeCurrent_;
    void* ownWindow_ = nullptr;
    void* ownContext_ = nullptr;
    bool started_ = false;
    // What the thread and the Pendings share (a Pending may outlive the worker).
    std::shared_ptr<Core> core_;
};

} // namespace engine
