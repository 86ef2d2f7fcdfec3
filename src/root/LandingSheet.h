#pragma once
// The planet surface's atlas made ahead of a landing, over several frames, so
// that the landing's own frame finds it made: its sheet prepared on the sheet
// worker, its texture made and sent to the GPU a band of rows a frame, then
// the atlas made on that texture. One state at a time:
//   Idle       nothing under way;
//   Preparing  the sheet is being prepared on the worker (start);
//   Sending    the sheet taken from the worker, its texture sent band by band;
//   Sent       every row sent: the atlas can be made (finish), or the sheet is
//              not one sent in bands (not ready for the GPU, or exported) and
//              its atlas is made whole.
#include <memory>

#include "root/SheetJob.h"

namespace engine {
class Texture;
class TextureAtlas;
}

class LandingSheet {
public:
    enum class State { Idle, Preparing, Sending, Sent };

    State state() const { return state_; }
    bool idle() const { return state_ == State::Idle; }

    // Idle -> Preparing: the job posted for the sheet.
    void start(SheetJob job);
    // The sheet's work done on the worker (always, once Sending or Sent).
    bool prepared() const { return state_ != State::Preparing || job_.ready(); }
    // One frame's share: the sheet taken once prepared (waiting for it if
    // need be), then its texture made and one band of rows sent. True once
    // Sent. `exported`: texture mods write the sheets (then none is sent in bands).
    bool step(bool exported);
    // Everything left at once (waiting for the worker), back to Idle: the atlas
    // on the texture sent, or nullptr when the sheet is not sent in bands, with
    // what was prepared handed to `prepared` for the atlas to be made whole.
    std::shared_ptr<engine::TextureAtlas> finish(bool exported, std::shared_ptr<SheetJob::Prepared>& prepared);

private:
    // Sends up to `rows` rows (all that are left when negative); true when every row is there.
    bool send(int rows);
    bool takeSheet(bool exported);

    State state_ = State::Idle;
    SheetJob job_;
    std::shared_ptr<SheetJob::Prepared> prepared_;
    std::shared_ptr<engine::Texture> texture_;
    int rowsSent_ = 0;
};
