#include "root/LandingSheet.h"

#include <algorithm>
#include <utility>

#include "engine/TimedSection.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"

namespace {
// A band of about two megabytes: the driver's copy is fresh memory, and
// touching all of it at once made one long frame.
constexpr size_t kBandBytes = 2u << 20;
}

void LandingSheet::start(SheetJob job) {
    if (!idle() || !job.started()) return;
    job_ = std::move(job);
    state_ = State::Preparing;
}

bool LandingSheet::takeSheet(bool exported) {
    prepared_ = job_.take();
    const AtlasSheet* sheet = prepared_ ? prepared_->sheet.get() : nullptr;
    // Only pixels made ready for the GPU go in bands; any other sheet is made whole.
    if (!sheet || !sheet->premultiplied || sheet->bitmap.empty() || exported) {
        state_ = State::Sent;
        return false;
    }
    const int w = sheet->bitmap.width(), h = sheet->bitmap.height();
    ORVANDEL_TIMED_SECTION("land texture made");
    texture_ = engine::Texture::empty(w, h);
    rowsSent_ = 0;
    if (!texture_ || !texture_->base() || texture_->base()->width() != w || texture_->base()->height() != h) {
        texture_ = nullptr;
        state_ = State::Sent;
        return false;
    }
    state_ = State::Sending;
    return true;
}

bool LandingSheet::send(int rows) {
    const AtlasSheet& sheet = *prepared_->sheet;
    const int w = sheet.bitmap.width(), h = sheet.bitmap.height();
    const int n = rows < 0 ? h - rowsSent_ : std::min(rows, h - rowsSent_);
    ORVANDEL_TIMED_SECTION("land texture band");
    if (n > 0)
        texture_->base()->uploadRegion(0, rowsSent_, w, n,
                                       sheet.bitmap.data() + static_cast<size_t>(rowsSent_) * w * 4);
    rowsSent_ += std::max(0, n);
    if (rowsSent_ >= h) state_ = State::Sent;
    return state_ == State::Sent;
}

bool LandingSheet::step(bool exported) {
    switch (state_) {
    case State::Idle: return false;
    case State::Sent: return true;
    case State::Preparing:
        if (!takeSheet(exported)) return state_ == State::Sent;
        [[fallthrough]];
    case State::Sending: {
        const int w = prepared_->sheet->bitmap.width();
        return send(std::max(1, static_cast<int>(kBandBytes / (static_cast<size_t>(w) * 4))));
    }
    }
    return false;
}

std::shared_ptr<engine::TextureAtlas> LandingSheet::finish(bool exported,
                                                           std::shared_ptr<SheetJob::Prepared>& prepared) {
    if (state_ == State::Preparing) takeSheet(exported);
    if (state_ == State::Sending) send(-1);
    std::shared_ptr<engine::TextureAtlas> atlas;
    if (texture_ && prepared_ && prepared_->sheet) atlas = DynamicAtlas::onTexture(std::move(texture_), *prepared_->sheet);
    if (!atlas) prepared = std::move(prepared_);
    *this = LandingSheet();
    return atlas;
}
