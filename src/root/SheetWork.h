#pragma once
// The game's sheet work in one owner: the sheet maker and the sheet worker
// whose jobs read it. Jobs are posted through it alone (SheetJob), and it ends
// the worker (letting the jobs given run) before the maker goes, whatever the
// order of its members: a job never outlives what it reads. The game makes one
// and hands it to those who make atlases.
#include <memory>
#include <string>

#include "root/SheetJob.h"
#include "system/VectorToRaster/SheetDef.h"

namespace engine {
class WorkerThread;
}
class SheetMaker;

class SheetWork {
public:
    // `cacheFolder`, `drawingProgram`: the maker's (see SheetMaker); `loader`:
    // where the jobs read a sheet class's drawings (unset: the shipped sheets).
    SheetWork(std::string cacheFolder, std::string drawingProgram, SheetJob::Loader loader = {});
    // Ends the worker (the jobs given run first), then the maker (and its drawing process).
    ~SheetWork();
    SheetWork(const SheetWork&) = delete;
    SheetWork& operator=(const SheetWork&) = delete;

    SheetMaker& maker() { return *maker_; }
    const SheetMaker& maker() const { return *maker_; }
    const SheetJob::Loader& loader() const { return loader_; }
    // The sheet of `sheetClass` prepared on the worker for `def` (its drawings
    // set there).
    SheetJob post(const std::string& sheetClass, SheetDef def);

private:
    std::unique_ptr<SheetMaker> maker_;
    std::unique_ptr<engine::WorkerThread> worker_;
    SheetJob::Loader loader_;
};
