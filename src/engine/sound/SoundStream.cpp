#include "engine/sound/SoundStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/io/CheckedFile.h"
#include "engine/io/Folders.h"

namespace engine {

namespace {

int16_t toSample(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lrintf(c * 32767.0f));
}

// The decoder reads the checked descriptor through these, at a position of
// its own: never the path again, so what it reads is the file that was checked.
// A read that fails, or that finds the file shorter than it was when checked
// (cut short while it plays), is noted: the reader reads it no more.
struct Source {
    CheckedFile file;
    uint64_t at = 0;
    std::string failure;   // why the file can no longer be read; empty while it can
};

size_t sourceRead(void* into, size_t size, size_t count, void* data) {
    auto& s = *static_cast<Source*>(data);
    if (size == 0 || count == 0) return 0;
    if (!s.failure.empty()) {
        errno = EIO;
        return 0;
    }
    auto n = s.file.readAt(s.at, into, size * count);
    if (n && *n == 0 && s.at < s.file.size()) n = IoFailure{"cannot read " + s.file.path() + ": it was cut short"};
    if (!n) {
        s.failure = n.reason();
        errno = EIO;
        return 0;
    }
    s.at += *n;
    return *n / size;
}

int sourceSeek(void* data, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<Source*>(data);
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(s.at)
                         : whence == SEEK_END ? static_cast<int64_t>(s.file.size()) : -1;
    if (base < 0 || base + offset < 0) return -1;
    s.at = static_cast<uint64_t>(base + offset);
    return 0;
}

long sourceTell(void* data) { return static_cast<long>(static_cast<Source*>(data)->at); }

const ov_callbacks kSourceCallbacks = {sourceRead, sourceSeek, nullptr, sourceTell};

// Opens the file within the bound of a recording; null with the reason.
std::unique_ptr<Source> openSource(const std::string& path, std::string& error) {
    auto file = CheckedFile::open(path, Folders::kMaxSoundBytes);
    if (!file) {
        error = file.reason();
        return nullptr;
    }
    return std::make_unique<Source>(Source{std::move(*file), 0, {}});
}

} // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path, int rate, int channels, std::string& error) {
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->path_ = path;
    OggVorbis_File vf;
    std::unique_ptr<Source> source = openSource(path, error);
    if (!source) return nullptr;
    if (ov_open_callbacks(source.get(), &vf, nullptr, 0, kSourceCallbacks) != 0) {
        error = "not an OGG Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    bool ok = info && total > 0;
    if (!ok) error = "its length cannot be read";
    if (ok && info->rate != rate) {
        error = "its rate (" + std::to_string(info->rate) + " Hz) differs from the mixer's";
        ok = false;
    }
    if (ok && (info->channels < 1 || channels < 1 || channels > 8)) {
        error = "unsupported channel count";
        ok = false;
    }
    if (ok) {
        s->frames_ = static_cast<uint64_t>(total);
        s->fileChannels_ = info->channels;
        s->outChannels_ = channels;
    }
    ov_clear(&vf);
    return ok ? std::move(s) : nullptr;
}

struct SoundStream::Reader::Impl {
    const SoundStream& source;
    std::unique_ptr<Source> file;   // checked again for every playback
    OggVorbis_File vf{};
    bool open = false;
    bool gaveUp = false;  // the file could no longer be read: silence from then on
    uint64_t frame = 0;  // the next frame the decoder gives

    explicit Impl(const SoundStream& s) : source(s) {
        std::string error;
        file = openSource(s.path_, error);
        open = file && ov_open_callbacks(file.get(), &vf, nullptr, 0, kSourceCallbacks) == 0;
    }
    ~Impl() {
        if (open) ov_clear(&vf);
    }
};

SoundStream::Reader::Reader(const SoundStream& source) : impl_(std::make_unique<Impl>(source)) {}
SoundStream::Reader::~Reader() = default;

void SoundStream::Reader::read(uint8_t* out, int len, uint64_t at) {
    Impl& r = *impl_;
    const int bpf = r.source.bytesPerFrame();
    const int outCh = r.source.outChannels_;
    int frames = len / bpf;
    auto* dst = reinterpret_cast<int16_t*>(out);
    const uint64_t want = at / static_cast<uint64_t>(bpf);
    if (r.open && want != r.frame && !r.gaveUp) {
        if (want < r.source.frames_ && ov_pcm_seek(&r.vf, static_cast<ogg_int64_t>(want)) == 0) r.frame = want;
        else r.frame = r.source.frames_;  // nothing more to give
    }
    while (frames > 0 && r.open && !r.gaveUp && r.frame < r.source.frames_) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&r.vf, &pcm, frames, &section);
        if (got <= 0) break;
        const int fileCh = std::max(1, r.source.fileChannels_);
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < outCh; ++c) *dst++ = toSample(pcm[std::min(c, fileCh - 1)][i]);
        frames -= static_cast<int>(got);
        r.frame += static_cast<uint64_t>(got);
    }
    // A file that failed is read no more: read on the audio thread once for
    // every buffer, a failing disk (whose reads may each take seconds) would
    // hold the mixer, and every call of the game's that waits for it, again
    // and again. Told once; the playback goes on as silence.
    if (r.open && !r.gaveUp && !r.file->failure.empty()) {
        r.gaveUp = true;
        Log::warning("sound: " + r.file->failure + "; the recording plays on as silence");
    }
    // Past the end, a decoding error, a file that failed, or a partial frame: silence.
    auto* end = out + len;
    std::fill(reinterpret_cast<uint8_t*>(dst), end, uint8_t{0});
}

} // namespace engine
