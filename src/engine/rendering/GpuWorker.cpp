#include "engine/rendering/GpuWorker.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <utility>

#include "engine/Log.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"

namespace engine {

GpuWorker::GpuWorker(void* window, void* context) : window_(window), context_(context) {}

GpuWorker::~GpuWorker() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    if (ownContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(ownContext_));
    if (ownWindow_) SDL_DestroyWindow(static_cast<SDL_Window*>(ownWindow_));
}

bool GpuWorker::start() {
    if (started_) return !failed_;
    started_ = true;
    auto* window = static_cast<SDL_Window*>(window_);
    if (!window || !context_ || !SDL_WasInit(SDL_INIT_VIDEO)) {
        failed_ = true;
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
        failed_ = true;
        return false;
    }
    thread_ = std::thread([this] { run(); });
    return true;
}

void GpuWorker::run() {
    const bool current =
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(ownWindow_), static_cast<SDL_GLContext>(ownContext_)) == 0;
    if (!current) Log::warning(std::string("GPU worker: its context is not current: ") + SDL_GetError());
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(ownWindow_), nullptr);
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

std::shared_future<GpuWorker::Made> GpuWorker::post(uint64_t bytes, std::function<Made()> job) {
    auto done = std::make_shared<std::promise<Made>>();
    std::shared_future<Made> answer = done->get_future().share();
    const bool room = bytes == 0 || GlTexture::budget() == 0 || GlTexture::liveBytes() + bytes <= GlTexture::budget();
    if (!room || !start()) {
        done->set_value(Made{});
        return answer;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back([this, done, job = std::move(job)] {
            Made made = job();
            if (made.id) ++made_;
            // Wholly there before the game's context takes it.
            GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            if (fence) {
                glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
                glDeleteSync(fence);
            } else {
                glFinish();
            }
            done->set_value(made);
        });
    }
    wake_.notify_one();
    return answer;
}

std::shared_future<GpuWorker::Made> GpuWorker::makeTexture(int width, int height, const uint8_t* pixels,
                                                           std::shared_ptr<const void> pixelsOwner) {
    if (width < 1 || height < 1) {
        std::promise<Made> none;
        none.set_value(Made{});
        return none.get_future().share();
    }
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
    return post(bytes, [width, height, pixels, owner = std::move(pixelsOwner)] {
        return Made{makeHere(width, height, pixels), width, height, pixels != nullptr};
    });
}

std::shared_future<GpuWorker::Made> GpuWorker::makeTexture(std::function<Bitmap()> picture) {
    return post(0, [picture = std::move(picture)] {
        Bitmap b = picture ? picture() : Bitmap();
        if (b.empty()) return Made{};
        GlTexture::premultiply(b.data(), b.data(), static_cast<size_t>(b.width()) * b.height());
        return Made{makeHere(b.width(), b.height(), b.data()), b.width(), b.height(), true};
    });
}

std::shared_ptr<GlTexture> GpuWorker::adopt(const Made& made) {
    if (!made.id) return nullptr;
    return std::make_shared<GlTexture>(made.width, made.height, GlTexture::MadeElsewhere{made.id, made.withPixels});
}

} // namespace engine
