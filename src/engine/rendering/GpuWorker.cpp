#include "engine/rendering/GpuWorker.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/NeverWaits.h"
#include "engine/WorkerThread.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"

namespace engine {

// What a Pending and the worker share about one texture. Locked before the
// core when both are.
struct GpuWorker::Pending::State {
    std::shared_future<Made> answer;
    std::weak_ptr<GpuWorker::Core> core;
    std::thread::id asker = std::this_thread::get_id();   // the game thread
    std::mutex mutex;
    Made made;
    bool done = false;      // the worker has answered
    bool dropped = false;   // the holder let it go untaken
    bool taken = false;     // the game's now
    bool freed = false;     // freed by the worker
    // The texture's bytes counted as the worker's (Core::outstanding) while
    // it is asked for or made and neither taken nor freed.
    uint64_t counted = 0;
};

struct GpuWorker::Core {
    std::mutex mutex;
    bool stop = false;
    std::unique_ptr<WorkerThread> thread;
    // Textures made and neither taken nor freed yet.
    std::vector<std::shared_ptr<Pending::State>> held;
    // Whether the worker's context is current on its thread (set there, before any job).
    bool usable = false;
    std::atomic<bool> failed{false};
    std::atomic<long> made{0};
    std::atomic<long> freed{0};
    // The bytes of the textures asked for and not made yet (their size known
    // when asked) and of those made and neither taken nor freed: the GPU
    // memory the worker takes beside the game's own textures.
    std::atomic<uint64_t> outstanding{0};

    // `state` locked.
    void count(Pending::State& state, uint64_t bytes) {
        state.counted += bytes;
        outstanding += bytes;
    }
    void uncount(Pending::State& state) {
        outstanding -= state.counted;
        state.counted = 0;
    }

    // False (the job not given) before the thread is there and once the worker is ending.
    bool push(std::function<void()> job) {
        std::lock_guard<std::mutex> lock(mutex);
        if (stop || !thread) return false;
        thread->post(std::move(job));
        return true;
    }
    void forget(const Pending::State* state) {
        std::lock_guard<std::mutex> lock(mutex);
        held.erase(std::remove_if(held.begin(), held.end(), [state](const auto& h) { return h.get() == state; }),
                   held.end());
    }
    // On the worker's thread, its context current; `state` locked.
    void free(Pending::State& state) {
        if (state.freed || state.taken || !state.made.id) return;
        GLuint id = state.made.id;
        glDeleteTextures(1, &id);
        state.freed = true;
        ++freed;
        uncount(state);
    }
};

namespace {

bool platformMakeCurrent(void* window, void* context) {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context)) == 0;
}

std::shared_ptr<GlTexture> adopt(const GpuWorker::Made& made) {
    if (!made.id) return nullptr;
    return std::make_shared<GlTexture>(made.width, made.height, GlTexture::MadeElsewhere{made.id, made.withPixels});
}

} // namespace

GpuWorker::Pending& GpuWorker::Pending::operator=(Pending&& other) noexcept {
    if (this != &other) {
        drop();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool GpuWorker::Pending::ready() const {
    return state_ && state_->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void GpuWorker::Pending::wait() const {
    if (state_) state_->answer.wait();
}

std::shared_ptr<GlTexture> GpuWorker::Pending::take() {
    if (!state_) return nullptr;
    NeverWaits::check(ready(), state_->asker, "a texture of the GPU worker");
    std::shared_ptr<State> s = std::move(state_);
    const Made made = s->answer.get();
    auto core = s->core.lock();
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->freed || !made.id) return nullptr;
        s->taken = true;
        // The game's from now on, counted among its textures (adopt).
        if (core) core->uncount(*s);
    }
    if (core) core->forget(s.get());
    return adopt(made);
}

void GpuWorker::Pending::drop() {
    if (!state_) return;
    std::shared_ptr<State> s = std::move(state_);
    std::lock_guard<std::mutex> lock(s->mutex);
    if (s->taken || s->freed) return;
    s->dropped = true;
    // Still being made: the worker frees it once it is.
    if (!s->done || !s->made.id) return;
    // Made and held: freed on the worker (whose context is the one at hand on
    // any thread). A worker that is ending frees what it holds itself; one
    // that has ended freed it already.
    auto core = s->core.lock();
    if (!core) return;
    Core* c = core.get();
    core->push([c, s] {
        {
            std::lock_guard<std::mutex> stateLock(s->mutex);
            if (c->usable) c->free(*s);
        }
        c->forget(s.get());
    });
}

GpuWorker::GpuWorker(void* window, void* context, MakeCurrent makeCurrent)
    : window_(window), context_(context),
      makeCurrent_(makeCurrent ? std::move(makeCurrent) : MakeCurrent(platformMakeCurrent)),
      core_(std::make_shared<Core>()) {}

GpuWorker::~GpuWorker() {
    std::unique_ptr<WorkerThread> thread;
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        core_->stop = true;
        thread = std::move(core_->thread);
    }
    // The jobs given run, then the thread frees what is still held (end).
    thread.reset();
    if (ownContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(ownContext_));
    if (ownWindow_) SDL_DestroyWindow(static_cast<SDL_Window*>(ownWindow_));
}

bool GpuWorker::failed() const { return core_->failed.load(); }
long GpuWorker::texturesMade() const { return core_->made.load(); }
long GpuWorker::texturesFreed() const { return core_->freed.load(); }

