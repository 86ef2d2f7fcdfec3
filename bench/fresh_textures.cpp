// A filter's pass made afresh after the title, as the warp filter's is during
// the count-down: a texture of 1 to 16 MiB on a framebuffer, checked whole,
// then cleared once (its first use) and freed. Reports the game thread's CPU
// time and page faults per pass, made (`made_ms`, `made_faults`) and first
// cleared (`clear_ms`, `clear_faults`), the texture's own part of the making
// apart (`texture_ms`, `texture_faults`): the texture made by the driver with
// small pages only (the rule after the title), or made as the game makes it
// (the rule lifted while it is made, see LargePages). The game runs with huge pages under
// the C library's large blocks; so must this benchmark:
//   GLIBC_TUNABLES=glibc.malloc.hugetlb=1 LP_NUM_THREADS=4 SDL_VIDEODRIVER=offscreen \
//       build/release/bench_fresh_textures
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "engine/LargePages.h"
#include "engine/app/Application.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace {

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

long faults() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_minflt + use.ru_majflt;
}

engine::Application& app() {
    static std::unique_ptr<engine::Application> a = [] {
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = 64;
        cfg.height = 64;
        return std::make_unique<engine::Application>(cfg);
    }();
    return *a;
}

} // namespace

// Arguments: the texture's side in pixels, and 1 for huge pages while it is made.
static void BM_FreshTexture(benchmark::State& state) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables || !std::strstr(tunables, "glibc.malloc.hugetlb=1")) {
        state.SkipWithError("run with GLIBC_TUNABLES=glibc.malloc.hugetlb=1, as the game runs");
        return;
    }
    if (!app().ok()) {
        state.SkipWithError("no GPU context");
        return;
    }
    const int side = static_cast<int>(state.range(0));
    const bool asTheGame = state.range(1) != 0;
    engine::LargePages::smallFromNowOn();
    double madeMs = 0, clearMs = 0;
    long madeFaults = 0, clearFaults = 0, made = 0;
    double textureMs = 0;
    long textureFaults = 0;
    for (auto _ : state) {
        double t0 = cpuMs();
        long f0 = faults();
        std::shared_ptr<engine::Texture> texture;
        GLuint raw = 0, fbo = 0;
        if (asTheGame) {
            texture = engine::Texture::empty(side, side);
        } else {
            glGenTextures(1, &raw);
            glBindTexture(GL_TEXTURE_2D, raw);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        textureMs += cpuMs() - t0;
        textureFaults += faults() - f0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture ? texture->base()->id() : raw, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            state.SkipWithError("the pass's framebuffer is incomplete");
            break;
        }
        madeMs += cpuMs() - t0;
        madeFaults += faults() - f0;
        t0 = cpuMs();
        f0 = faults();
        glViewport(0, 0, side, side);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        clearMs += cpuMs() - t0;
        clearFaults += faults() - f0;
        ++made;
        state.PauseTiming();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        if (texture) texture->dispose();
        if (raw) glDeleteTextures(1, &raw);
        glFinish();
        state.ResumeTiming();
    }
    const double n = made ? static_cast<double>(made) : 1.0;
    state.counters["texture_ms"] = textureMs / n;
    state.counters["texture_faults"] = static_cast<double>(textureFaults) / n;
    state.counters["made_ms"] = madeMs / n;
    state.counters["made_faults"] = static_cast<double>(madeFaults) / n;
    state.counters["clear_ms"] = clearMs / n;
    state.counters["clear_faults"] = static_cast<double>(clearFaults) / n;
    state.counters["MiB"] = static_cast<double>(side) * side * 4 / (1 << 20);
}
BENCHMARK(BM_FreshTexture)
    ->ArgsProduct({{512, 1024, 1448, 2048}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
