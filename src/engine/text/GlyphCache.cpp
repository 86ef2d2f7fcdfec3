#include "engine/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// The page starts small and doubles once when it fills; a full page of the
// largest size starts over.
constexpr int kFirstPage = 1024;
constexpr int kLargestPage = 2048;
std::unique_ptr<GlyphCache> g_cache;
} // namespace

struct GlyphCache::Impl {
    FT_Library lib = nullptr;
    struct Face {
        std::string file;
        FT_Face face = nullptr;
        bool bitmapOnly = false;
        int currentSize = -1;
    };
    std::vector<Face> faces;
    std::map<std::string, int> byFile;
    std::map<std::tuple<int, int, uint32_t>, GlyphInfo> glyphs;
    // The page's one CPU copy: glyph coverage, one byte a pixel. The GPU page
    // holds it as one byte a pixel too, drawn as premultiplied white (every
    // channel the coverage).
    int page = kFirstPage;
    std::vector<uint8_t> coverage = std::vector<uint8_t>(static_cast<size_t>(kFirstPage) * kFirstPage, 0);
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> pending;  // glyphs placed since the last upload
    bool clearTexture = false;  // the GPU page must be emptied first
    std::shared_ptr<Texture> texture;
    std::vector<uint8_t> scratch;
    int shelfX = 1, shelfY = 1, shelfH = 0;
    uint32_t generation = 1;

    // Sets the face to the size; for bitmap faces picks the nearest strike and
    // returns the factor from strike pixels to requested pixels.
    double setSize(int id, int size) {
        Face& f = faces[id];
        if (!f.bitmapOnly) {
            if (f.currentSize != size) {
                FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size));
                f.currentSize = size;
            }
            return 1.0;
        }
        int best = 0;
        int bestDiff = 1 << 30;
        for (int i = 0; i < f.face->num_fixed_sizes; ++i) {
            int h = f.face->available_sizes[i].height;
            // Prefer the largest strike not above the size, so pixels scale up evenly.
            int diff = h <= size ? size - h : (h - size) * 4;
            if (diff < bestDiff) { bestDiff = diff; best = i; }
        }
        FT_Select_Size(f.face, best);
        int h = f.face->available_sizes[best].height;
        return h > 0 ? static_cast<double>(size) / h : 1.0;
    }

    bool place(int w, int h, int& x, int& y) {
        if (w > page - 2 || h > page - 2) return false;
        if (shelfX + w + 1 > page) {
            shelfX = 1;
            shelfY += shelfH + 1;
            shelfH = 0;
        }
        if (shelfY + h + 1 > page) return false;
        x = shelfX;
        y = shelfY;
        shelfX += w + 1;
        if (h > shelfH) shelfH = h;
        return true;
    }

    // Doubles the page, keeping every glyph where it is; the GPU page is made
    // anew at the next upload. False when the page is already the largest.
    bool grow() {
        if (page >= kLargestPage) return false;
        const int old = page;
        page = std::min(kLargestPage, page * 2);
        std::vector<uint8_t> wider(static_cast<size_t>(page) * page, 0);
        for (int y = 0; y < old; ++y)
            std::copy_n(coverage.data() + static_cast<size_t>(y) * old, old, wider.data() + static_cast<size_t>(y) * page);
        coverage.swap(wider);
        // Glyph places stay; their texture coordinates change with the page size.
        texture.reset();
        pending.clear();
        pending.push_back({0, 0, old, std::min(old, shelfY + shelfH + 1)});
        ++generation;
        return true;
    }

    void clearPage() {
        glyphs.clear();
        std::fill(coverage.begin(), coverage.end(), uint8_t{0});
        shelfX = shelfY = 1;
        shelfH = 0;
        pending.clear();
        clearTexture = true;
        ++generation;
    }

    // Empties the GPU page: drawn clear, or else sent in bands of zero rows.
    void emptyTexture(GlTexture& gpu) {
        if (gpu.clearTransparent()) return;
        constexpr int kBand = 64;
        scratch.assign(static_cast<size_t>(page) * kBand, 0);
        for (int y = 0; y < page; y += kBand) gpu.uploadRegion(0, y, page, std::min(kBand, page - y), scratch.data());
    }

    // Sends one placed glyph's rectangle.
    void uploadRect(GlTexture& gpu, const Rect& r) {
        scratch.resize(static_cast<size_t>(r.w) * r.h);
        for (int row = 0; row < r.h; ++row)
            std::memcpy(scratch.data() + static_cast<size_t>(row) * r.w,
                        coverage.data() + static_cast<size_t>(r.y + row) * page + r.x, static_cast<size_t>(r.w));
        gpu.uploadRegion(r.x, r.y, r.w, r.h, scratch.data());
    }
};

GlyphCache& GlyphCache::instance() {
    if (!g_cache) g_cache = std::make_unique<GlyphCache>();
    return *g_cache;
}

void GlyphCache::reset() { g_cache.reset(); }

GlyphCache::GlyphCache() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->lib)) {
        Log::error("FreeType could not start: no text will be drawn");
        impl_->lib = nullptr;
    }
}

