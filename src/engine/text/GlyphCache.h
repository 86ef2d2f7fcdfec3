#pragma once
// Rasterised glyphs of every face and size in use, packed into one GPU texture
// page. Faces are FreeType faces opened once per file; bitmap-only faces (pixel
// fonts) use their nearest strike and are scaled without smoothing.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture;

struct GlyphInfo {
    bool valid = false;
    // Placement relative to the pen on the baseline, in pixels of the requested size.
    float left = 0, top = 0, width = 0, height = 0, advance = 0;
    // Place on the page, in page pixels.
    int px = 0, py = 0, pw = 0, ph = 0;
};

struct FaceMetrics {
    float ascender = 0, descender = 0, lineHeight = 0;   // pixels at the requested size
};

class GlyphCache {
public:
    static GlyphCache& instance();
    // Drops every face and glyph (tests; losing the GPU context).
    static void reset();

    // A face id for a font file; -1 (logged once) when it cannot be opened.
    int openFace(const std::string& file);
    bool hasChar(int face, uint32_t codepoint);
    bool isBitmapFace(int face);
    FaceMetrics metrics(int face, int pixelSize);
    // The glyph of a codepoint at a pixel size, rasterised on first use.
    GlyphInfo glyph(int face, int pixelSize, uint32_t codepoint);
    float kerning(int face, int pixelSize, uint32_t left, uint32_t right);

    // The page texture; uploads glyphs added since the last call. The page
    // starts at 1024 pixels a side and doubles once when it fills.
    std::shared_ptr<Texture> pageTexture();
    int pageSize() const;
    // Changes when the page was cleared (text must be laid out again).
    uint32_t generation() const;

    GlyphCache();
    ~GlyphCache();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