long GpuWorker::texturesHeld() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    return static_cast<long>(core_->held.size());
}

uint64_t GpuWorker::outstandingBytes() const { return core_->outstanding.load(); }

bool GpuWorker::start() {
    if (started_) return !failed();
    started_ = true;
    auto* window = static_cast<SDL_Window*>(window_);
    if (!window || !context_ || !SDL_WasInit(SDL_INIT_VIDEO)) {
        core_->failed = true;
        return false;
    }
    // A window of its own (never shown) for the context to be current on: the
    // game's window is current on the game thread.
    ownWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (ownWindow_) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        ownContext_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(ownWindow_));
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        // Making a context makes it current: the game's is current again.
        SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context_));
    }
    if (!ownContext_) {
        Log::warning(std::string("GPU worker: no context of its own (") + SDL_GetError() +
                     "); large textures are made on the game thread");
        if (ownWindow_) SDL_DestroyWindow(static_cast<SDL_Window*>(ownWindow_));
        ownWindow_ = nullptr;
        core_->failed = true;
        return false;
    }
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->thread = std::make_unique<WorkerThread>([this] { begin(); }, [this] { end(); });
    return true;
}

void GpuWorker::begin() {
    core_->usable = makeCurrent_(ownWindow_, ownContext_);
    if (!core_->usable) {
        // Every job given is answered with no texture: its caller makes it on the game thread.
        core_->failed = true;
        Log::warning(std::string("GPU worker: its context cannot be made current (") + SDL_GetError() +
                     "); large textures are made on the game thread");
    }
}

void GpuWorker::end() {
    // The textures made and never taken go with the worker.
    std::vector<std::shared_ptr<Pending::State>> held;
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        held.swap(core_->held);
    }
    for (const auto& s : held) {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (core_->usable) core_->free(*s);
    }
    if (core_->usable) {
        glFinish();
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(ownWindow_), nullptr);
    }
}

namespace {

// Makes the texture on the worker's context (premultiplied RGBA, or nullptr).
unsigned makeHere(int width, int height, const uint8_t* pixels) {
    // Errors left by earlier jobs are not this texture's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        glDeleteTextures(1, &id);
        id = 0;
    } else {
        // Sampled as the game's textures are (without mip-maps), drawable at once.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

} // namespace

GpuWorker::Pending GpuWorker::none() const {
    auto state = std::make_shared<Pending::State>();
    std::promise<Made> answer;
    state->answer = answer.get_future().share();
    state->done = true;
    answer.set_value(Made{});
    return Pending(std::move(state));
}

GpuWorker::Pending GpuWorker::post(uint64_t bytes, std::function<Made()> job) {
    auto state = std::make_shared<Pending::State>();
    auto answer = std::make_shared<std::promise<Made>>();
    state->answer = answer->get_future().share();
    state->core = core_;
    Core* core = core_.get();
    // Within the budget with the game's textures and the worker's own (those
    // asked for, and those made that nobody took yet).
    const uint64_t budget = GlTexture::budget();
    const bool room = bytes == 0 || budget == 0 || GlTexture::liveBytes() + core->outstanding.load() + bytes <= budget;
    if (room) core->count(*state, bytes);   // not locked yet: nobody else holds the state
    const bool given = room && start() && core->push([core, state, answer, job = std::move(job)] {
        Made made;
        if (core->usable) {
            try {
                made = job();
            } catch (...) {
                made = Made{};   // no memory for the picture, say: the caller makes it
            }
            // Wholly there before the game's context takes it.
            GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            if (fence) {
                glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
                glDeleteSync(fence);
            } else {
                glFinish();
            }
        }
        if (made.id) ++core->made;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->made = made;
            state->done = true;
            // What it takes once made: its size known now for a picture drawn
            // here, and nothing when none was made.
            core->uncount(*state);
            if (made.id)
                core->count(*state, static_cast<uint64_t>(made.width) * static_cast<uint64_t>(made.height) * 4);
            if (state->dropped) {
                // Its holder went while it was made.
                core->free(*state);
            } else if (made.id) {
                std::lock_guard<std::mutex> coreLock(core->mutex);
                core->held.push_back(state);
            }
        }
        answer->set_value(made);
    });
    if (!given) {
        core->uncount(*state);
        state->done = true;
        answer->set_value(Made{});
    }
    return Pending(std::move(state));
}

GpuWorker::Pending GpuWorker::makeTexture(int width, int height, const uint8_t* pixels,
                                          std::shared_ptr<const void> pixelsOwner) {
    if (width < 1 || height < 1) return none();
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
    return post(bytes, [width, height, pixels, owner = std::move(pixelsOwner)] {
        return Made{makeHere(width, height, pixels), width, height, pixels != nullptr};
    });
}

GpuWorker::Pending GpuWorker::makeTexture(std::function<Bitmap()> picture) {
    return post(0, [picture = std::move(picture)] {
        Bitmap b = picture ? picture() : Bitmap();
        if (b.empty()) return Made{};
        GlTexture::premultiply(b.data(), b.data(), static_cast<size_t>(b.width()) * b.height());
        return Made{makeHere(b.width(), b.height(), b.data()), b.width(), b.height(), true};
    });
}

} // namespace engine
