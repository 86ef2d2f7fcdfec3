#include "system/VectorToRaster/SvgDrawingProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/ParallelFor.h"

extern char** environ;

namespace {

// Opens every request, so that a stray process on the other end is told apart.
constexpr uint32_t kWireMagic = 0x4F535647;  // "OSVG"
// Whatever arrives is checked against these before memory is taken for it.
constexpr uint32_t kWireMaxFiles = 1u << 16;
constexpr uint32_t kWireMaxText = 1u << 16;
constexpr int32_t kWireMaxSide = 16384 + 2 * 1024;

using Clock = std::chrono::steady_clock;

// The one clock the game waits on its drawing process by: a request written,
// an answer read and the process's leaving all wait through it, each until
// the same point in time.
class Deadline {
public:
    explicit Deadline(Clock::time_point until) : until_(until) {}
    // Waits until `fd` is ready for `events`; false once the time is up
    // (passed() then) or when the system cannot wait on it.
    bool wait(int fd, short events) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until_ - Clock::now());
            if (left.count() <= 0) {
                passed_ = true;
                return false;
            }
            pollfd p{fd, events, 0};
            // Rounded up: a wait never ends a little before its time.
            const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1 << 30)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n > 0) return true;
        }
    }
    bool passed() const { return passed_; }

private:
    Clock::time_point until_;
    bool passed_ = false;
};

