#include "root/LandingSheet.h"

#include <utility>

#include "engine/TimedSection.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"

void LandingSheet::start(SheetJob job, engine::GpuWorker* gpu) {
    if (!idle() || !job.started()) return;
    job_ = std::move(job);
    gpu_ = gpu;
    state_ = State::Preparing;
}

bool LandingSheet::workDone() const {
    switch (state_) {
    case State::Preparing: return job_.ready();
    case State::Uploading: return made_.ready();
    default: return true;
    }
}

void LandingSheet::takeSheet(bool exported) {
    prepared_ = job_.take();
    const AtlasSheet* sheet = prepared_ ? prepared_->sheet.get() : nullptr;
    // Only pixels made ready for the GPU are made off the game thread; any other sheet is made whole.
    if (!gpu_ || gpu_->failed() || !sheet || !sheet->premultiplied || sheet->bitmap.empty() || exported) {
        state_ = State::Ready;
        return;
    }
    ORVANDEL_TIMED_SECTION("land texture asked");
    // The job keeps the sheet's pixels alive until the texture is made, even past this job's end.
    made_ = gpu_->makeTexture(sheet->bitmap.width(), sheet->bitmap.height(), sheet->bitmap.data(), prepared_);
    state_ = State::Uploading;
}

void LandingSheet::takeTexture() {
    ORVANDEL_TIMED_SECTION("land texture taken");
    state_ = State::Ready;
    auto texture = engine::Texture::onGlTexture(made_.take());
    if (texture && prepared_ && prepared_->sheet) atlas_ = DynamicAtlas::onTexture(std::move(texture), *prepared_->sheet);
}

bool LandingSheet::step(bool exported) {
    // A share whose work is not done waits for a later frame: the frame does not.
    if (state_ == State::Preparing && workDone()) takeSheet(exported);
    if (state_ == State::Uploading && workDone()) takeTexture();
    return state_ == State::Ready;
}

std::shared_ptr<engine::TextureAtlas> LandingSheet::finish(bool exported,
                                                           std::shared_ptr<SheetJob::Prepared>& prepared) {
    // The landing's own frame needs the atlas now: it waits for the workers.
    if (state_ == State::Preparing) {
        job_.wait();
        takeSheet(exported);
    }
    if (state_ == State::Uploading) {
        made_.wait();
        takeTexture();
    }
    std::shared_ptr<engine::TextureAtlas> atlas = std::move(atlas_);
    if (!atlas) prepared = std::move(prepared_);
    *this = LandingSheet();
    return atlas;
}
