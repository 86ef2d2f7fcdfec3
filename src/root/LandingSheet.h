#pragma once
// The planet surface's atlas made ahead of a landing, over several frames, so
// that the landing's own frame finds it made: its sheet prepared on the sheet
// worker, then its texture (9 MB) made with its pixels on the GPU worker, off
// the game thread, then the atlas made on that texture. One state at a time:
//   Idle       nothing under way;
//   Preparing  the sheet is being prepared on the sheet worker (start);
//   Uploading  the sheet taken, its texture being made on the GPU worker;
//   Ready      the texture made: the atlas can be made (finish); or the sheet
//              is not one made off the game thread (its pixels not ready for
//              the GPU, exported, no GPU worker or one that cannot work) and
//              its atlas is made whole.
// Dropped in any state, nothing stays behind: a texture still being made is
// freed by the GPU worker once it is.
#include <future>
#include <memory>

#include "engine/rendering/GpuWorker.h"
#include "root/SheetJob.h"

namespace engine {
class TextureAtlas;
}

class LandingSheet {
public:
    enum class State { Idle, Preparing, Uploading, Ready };

    State state() const { return state_; }
    bool idle() const { return state_ == State::Idle; }

    // Idle -> Preparing: the job posted for the sheet; its texture is made on
    // `gpu` (nullptr: made whole on the game thread, at finish).
    void start(SheetJob job, engine::GpuWorker* gpu);
    // The work of the state under way is done on its worker (so a step would
    // not wait for it).
    bool workDone() const;
    // One frame's share, which never waits for a worker: the sheet taken
    // once prepared, its texture asked of the GPU worker, and taken once made.
    // True once Ready. `exported`: texture mods write the sheets (then the
    // atlas is made whole).
    bool step(bool exported);
    // Everything left at once (waiting for the workers), back to Idle: the
    // atlas on the texture made, or nullptr when none was, with what was
    // prepared handed to `prepared` for the atlas to be made whole.
    std::shared_ptr<engine::TextureAtlas> finish(bool exported, std::shared_ptr<SheetJob::Prepared>& prepared);

private:
    void takeSheet(bool exported);
    void takeTexture();

    State state_ = State::Idle;
    SheetJob job_;
    engine::GpuWorker* gpu_ = nullptr;
    std::shared_ptr<SheetJob::Prepared> prepared_;
    engine::GpuWorker::Pending made_;   // dropped untaken, the worker frees it
    std::shared_ptr<engine::TextureAtlas> atlas_;
};