GlyphCache::~GlyphCache() {
    for (auto& f : impl_->faces)
        if (f.face) FT_Done_Face(f.face);
    if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

int GlyphCache::openFace(const std::string& file) {
    auto it = impl_->byFile.find(file);
    if (it != impl_->byFile.end()) return it->second;
    int id = -1;
    FT_Face face = nullptr;
    if (impl_->lib && !file.empty() && FT_New_Face(impl_->lib, file.c_str(), 0, &face) == 0) {
        id = static_cast<int>(impl_->faces.size());
        Impl::Face f;
        f.file = file;
        f.face = face;
        f.bitmapOnly = !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
        impl_->faces.push_back(f);
    } else {
        Log::errorOnce("font file '" + file + "' could not be opened");
    }
    impl_->byFile[file] = id;
    return id;
}

bool GlyphCache::hasChar(int face, uint32_t cp) {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size())) return false;
    return FT_Get_Char_Index(impl_->faces[face].face, cp) != 0;
}

bool GlyphCache::isBitmapFace(int face) {
    return face >= 0 && face < static_cast<int>(impl_->faces.size()) && impl_->faces[face].bitmapOnly;
}

FaceMetrics GlyphCache::metrics(int face, int size) {
    FaceMetrics m;
    if (face < 0 || face >= static_cast<int>(impl_->faces.size())) {
        m.ascender = size * 0.8f;
        m.descender = -size * 0.2f;
        m.lineHeight = size * 1.2f;
        return m;
    }
    double k = impl_->setSize(face, size);
    FT_Face f = impl_->faces[face].face;
    m.ascender = static_cast<float>(f->size->metrics.ascender / 64.0 * k);
    m.descender = static_cast<float>(f->size->metrics.descender / 64.0 * k);
    m.lineHeight = static_cast<float>(f->size->metrics.height / 64.0 * k);
    if (m.lineHeight <= 0) m.lineHeight = static_cast<float>(size) * 1.2f;
    if (m.ascender <= 0) m.ascender = m.lineHeight * 0.8f;
    return m;
}

GlyphInfo GlyphCache::glyph(int face, int size, uint32_t cp) {
    auto key = std::make_tuple(face, size, cp);
    auto it = impl_->glyphs.find(key);
    if (it != impl_->glyphs.end()) return it->second;
    GlyphInfo g;
    if (face < 0 || face >= static_cast<int>(impl_->faces.size()) || size <= 0) return g;
    double k = impl_->setSize(face, size);
    FT_Face f = impl_->faces[face].face;
    FT_UInt index = FT_Get_Char_Index(f, cp);
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        impl_->glyphs[key] = g;
        return g;
    }
    FT_GlyphSlot s = f->glyph;
    const FT_Bitmap& bm = s->bitmap;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    g.advance = static_cast<float>(s->advance.x / 64.0 * k);
    g.left = static_cast<float>(s->bitmap_left * k);
    g.top = static_cast<float>(s->bitmap_top * k);
    g.width = static_cast<float>(w * k);
    g.height = static_cast<float>(h * k);
    g.valid = true;
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!impl_->place(w, h, x, y) && !(impl_->grow() && impl_->place(w, h, x, y))) {
            // The page is full at its largest: start over; fields see the new
            // generation and lay out again.
            impl_->clearPage();
            if (!impl_->place(w, h, x, y)) return g;
        }
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                unsigned v;
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                    const unsigned char* line = bm.buffer + row * bm.pitch;
                    v = (line[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
                } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                    v = bm.buffer[row * bm.pitch + col];
                } else {
                    v = 0;
                }
                impl_->coverage[static_cast<size_t>(y + row) * impl_->page + x + col] = static_cast<uint8_t>(v);
            }
        g.px = x;
        g.py = y;
        g.pw = w;
        g.ph = h;
        impl_->pending.push_back({x, y, w, h});
    }
    impl_->glyphs[key] = g;
    return g;
}

float GlyphCache::kerning(int face, int size, uint32_t l, uint32_t r) {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size())) return 0;
    FT_Face f = impl_->faces[face].face;
    if (!FT_HAS_KERNING(f)) return 0;
    double k = impl_->setSize(face, size);
    FT_Vector v{0, 0};
    FT_Get_Kerning(f, FT_Get_Char_Index(f, l), FT_Get_Char_Index(f, r), FT_KERNING_DEFAULT, &v);
    return static_cast<float>(v.x / 64.0 * k);
}

std::shared_ptr<Texture> GlyphCache::pageTexture() {
    Impl& m = *impl_;
    if (!m.texture) {
        m.texture = Texture::emptyCoverage(m.page, m.page);
        m.clearTexture = true;
    }
    GlTexture* gpu = m.texture ? m.texture->base().get() : nullptr;
    if (!gpu) return m.texture;
    if (m.clearTexture) {
        m.emptyTexture(*gpu);
        m.clearTexture = false;
    }
    // Only the rectangles of the glyphs placed since the last call.
    for (const Impl::Rect& r : m.pending) m.uploadRect(*gpu, r);
    m.pending.clear();
    if (m.scratch.capacity() > (1u << 20)) std::vector<uint8_t>().swap(m.scratch);
    return m.texture;
}

int GlyphCache::pageSize() const { return impl_->page; }
uint32_t GlyphCache::generation() const { return impl_->generation; }

} // namespace engine