// Whole reads and writes of a stream, retried over interruptions and short
// transfers. Writes never raise SIGPIPE: a drawing process that died is an
// answer (false), not the end of the game. With a deadline (the game's side)
// every part waits through it; without one (the drawing process's own side)
// a call waits as long as the game takes.
bool wireWrite(int fd, const void* data, size_t size, bool socket, Deadline* deadline = nullptr) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        if (deadline && !deadline->wait(fd, POLLOUT)) return false;
        const ssize_t n = socket ? ::send(fd, p, size, MSG_NOSIGNAL) : ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool wireRead(int fd, void* data, size_t size, Deadline* deadline = nullptr) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        if (deadline && !deadline->wait(fd, POLLIN)) return false;
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A handle on the process that becomes readable once it has ended (-1 where
// the system has none).
int processHandle(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

template <class T>
bool wirePut(std::string& into, const T& v) {
    into.append(reinterpret_cast<const char*>(&v), sizeof v);
    return true;
}

template <class T>
bool wireGet(int fd, T& v, Deadline* deadline = nullptr) {
    return wireRead(fd, &v, sizeof v, deadline);
}

bool wireGetText(int fd, std::string& s, Deadline* deadline = nullptr) {
    uint32_t n = 0;
    if (!wireGet(fd, n, deadline) || n > kWireMaxText) return false;
    s.resize(n);
    return n == 0 || wireRead(fd, s.data(), n, deadline);
}

std::string seconds(std::chrono::milliseconds ms) {
    const long long s10 = (ms.count() + 50) / 100;
    return std::to_string(s10 / 10) + (s10 % 10 ? "." + std::to_string(s10 % 10) : "") + " s";
}

} // namespace

// Ends the drawing process (its input ends, so it leaves) and waits for it
// up to `bound`, then ends it with SIGKILL and reaps it; its exit status, or
// -1 when it ended by a signal or was not there.
int SvgDrawingProcess::endHelper(Helper& h, int* signal, std::chrono::milliseconds bound) {
    Deadline leaving(Clock::now() + bound);
    if (h.pid > 0 && h.handle >= 0) {
        // Its input ends, and what it still writes goes nowhere: it leaves.
        if (h.fd >= 0) ::close(h.fd);
        h.fd = -1;
        leaving.wait(h.handle, POLLIN);
    } else if (h.pid > 0 && h.fd >= 0) {
        // Without a handle on the process: its end of the stream closes as it leaves.
        ::shutdown(h.fd, SHUT_WR);
        char sink[4096];
        while (leaving.wait(h.fd, POLLIN)) {
            const ssize_t n = ::read(h.fd, sink, sizeof sink);
            if (n == 0 || (n < 0 && errno != EINTR)) break;
        }
    }
    for (int* fd : {&h.fd, &h.handle}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    int status = 0, code = -1;
    if (h.pid > 0) {
        pid_t got = 0;
        while ((got = ::waitpid(h.pid, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (got == 0) {
            ::kill(h.pid, SIGKILL);
            while ((got = ::waitpid(h.pid, &status, 0)) < 0 && errno == EINTR) {
            }
        }
        if (got > 0) {
            if (WIFEXITED(status)) code = WEXITSTATUS(status);
            if (signal) *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        }
    }
    h.pid = -1;
    return code;
}

bool SvgDrawingProcess::startHelper(std::string& why) {
    const std::string& prog = program_;
    Helper& h = helper_;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        why = std::string("no socket for the drawing process: ") + std::strerror(errno);
        return false;
    }
    // The drawing process reads and answers on its standard input and output
    // (the copies lose the close-on-start flag); it shares our error output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
    std::string program = prog;
    std::string argument = kArgument;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (spawned != 0) {
        ::close(pair[0]);
        why = "the drawing process '" + prog + "' could not be started: " + std::strerror(spawned);
        return false;
    }
    h.pid = pid;
    h.fd = pair[0];
    h.handle = processHandle(pid);
    answersLeft_ = bounds_.answers;
    ++started_;
    return true;
}

SvgDrawingProcess::SvgDrawingProcess(std::string program) : SvgDrawingProcess(std::move(program), Bounds()) {}

SvgDrawingProcess::SvgDrawingProcess(std::string program, Bounds bounds)
    : program_(std::move(program)), bounds_(bounds) {}

SvgDrawingProcess::~SvgDrawingProcess() { finish(); }

void SvgDrawingProcess::finish() {
    std::lock_guard<std::mutex> lock(lock_);
    endHelper(helper_, nullptr, bounds_.exit);
}

bool SvgDrawingProcess::running() const {
    std::lock_guard<std::mutex> lock(lock_);
    return helper_.pid > 0;
}

std::string SvgDrawingProcess::ownProgram() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::string(path, static_cast<size_t>(n));
}

std::vector<SvgRasterizer::Result> SvgDrawingProcess::drawHere(const std::vector<std::string>& files, double scale,
                                                               int margin) {
    std::vector<SvgRasterizer::Result> results(files.size());
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    engine::ParallelFor::run(files.size(), std::min<size_t>(hw, 8), [&](size_t i) {
        results[i] = SvgRasterizer::render(files[i], scale, margin);
    });
    return results;
}

bool SvgDrawingProcess::drawAll(const std::vector<std::string>& files, double scale, int margin,
                                std::vector<SvgRasterizer::Result>& out, std::string& why) {
    out.clear();
    const std::string& prog = program_;
    if (prog.empty()) {
        why = "no drawing program is set";
        return false;
    }
    if (files.size() > kWireMaxFiles || !std::isfinite(scale)) {
        why = "the request is out of bounds";
        return false;
    }
    std::lock_guard<std::mutex> lock(lock_);
    if (gaveUp_) {
        why = "the drawing process '" + prog + "' did not answer before";
        return false;
    }
    Helper& h = helper_;
    if (h.pid <= 0 && !startHelper(why)) return false;

    std::string request;
    wirePut(request, kWireMagic);
    wirePut(request, scale);
    wirePut(request, static_cast<int32_t>(margin));
    wirePut(request, static_cast<uint32_t>(files.size()));
    for (const std::string& f : files) {
        wirePut(request, static_cast<uint32_t>(f.size()));
        request += f;
    }
    // Every wait of this request, its writes and its reads, counts against
    // what is left of the process's one bound, however the answer comes.
    const auto began = Clock::now();
    Deadline deadline(began + answersLeft_);
    bool whole = wireWrite(h.fd, request.data(), request.size(), true, &deadline);

    std::vector<SvgRasterizer::Result> results(files.size());
    for (size_t i = 0; whole && i < files.size(); ++i) {
        SvgRasterizer::Result& r = results[i];
        uint8_t ok = 0;
        int32_t width = 0, height = 0;
        whole = wireGet(h.fd, ok, &deadline) && wireGetText(h.fd, r.error, &deadline) &&
                wireGet(h.fd, r.documentWidth, &deadline) && wireGet(h.fd, r.documentHeight, &deadline);
        if (!whole || !ok) continue;
        whole = wireGet(h.fd, width, &deadline) && wireGet(h.fd, height, &deadline) && width > 0 && height > 0 &&
                width <= kWireMaxSide && height <= kWireMaxSide;
        if (!whole) continue;
        r.bitmap = engine::Bitmap(width, height);
        whole = !r.bitmap.empty() && wireRead(h.fd, r.bitmap.data(), r.bitmap.byteSize(), &deadline);
        r.ok = whole;
    }
    answersLeft_ = std::max(std::chrono::milliseconds::zero(),
                            answersLeft_ - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began));
    if (!whole) {
        // A process that broke off is ended; the next request starts another.
        // One that did not answer within its bound is ended at once, and none
        // is started again: the drawings are made here from now on.
        int signal = 0;
        const bool late = deadline.passed();
        const int code = endHelper(h, &signal, late ? std::chrono::milliseconds::zero() : bounds_.exit);
        if (late) {
            gaveUp_ = true;
            why = "the drawing process '" + prog + "' did not answer within " + seconds(bounds_.answers) +
                  " in all and was ended";
            return false;
        }
        why = "the drawing process '" + prog + "' did not hand back every drawing (" +
              (code >= 0 ? "exit status " + std::to_string(code) : "ended by signal " + std::to_string(signal)) + ")";
        return false;
    }
    drawnElsewhere_ += static_cast<long>(files.size());
    out = std::move(results);
    return true;
}

int SvgDrawingProcess::serveIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kArgument) != 0) return -1;
    // The answer goes out on a copy of standard output; anything a library
    // prints goes to the error output, never into the answer.
    const int answer = ::dup(1);
    if (answer < 0 || ::dup2(2, 1) < 0) return 3;
    // One request after another until the game closes our input.
    for (;;) {
        uint32_t magic = 0, count = 0;
        double scale = 0;
        int32_t margin = 0;
        ssize_t first = 0;
        do {
            first = ::read(0, &magic, 1);
        } while (first < 0 && errno == EINTR);
        if (first == 0) break;
        if (first != 1 || !wireRead(0, reinterpret_cast<char*>(&magic) + 1, sizeof magic - 1) || magic != kWireMagic ||
            !wireGet(0, scale) || !wireGet(0, margin) || !wireGet(0, count) || count > kWireMaxFiles)
            return 4;
        std::vector<std::string> files(count);
        for (std::string& f : files)
            if (!wireGetText(0, f)) return 4;
        const std::vector<SvgRasterizer::Result> results = drawHere(files, scale, margin);
        for (const SvgRasterizer::Result& r : results) {
            std::string head;
            wirePut(head, static_cast<uint8_t>(r.ok ? 1 : 0));
            wirePut(head, static_cast<uint32_t>(std::min<size_t>(r.error.size(), kWireMaxText)));
            head.append(r.error, 0, std::min<size_t>(r.error.size(), kWireMaxText));
            wirePut(head, r.documentWidth);
            wirePut(head, r.documentHeight);
            if (r.ok) {
                wirePut(head, static_cast<int32_t>(r.bitmap.width()));
                wirePut(head, static_cast<int32_t>(r.bitmap.height()));
            }
            if (!wireWrite(answer, head.data(), head.size(), false)) return 5;
            if (r.ok && !wireWrite(answer, r.bitmap.data(), r.bitmap.byteSize(), false)) return 5;
        }
    }
    ::close(answer);
    return 0;
}
