#pragma once
// A vector sheet made ready on the sheet worker ahead of its atlas: the sheet
// class's drawings read and the sheet of its definition prepared by the sheet
// maker (loaded as kept, or drawn). The atlas is then made of it on the GL
// thread (SheetMaker::upload). Posted by the sheet work's owner (SheetWork),
// which ends its worker before its maker goes.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "system/VectorToRaster/AtlasSheet.h"
#include "system/VectorToRaster/SheetDef.h"

namespace engine {
class WorkerThread;
}
class SheetMaker;
class VectorSheet;

class SheetJob {
public:
    // Where a sheet class's drawings come from (unset: the shipped sheets).
    using Loader = std::function<std::shared_ptr<VectorSheet>(const std::string& sheetClass)>;
    struct Prepared {
        std::shared_ptr<VectorSheet> drawings;   // null when they could not be read
        std::unique_ptr<AtlasSheet> sheet;       // null when none was prepared
    };

    SheetJob() = default;

    bool started() const { return prepared_ != nullptr; }
    // Started, and its work done.
    bool ready() const;
    // Waits for the work: only where a wait is meant (the start-up before the
    // title, a run on the frames, a landing before its sheet is ready).
    void wait() const;
    // Hands over what the work made once it is done (nullptr when the job was
    // not started); the job is not started after. Taken before, on the thread
    // that posted it, it would wait there: a fault a debug build stops at
    // (engine::NeverWaits).
    std::shared_ptr<Prepared> take();

private:
    friend class SheetWork;
    // Posts the job to the worker. `def` is the sheet's definition but for its
    // drawings; the maker outlives the worker's jobs (SheetWork sees to it).
    SheetJob(engine::WorkerThread& worker, const SheetMaker& maker, const std::string& sheetClass, SheetDef def,
             Loader loader);

    std::shared_ptr<Prepared> prepared_;
    std::shared_future<void> done_;
    std::thread::id poster_;   // the game thread
};
