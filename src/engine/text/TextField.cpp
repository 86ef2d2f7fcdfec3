/*
 * Lays out text lazily: setters mark the field dirty, and asking for bounds, line counts, a hit
 * test or a drawing runs the layout if it is out of date. The layout decodes the text into
 * coloured characters, breaks them into lines, sizes the box and builds one quad per visible
 * glyph, with texture coordinates into GlyphCache's shared page. Those coordinates hold only for
 * one generation of the page, so each field remembers the generation it was laid out under.
 * measureBox runs the same layout on a temporary field, stops before the quads and keeps the
 * resulting box.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/rendering/Painter.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {

// One character with the colour and weight in force where it stands, so plain and HTML text take
// the same path through the layout.
struct Char {
    uint32_t cp;
    uint32_t color;
    bool bold;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
void decodeUtf8(const std::string& s, size_t begin, size_t end, uint32_t color, bool bold, std::vector<Char>& out) {
    size_t i = begin;
    while (i < end) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // These defaults stand when the lead byte fits no pattern or the sequence would run past
        // the end, so the loop still moves on by one byte. For E2 82 AC the three-byte case gives
        // 0x2000 | 0x80 | 0x2C = 0x20AC.
        uint32_t cp = 0xFFFD;
        int len = 1;
        if (c < 0x80) { cp = c; }
        else if ((c >> 5) == 6 && i + 1 < end) { cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F); len = 2; }
        else if ((c >> 4) == 14 && i + 2 < end) { cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F); len = 3; }
        else if ((c >> 3) == 30 && i + 3 < end) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        }
        out.push_back({cp, color, bold});
        i += len;
    }
}

// Takes one to six hex digits after an optional "#" or "0x", and returns the fallback for anything
// else. Short forms are read as plain numbers: "#f80" gives 0x000F80.
uint32_t parseColor(const std::string& v, uint32_t fallback) {
    std::string h = v;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    else if (h.size() > 2 && h[0] == '0' && (h[1] == 'x' || h[1] == 'X')) h = h.substr(2);
    if (h.empty() || h.size() > 6) return fallback;
    uint32_t c = 0;
    for (char ch : h) {
        int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (d < 0) return fallback;
        c = c * 16 + static_cast<uint32_t>(d);
    }
    return c;
}

// The HTML subset: <font color="...">, <b>, <br/>, and the five entities.
// Unknown tags are dropped; an unclosed "<" is text.
std::vector<Char> parseHtml(const std::string& s, uint32_t baseColor, bool baseBold) {
    std::vector<Char> out;
    // A stack of colours whose bottom entry, the base colour, is never popped; back() is therefore
    // valid even after surplus closing tags. Bold is a counter for the same reason: nested tags
    // must each be closed.
    std::vector<uint32_t> colors{baseColor};
    int bold = baseBold ? 1 : 0;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close == std::string::npos) { decodeUtf8(s, i, s.size(), colors.back(), bold > 0, out); break; }
            std::string tag = s.substr(i + 1, close - i - 1);
            std::string lower = tag;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower.rfind("br", 0) == 0) out.push_back({'\n', colors.back(), bold > 0});
            else if (lower == "b") ++bold;
            else if (lower == "/b") bold = std::max(0, bold - 1);
            else if (lower.rfind("font", 0) == 0) {
                // A font tag without a readable colour still pushes the current one, so that its
                // closing tag removes its own entry and not an outer tag's.
                uint32_t c = colors.back();
                size_t at = lower.find("color");
                if (at != std::string::npos) {
                    // The position found in the lowercase copy is valid in the original too, as
                    // lowering works byte by byte and keeps the length.
                    size_t q = tag.find_first_of("\"'", at);
                    if (q != std::string::npos) {
                        size_t q2 = tag.find(tag[q], q + 1);
                        if (q2 != std::string::npos) c = parseColor(tag.substr(q + 1, q2 - q - 1), c);
                    }
                }
                colors.push_back(c);
            } else if (lower == "/font") {
                if (colors.size() > 1) colors.pop_back();
            }
            i = close + 1;
        } else if (s[i] == '&') {
            static const std::pair<const char*, uint32_t> entities[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", 0xA0}};
            bool matched = false;
            for (auto& [name, cp] : entities) {
                size_t n = std::char_traits<char>::length(name);
                if (s.compare(i, n, name) == 0) {
                    out.push_back({cp, colors.back(), bold > 0});
                    i += n;
                    matched = true;
                    break;
                }
            }
            // An ampersand that starts no listed entity stays as text, and stepping over it keeps
            // the loop moving.
            if (!matched) { out.push_back({'&', colors.back(), bold > 0}); ++i; }
        } else {
            // Cutting at these two ASCII characters cannot split a valid multi-byte sequence,
            // whose bytes are all 0x80 or above.
            size_t next = s.find_first_of("<&", i);
            if (next == std::string::npos) next = s.size();
            decodeUtf8(s, i, next, colors.back(), bold > 0, out);
            i = next;
        }
    }
    return out;
}

bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0; }

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxW_(width), boxH_(height) {}

void TextField::setText(std::string t) {
    // Setting the same text again keeps the layout, so a caller may set it every frame at little
    // cost; the other setters always mark the field dirty.
    if (t != text_) { text_ = std::move(t); dirty_ = true; }
}
void TextField::setFormat(const TextFormat& f) { format_ = f; dirty_ = true; }
void TextField::setWordWrap(bool w) { wordWrap_ = w; dirty_ = true; }
void TextField::setAutoSize(TextFieldAutoSize a) { autoSize_ = a; dirty_ = true; }
void TextField::setIsHtmlText(bool h) { html_ = h; dirty_ = true; }
void TextField::setBoxSize(double w, double h) { boxW_ = w; boxH_ = h; dirty_ = true; }
void TextField::setColor(uint32_t rgb) { format_.color = rgb & 0xFFFFFF; dirty_ = true; }

Rectangle TextField::textBounds() {
    layoutIfNeeded();
    return textBounds_;
}

bool TextField::breaksAWord() {
    layoutIfNeeded();
    return breaksAWord_;
}

int TextField::numLines() {
    layoutIfNeeded();
    return lines_;
}

namespace {
double& smallestTextSize() {
    static double size = 0;
    return size;
}
// Fields compare this count with the one they were laid out under, so a new smallest size reaches
// each of them at its next use without a list of fields.
uint32_t& smallestSizeGeneration() {
    static uint32_t generation = 0;
    return generation;
}
} // namespace

void TextField::setSmallestSize(double size) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 just as a
    // negative size does.
    if (!(size >= 0)) size = 0;
    if (size == smallestTextSize()) return;
    smallestTextSize() = size;
    ++smallestSizeGeneration();
}

double TextField::smallestSize() { return smallestTextSize(); }

// The smallest size acts as a floor: a format of 8 under a smallest size of 12 is drawn at 12,
// while one of 20 stays at 20.
double TextField::drawnSize() const { return std::max(format_.size, smallestTextSize()); }

void TextField::layoutIfNeeded() {
    if (dirty_ || generation_ != GlyphCache::instance().generation() || sizeGeneration_ != smallestSizeGeneration())
        layout();
}

void TextField::layout() {
    // A glyph placed on the way may grow or clear the page, which moves the
    // glyphs laid out before it: then the text is laid out once more.
    const uint32_t before = GlyphCache::instance().generation();
    layoutOnce();
    if (GlyphCache::instance().generation() != before) layoutOnce();
}

void TextField::layoutOnce() {
    dirty_ = false;
    sizeGeneration_ = smallestSizeGeneration();
    GlyphCache& cache = GlyphCache::instance();

    // The faces: a registered bitmap font draws at its own size and scales.
    std::string regularFile, boldFile;
    int pixelSize;
    double scale = 1.0;
    bool smooth = true;
    if (const BitmapFont::Info* bf = BitmapFont::find(format_.font)) {
        regularFile = bf->file;
        boldFile = bf->file;
        pixelSize = bf->nativeSize;
        // Glyphs are rasterised at the native size and every measure is multiplied afterwards: a
        // font of native size 10 drawn at 25 has a scale of 2.5.
        scale = drawnSize() / bf->nativeSize;
        smooth = bf->smoothing;
    } else {
        regularFile = FontLibrary::resolve(format_.font, format_.bold);
        // Needed even when the format is not bold, since a bold tag in HTML text switches single
        // characters to this face.
        boldFile = FontLibrary::resolve(format_.font, true);
        // The cache works in whole pixels, so 13.6 is rasterised at 14 with the scale left at 1.
        // The lower bound matters because the cache gives no glyph for size 0.
        pixelSize = std::max(1, static_cast<int>(std::lround(drawnSize())));
    }
    int regular = cache.openFace(regularFile), boldFace = cache.openFace(boldFile);
    if (cache.isBitmapFace(regular)) smooth = false;
    setTextureSmoothing(smooth ? TextureSmoothing::Bilinear : TextureSmoothing::None);
    // Zero tells render that the field is smoothed already; any other value enters its test for
    // shrunken texels.
    texelSpan_ = smooth ? 0 : scale;

    std::vector<Char> chars;
    if (html_) chars = parseHtml(text_, format_.color, format_.bold);
    else decodeUtf8(text_, 0, text_.size(), format_.color, format_.bold, chars);

    struct Placed {
        uint32_t cp;
        int face;
        uint32_t color;
        double advance;
    };
    // Tries the character's own face, then the fallback files in order. If none has the character,
    // its own face is used after all, which draws that face's missing-glyph shape.
    auto faceFor = [&](uint32_t cp, bool bold) {
        int f = bold ? boldFace : regular;
        if (cache.hasChar(f, cp)) return f;
        for (const std::string& file : FontLibrary::fallbackFiles()) {
            int fb = cache.openFace(file);
            if (cache.hasChar(fb, cp)) return fb;
        }
        return f;
    };
    // Line height and ascender come from the regular face alone, so bold or fallback characters do
    // not make a line taller.
    FaceMetrics fm = cache.metrics(regular, pixelSize);
    double lineHeight = fm.lineHeight * scale + format_.leading;
    double ascender = fm.ascender * scale;

    // Break into lines.
    bool wrap = wordWrap_ && autoSize_ != TextFieldAutoSize::Horizontal && autoSize_ != TextFieldAutoSize::BothDirections;
    // Lines start 2 points in from the box's left edge and keep 2 clear at its right.
    double maxWidth = boxW_ - 4;
    std::vector<std::vector<Placed>> lines(1);
    std::vector<double> widths(1, 0.0);
    // The last place where the line may break: the index of a space or slash that stays on the
    // line. The value npos means there is none.
    size_t lastSpace = std::string::npos;   // index in the current line
    breaksAWord_ = false;
    bool inPath = false;   // the current word is a path's, which may break anywhere
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        // In a "\r\n" pair the first character is skipped and the second breaks the line, so the
        // pair counts once; a lone "\r" breaks by itself.
        if (c.cp == '\r' && i + 1 < chars.size() && chars[i + 1].cp == '\n') continue;
        if (c.cp == '\n' || c.cp == '\r') {
            lines.emplace_back();
            widths.push_back(0);
            lastSpace = std::string::npos;
            inPath = false;
            continue;
        }
        int face = faceFor(c.cp, c.bold);
        // Asking for the advance also rasterises the glyph, which may grow or clear the page;
        // layout compares generations for that reason.
        double adv = cache.glyph(face, pixelSize, c.cp).advance * scale + format_.letterSpacing;
        auto& line = lines.back();
        // Kerning is looked up only between neighbours of one face, as glyphs of two files share
        // no kerning table. It goes into the earlier character's advance, which moves the later
        // one.
        if (!line.empty() && line.back().face == face) {
            double kern = cache.kerning(face, pixelSize, line.back().cp, c.cp) * scale;
            line.back().advance += kern;
            widths.back() += kern;
        }
        line.push_back({c.cp, face, c.color, adv});
        widths.back() += adv;
        if (isSpace(c.cp)) lastSpace = line.size() - 1;
        // A line keeps at least one character, so one wider than the box stays where it is instead
        // of leaving an empty line behind. Spaces may overhang the edge; the next visible
        // character starts the break.
        if (wrap && widths.back() > maxWidth && line.size() > 1 && !isSpace(c.cp)) {
            // Move the last word (or just this character) to a new line.
            size_t cut = (lastSpace != std::string::npos) ? lastSpace + 1 : line.size() - 1;
            // With no break place the word itself is split; this is reported unless the word
            // belongs to a path.
            if (lastSpace == std::string::npos && !inPath) breaksAWord_ = true;
            // In "ab cd" with "d" overflowing, lastSpace is 2 and the cut 3, so "cd" moves down.
            // The current character is never at lastSpace here, because a slash is recorded only
            // further below, so the moved part is never empty.
            std::vector<Placed> rest(line.begin() + static_cast<long>(cut), line.end());
            line.erase(line.begin() + static_cast<long>(cut), line.end());
            while (!line.empty() && isSpace(line.back().cp)) line.pop_back();
            // Both widths are summed afresh, as trailing spaces were dropped from the old line and
            // would otherwise shift right-aligned and centred text.
            double w = 0;
            for (auto& p : line) w += p.advance;
            widths.back() = w;
            double rw = 0;
            for (auto& p : rest) rw += p.advance;
            lines.push_back(std::move(rest));
            widths.push_back(rw);
            lastSpace = std::string::npos;
        }
        // A long path breaks after a folder's slash, not inside a name.
        if (c.cp == '/' || c.cp == '\\') {
            // Goes through lines.back() because the wrap above may have appended a line, which
            // moves the current character there and can leave the reference "line" dangling.
            lastSpace = lines.back().size() - 1;
            inPath = true;
        } else if (isSpace(c.cp)) {
            inPath = false;
        }
    }
    lines_ = static_cast<int>(lines.size());
    double textW = 0;
    for (double w : widths) textW = std::max(textW, w);
    // Leading counts only between lines: three lines of 14, of which 2 is leading, take 3 * 14 - 2
    // = 40.
    double textH = lines.size() * lineHeight - format_.leading;
    // The line list starts with one empty line, so empty text would otherwise measure as one line
    // high.
    if (chars.empty()) { textW = 0; textH = 0; lines_ = 0; }

    // The 4 is the margin of 2 on both sides: a text 57.3 wide gets a box of 58 + 4 = 62.
    if (autoSize_ == TextFieldAutoSize::Horizontal || autoSize_ == TextFieldAutoSize::BothDirections) boxW_ = std::ceil(textW) + 4;
    if (autoSize_ == TextFieldAutoSize::Vertical || autoSize_ == TextFieldAutoSize::BothDirections) boxH_ = std::ceil(textH) + 4;
    if (measureOnly_) {
        // Recording the generation makes the measured field count as up to date. Returning here
        // leaves the mesh and the page texture untouched.
        generation_ = cache.generation();
        return;
    }

    double top;
    switch (format_.verticalAlign) {
    case Align::Top: top = 2; break;
    case Align::Bottom: top = boxH_ - textH - 2; break;
    default: top = (boxH_ - textH) / 2; break;
    }

    std::vector<MeshVertex> verts;
    std::vector<uint32_t> idx;
    // Read once the loop above has asked for every glyph, so growth on the way is already included
    // in the divisor.
    double page = cache.pageSize();
    // The bounds start inverted and stay so when no glyph has pixels, which yields the empty
    // rectangle below.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (size_t l = 0; l < lines.size(); ++l) {
        double left;
        switch (format_.horizontalAlign) {
        case Align::Left: left = 2; break;
        case Align::Right: left = boxW_ - widths[l] - 2; break;
        default: left = (boxW_ - widths[l]) / 2; break;
        }
        // One rounded baseline serves the whole line, so its letters stand level on a whole unit.
        double baseline = std::round(top + l * lineHeight + ascender);
        double pen = left;
        for (const Placed& p : lines[l]) {
            GlyphInfo g = cache.glyph(p.face, pixelSize, p.cp);
            // Spaces and other glyphs without pixels add no quad and only advance the pen.
            if (g.pw > 0 && g.ph > 0) {
                // Only the quad's left edge is rounded; the pen keeps its fraction, so rounding
                // errors do not add up along the line.
                double x0 = std::round(pen + g.left * scale), y0 = baseline - g.top * scale;
                double x1 = x0 + g.width * scale, y1 = y0 + g.height * scale;
                uint32_t base = static_cast<uint32_t>(verts.size());
                auto v = [&](double x, double y, double u, double vv) {
                    MeshVertex m;
                    m.x = float(x); m.y = float(y);
                    m.u = float(u / page); m.v = float(vv / page);
                    m.color = p.color; m.alpha = 1;
                    verts.push_back(m);
                };
                v(x0, y0, g.px, g.py);
                v(x1, y0, g.px + g.pw, g.py);
                v(x0, y1, g.px, g.py + g.ph);
                v(x1, y1, g.px + g.pw, g.py + g.ph);
                // The corners are top left, top right, bottom left and bottom right, so the two
                // triangles are 0-1-2 and 1-3-2 and share the diagonal 1-2.
                for (uint32_t k : {0u, 1u, 2u, 1u, 3u, 2u}) idx.push_back(base + k);
                minX = std::min(minX, x0); maxX = std::max(maxX, x1);
                minY = std::min(minY, y0); maxY = std::max(maxY, y1);
            }
            pen += p.advance;
        }
    }
    textBounds_ = minX <= maxX ? Rectangle(minX, minY, maxX - minX, maxY - minY) : Rectangle();
    setGeometry(std::move(verts), std::move(idx));
    // Fetched after the last glyph, because growing the page discards its texture and a new one is
    // made at the next request.
    texture_ = cache.pageTexture();
    generation_ = cache.generation();
}

namespace {

// Holds what the measured box depends on; a new format setting that affects size must be added
// here and to both sides of the comparison, or texts that differ in it would share a box. The
// fonts field is FontLibrary's generation, so boxes measured under earlier fonts no longer match.
struct MeasureKey {
    std::string text, font;
    double size, leading, letterSpacing, maxWidth, smallest;
    bool bold;
    uint32_t fonts;
    bool operator<(const MeasureKey& o) const {
        return std::tie(text, font, size, leading, letterSpacing, maxWidth, smallest, bold, fonts) <
               std::tie(o.text, o.font, o.size, o.leading, o.letterSpacing, o.maxWidth, o.smallest, o.bold, o.fonts);
    }
};

// The boxes measured lately; emptied when full (a screen's texts fit many times over).
constexpr size_t kKeptMeasures = 2048;

std::mutex& measuresMutex() {
    static std::mutex m;
    return m;
}
std::map<MeasureKey, std::pair<double, double>>& keptMeasures() {
    static auto* kept = new std::map<MeasureKey, std::pair<double, double>>();  // lives to the end of the run
    return *kept;
}

} // namespace

std::pair<double, double> TextField::measureBox(const std::string& text, const TextFormat& format, double maxWidth) {
    const bool wrapped = maxWidth > 0;
    // Every width of zero or less becomes -1, so all unwrapped requests for a text share one
    // entry. Colour and alignment are left out because they do not change the box.
    MeasureKey key{text, format.font, format.size, format.leading, format.letterSpacing, wrapped ? maxWidth : -1.0,
                   smallestSize(), format.bold, FontLibrary::generation()};
    // Only numbers that order: a size that is not one is measured each time.
    const bool keep = std::isfinite(key.size) && std::isfinite(key.leading) && std::isfinite(key.letterSpacing) &&
                      std::isfinite(key.maxWidth) && std::isfinite(key.smallest);
    if (keep) {
        std::lock_guard<std::mutex> lock(measuresMutex());
        auto it = keptMeasures().find(key);
        if (it != keptMeasures().end()) return it->second;
    }
    // For unwrapped text the width of 1 is a placeholder that auto-sizing replaces. Wrapped text
    // keeps maxWidth as its width and gets only its height from the layout.
    TextField tf(wrapped ? maxWidth : 1, 1, text, format);
    tf.measureOnly_ = true;
    tf.setWordWrap(wrapped);
    tf.setAutoSize(wrapped ? TextFieldAutoSize::Vertical : TextFieldAutoSize::BothDirections);
    const std::pair<double, double> box{tf.boxWidth(), tf.boxHeight()};
    if (!keep) return box;
    // The lock is not held while measuring, so two threads may measure the same text; emplace then
    // keeps the first entry.
    std::lock_guard<std::mutex> lock(measuresMutex());
    auto& kept = keptMeasures();
    if (kept.size() >= kKeptMeasures) kept.clear();
    kept.emplace(std::move(key), box);
    return box;
}

Rectangle TextField::getBounds(DisplayObject* targetSpace) {
    // Must come first, since auto-sizing changes the box. The bounds are those of the box, margins
    // included, and not of the drawn glyphs.
    layoutIfNeeded();
    Matrix m = getTransformationMatrix(targetSpace);
    return m.transformRect(Rectangle(0, 0, boxW_, boxH_));
}

DisplayObject* TextField::hitTest(const Point& p) {
    if (!visible() || !touchable() || !hitTestMask(p)) return nullptr;
    layoutIfNeeded();
    // The whole box is hit, gaps between letters included.
    return Rectangle(0, 0, boxW_, boxH_).contains(p.x, p.y) ? this : nullptr;
}

void TextField::render(Painter& painter) {
    layoutIfNeeded();
    texture_ = GlyphCache::instance().pageTexture();   // uploads glyphs added this frame
    // A bitmap face drawn smaller than its texels (a scaled-down menu, a
    // small window) loses whole rows and columns of its strokes when sampled
    // without smoothing: there it is smoothed, its letters whole.
    const TextureSmoothing own = textureSmoothing();
    if (own == TextureSmoothing::None && texelSpan_ > 0) {
        const Matrix& m = painter.state().modelview;
        // The square root of the area factor is a mean scale: 2 across and 0.5 down give 1.
        const double across = std::sqrt(std::abs(m.determinant()));
        // The product is the size of a texel in target pixels: a span of 1 at half scale and one
        // pixel per point gives 0.5 and is smoothed, while 1.0 is not.
        if (texelSpan_ * across * painter.targetPixelsPerPoint() < 0.95) setTextureSmoothing(TextureSmoothing::Bilinear);
    }
    Mesh::render(painter);
    // Restores the field's own setting, so each drawing decides afresh and a field enlarged again
    // turns crisp.
    setTextureSmoothing(own);
}

} // namespace engine
