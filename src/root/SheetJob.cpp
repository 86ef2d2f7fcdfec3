/*
 * Runs a sheet's slow preparation on the worker thread and hands the result to the thread that
 * posted it. The job and its poster share one Prepared, which the poster should read only once the
 * future is done.
 */
#include "root/SheetJob.h"

#include <chrono>
#include <utility>

#include "engine/NeverWaits.h"
#include "engine/WorkerThread.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/VectorSheet.h"

SheetJob::SheetJob(engine::WorkerThread& worker, const SheetMaker& maker, const std::string& sheetClass, SheetDef def,
                   Loader loader)
    : prepared_(std::make_shared<Prepared>()), poster_(std::this_thread::get_id()) {
    // The job holds its own reference to Prepared, so a dropped SheetJob leaves it valid memory to
    // write to.
    done_ = worker.post([p = prepared_, &maker, sheetClass, def = std::move(def), loader = std::move(loader)]() mutable {
        p->drawings = loader ? loader(sheetClass) : VectorSheet::load(sheetClass);
        if (!p->drawings) return;
        def.drawings = p->drawings.get();
        p->sheet = maker.prepare(def);
    });
}

bool SheetJob::ready() const {
    return started() && done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SheetJob::wait() const {
    if (started()) done_.wait();
}

std::shared_ptr<SheetJob::Prepared> SheetJob::take() {
    // Moving prepared_ out below empties it, so a second take returns null here.
    if (!started()) return nullptr;
    engine::NeverWaits::check(ready(), poster_, "a sheet of the sheet worker");
    done_.wait();
    done_ = {};
    return std::move(prepared_);
}
