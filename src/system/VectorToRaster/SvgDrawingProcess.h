#pragma once
// Draws SVG files in a process of its own: the game's program started again as
// `PROGRAM --draw-svg`, which draws what it is sent and hands the pixels back,
// one request after another, until finish() (or the game's end) closes it.
// The drawing library, its helpers and all the memory a drawing takes live in
// that process and go with it, so a game that has just drawn its sheets (a
// first start) holds no more than one that loaded them kept. Where no program
// is set, or it cannot be started or fails, the caller draws in its own process.
#include <string>
#include <vector>

#include "system/VectorToRaster/SvgRasterizer.h"

class SvgDrawingProcess {
public:
    // The argument that makes the program a drawing process.
    static constexpr const char* kArgument = "--draw-svg";

    // The program started for drawing; empty (the default): no drawing process.
    // A drawing process of the program set before is finished.
    static void setProgram(std::string program);
    // Ends the drawing process, when one runs (the next drawing starts another).
    static void finish();
    static std::string program();
    // This process's own program file (from /proc/self/exe), or empty.
    static std::string ownProgram();

    // The files drawn by the drawing process at the scale and margin, results in
    // file order (a drawing that failed there has ok false and its error). False,
    // with `why` and nothing in `out`, when the process could not be started or
    // did not hand back every drawing whole.
    static bool drawAll(const std::vector<std::string>& files, double scale, int margin,
                        std::vector<SvgRasterizer::Result>& out, std::string& why);

    // Called first thing in main: when the arguments ask for a drawing process,
    // draws what arrives on standard input, answers on standard output and gives
    // the exit status for main to return; else -1 and nothing happens.
    static int serveIfAsked(int argc, char** argv);

    // The drawings that drawing processes made for this one so far, and how
    // many drawing processes were started.
    static long drawnElsewhere();
    static long processesStarted();

    // Draws the files at the scale and margin on up to eight threads of this
    // process; results in file order.
    static std::vector<SvgRasterizer::Result> drawHere(const std::vector<std::string>& files, double scale,
                                                       int margin);
};
