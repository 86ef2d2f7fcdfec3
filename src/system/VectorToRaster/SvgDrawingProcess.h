#pragma once
// Draws SVG files in a process of its own: the game's program started again as
// `PROGRAM --draw-svg`, which draws what it is sent and hands the pixels back,
// one request after another, until finish() or the destructor closes it and
// waits for it to end. The drawing library, its helpers and all the memory a
// drawing takes live in that process and go with it, so a game that has just
// drawn its sheets (a first start) holds no more than one that loaded them
// kept. Where no program is given, or it cannot be started or fails, the
// caller draws in its own process. One object is one drawing process at a
// time; its owner (the sheet maker) hands it out, and its calls may come from
// any thread, one request at a time.
//
// Nothing waits on it without a bound, and every wait (a request written, an
// answer read, its leaving) goes through one deadline: a drawing process gets
// one bound in all for its answers, however they come (at once or a trickle).
// One that has not answered within it is ended (SIGKILL) and none is started
// again (the caller draws here from then on); one that does not leave within
// its bound once its input is closed is ended the same way. So a stopped or
// starved drawing process holds a first start's frozen loading screen for the
// bound at the most.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

#include "system/VectorToRaster/SvgRasterizer.h"

class SvgDrawingProcess {
public:
    // The argument that makes the program a drawing process.
    static constexpr const char* kArgument = "--draw-svg";

    // How long a drawing process is waited for.
    struct Bounds {
        // In all, for every request of one drawing process, from its first byte
        // written to its answer's last byte read (a first start's sheets take
        // it about a second here, its largest a quarter of that).
        std::chrono::milliseconds answers{5000};
        // To leave once its input is closed (it has nothing left to do).
        std::chrono::milliseconds exit{2000};
    };

    // `program`: the program started for drawing when a drawing is first asked
    // for; empty: no drawing process (drawAll answers false).
    explicit SvgDrawingProcess(std::string program = {});
    SvgDrawingProcess(std::string program, Bounds bounds);
    // Ends the drawing process, when one runs, and waits for it (within its bound).
    ~SvgDrawingProcess();
    SvgDrawingProcess(const SvgDrawingProcess&) = delete;
    SvgDrawingProcess& operator=(const SvgDrawingProcess&) = delete;

    const std::string& program() const { return program_; }
    // Ends the drawing process, when one runs, and waits for it within its
    // bound (the next drawing starts another).
    void finish();
    // True while a drawing process runs (started and not ended yet).
    bool running() const;
    // True once a drawing process did not answer within its bound: none is
    // started again, drawAll answers false at once.
    bool gaveUp() const { return gaveUp_.load(); }
    // This process's own program file (from /proc/self/exe), or empty.
    static std::string ownProgram();

    // The files drawn by the drawing process at the scale and margin, results in
    // file order (a drawing that failed there has ok false and its error). False,
    // with `why` and nothing in `out`, when the process could not be started or
    // did not hand back every drawing whole within its bound.
    bool drawAll(const std::vector<std::string>& files, double scale, int margin,
                 std::vector<SvgRasterizer::Result>& out, std::string& why);

    // Called first thing in main: when the arguments ask for a drawing process,
    // draws what arrives on standard input, answers on standard output and gives
    // the exit status for main to return; else -1 and nothing happens.
    static int serveIfAsked(int argc, char** argv);

    // The drawings that this object's drawing processes made so far, and how
    // many drawing processes it started.
    long drawnElsewhere() const { return drawnElsewhere_.load(); }
    long processesStarted() const { return started_.load(); }

    // Draws the files at the scale and margin on up to eight threads of this
    // process; results in file order.
    static std::vector<SvgRasterizer::Result> drawHere(const std::vector<std::string>& files, double scale,
                                                       int margin);

private:
    // The drawing process while it runs: it serves one request after another
    // until its input ends.
    struct Helper {
        pid_t pid = -1;
        int fd = -1;
        int handle = -1;   // readable once the process has ended (-1: none)
    };
    // Closes its input and waits up to `bound` for it to leave, then ends it
    // with SIGKILL; its exit status, or -1 when it ended by a signal.
    static int endHelper(Helper& h, int* signal, std::chrono::milliseconds bound);
    bool startHelper(std::string& why);

    const std::string program_;
    const Bounds bounds_;
    std::atomic<bool> gaveUp_{false};
    mutable std::mutex lock_;   // one request at a time; guards helper_
    Helper helper_;
    // What is left of the running process's bound for its answers (Bounds::answers).
    std::chrono::milliseconds answersLeft_{0};
    std::atomic<long> drawnElsewhere_{0};
    std::atomic<long> started_{0};
};
