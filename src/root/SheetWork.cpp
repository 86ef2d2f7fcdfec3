/*
 * Ties one sheet maker to one worker thread and passes both to each job it posts.
 */
#include "root/SheetWork.h"

#include <utility>

#include "engine/WorkerThread.h"
#include "system/VectorToRaster/SheetMaker.h"

SheetWork::SheetWork(std::string cacheFolder, std::string drawingProgram, SheetJob::Loader loader)
    : maker_(std::make_unique<SheetMaker>(std::move(cacheFolder), std::move(drawingProgram))),
      worker_(std::make_unique<engine::WorkerThread>()), loader_(std::move(loader)) {}

SheetWork::~SheetWork() {
    // The jobs read the maker: the worker goes first.
    worker_.reset();
    maker_.reset();
}

SheetJob SheetWork::post(const std::string& sheetClass, SheetDef def) {
    // The maker goes by reference, the loader as a copy, so only the maker must outlive the job.
    return SheetJob(*worker_, *maker_, sheetClass, std::move(def), loader_);
}
