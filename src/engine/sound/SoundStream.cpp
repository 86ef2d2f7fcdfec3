#include "engine/sound/SoundStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Reading an OGG file held in memory.
struct MemoryFile {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t at = 0;
};

size_t memRead(void* out, size_t size, size_t count, void* src) {
    auto* f = static_cast<MemoryFile*>(src);
    const size_t want = size * count;
    const size_t left = f->bytes->size() - std::min(f->at, f->bytes->size());
    const size_t n = std::min(want, left);
    if (n > 0) std::memcpy(out, f->bytes->data() + f->at, n);
    f->at += n;
    return size ? n / size : 0;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(src);
    const auto size = static_cast<ogg_int64_t>(f->bytes->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(f->at);
    else if (whence == SEEK_END) to += size;
    if (to < 0 || to > size) return -1;
    f->at = static_cast<size_t>(to);
    return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->at); }

const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

int16_t toSample(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lrintf(c * 32767.0f));
}

} // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path, int rate, int channels, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return nullptr;
    }
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    MemoryFile mf{&s->file_, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, kMemoryCallbacks) != 0) {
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
    MemoryFile file;
    OggVorbis_File vf{};
    bool open = false;
    uint64_t frame = 0;  // the next frame the decoder gives

    explicit Impl(const SoundStream& s) : source(s), file{&s.file_, 0} {
        open = ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) == 0;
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
    if (r.open && want != r.frame) {
        if (want < r.source.frames_ && ov_pcm_seek(&r.vf, static_cast<ogg_int64_t>(want)) == 0) r.frame = want;
        else r.frame = r.source.frames_;  // nothing more to give
    }
    while (frames > 0 && r.open && r.frame < r.source.frames_) {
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
    // Past the end, a decoding error, or a partial frame: silence.
    auto* end = out + len;
    std::fill(reinterpret_cast<uint8_t*>(dst), end, uint8_t{0});
}

} // namespace engine
