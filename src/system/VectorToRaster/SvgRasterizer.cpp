/*
 * Renders one SVG file into a bitmap of straight RGBA bytes with a transparent margin around it.
 * The document is opened and its size found, the size is scaled to whole pixels and checked
 * against the limit, and librsvg draws through Cairo into a surface that is then converted. Each
 * failure returns early with a message in the result; ok is set only at the very end. No state is
 * shared between calls here.
 */
#include "system/VectorToRaster/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Convert.h"

namespace {

// Limits a single drawing so that a hostile document size cannot ask for gigabytes.
constexpr int kMaxSide = 16384;

// Releases the document on every return path of render; it stays null when opening failed.
struct HandleGuard {
    RsvgHandle* h = nullptr;
    ~HandleGuard() {
        if (h) g_object_unref(h);
    }
};

bool openDocument(const std::string& path, HandleGuard& guard, SvgRasterizer::Result& out) {
    GError* err = nullptr;
    guard.h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!guard.h) {
        out.error = "'" + path + "' could not be read: " + (err && err->message ? err->message : "unknown error");
        if (err) g_error_free(err);
        return false;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(guard.h, &w, &h)) {
        // No absolute width/height: fall back to the view box.
        gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
        RsvgLength lw, lh;
        RsvgRectangle vb;
        rsvg_handle_get_intrinsic_dimensions(guard.h, &hasW, &lw, &hasH, &lh, &hasViewBox, &vb);
        if (hasViewBox) {
            w = vb.width;
            h = vb.height;
        }
    }
    // Also catches a document with neither a size nor a view box, as both sides are then still 0.
    // The document size in the result is written only past this check.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) {
        out.error = "'" + path + "' has no usable document size";
        return false;
    }
    out.documentWidth = w;
    out.documentHeight = h;
    return true;
}

// Cairo keeps premultiplied native-endian ARGB words; the bitmap wants straight RGBA bytes.
void unpremultiply(const unsigned char* src, int stride, engine::Bitmap& dst) {
    for (int y = 0; y < dst.height(); ++y) {
        // Rows are stepped by the stride, since Cairo may pad them beyond width * 4 bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * stride);
        uint8_t* out = dst.data() + static_cast<size_t>(y) * dst.width() * 4;
        for (int x = 0; x < dst.width(); ++x, out += 4) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Fully transparent pixels have no colour to recover, and the division below would be
            // by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 255) {
                // Adding a / 2 rounds to the nearest value: a channel of 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. The clamps below hold a channel that exceeds its alpha
                // within a byte.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                if (r > 255) r = 255;
                if (g > 255) g = 255;
                if (b > 255) b = 255;
            }
            out[0] = static_cast<uint8_t>(r);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(b);
            out[3] = static_cast<uint8_t>(a);
        }
    }
}

} // namespace

// Rounds up, so a partly covered last pixel is kept. The small subtraction absorbs floating-point
// noise: 100 * 1.1 comes out slightly above 110 and would otherwise become 111. The negated
// comparison sends NaN to 1 as well, and large values are cut off before the conversion to int.
int SvgRasterizer::scaledSide(double side, double scale) {
    double v = std::ceil(side * scale - 1e-9);
    if (!(v >= 1)) return 1;
    if (v > kMaxSide) return kMaxSide + 1; // callers reject it
    return engine::toInt32(v);
}

SvgRasterizer::Result SvgRasterizer::render(const std::string& path, double scale, int margin) {
    Result out;
    if (!std::isfinite(scale) || scale <= 0) {
        out.error = "'" + path + "': bad scale";
        return out;
    }
    if (margin < 0) margin = 0;
    HandleGuard guard;
    if (!openDocument(path, guard, out)) return out;

    int w = scaledSide(out.documentWidth, scale), h = scaledSide(out.documentHeight, scale);
    // The margins count towards the limit: with a margin of 2, a drawing may be at most 16380
    // pixels a side.
    if (w > kMaxSide - 2 * margin || h > kMaxSide - 2 * margin) {
        out.error = "'" + path + "' is too large at scale " + std::to_string(scale);
        return out;
    }
    w += 2 * margin;
    h += 2 * margin;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through the status of a non-null surface, which still has to be
    // destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        out.error = "'" + path + "': no memory for a " + std::to_string(w) + " x " + std::to_string(h) + " drawing";
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = cairo_create(surface);
    // The clip is set before the translation and scaling, so it is in surface pixels. It keeps
    // shapes that reach outside the document from painting into the margin.
    cairo_rectangle(cr, margin, margin, out.documentWidth * scale, out.documentHeight * scale);
    cairo_clip(cr);
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    // In document units, because the context already carries the scale; a scaled viewport would
    // apply it twice.
    RsvgRectangle viewport{0, 0, out.documentWidth, out.documentHeight};
    GError* err = nullptr;
    bool drawn = rsvg_handle_render_document(guard.h, cr, &viewport, &err);
    cairo_destroy(cr);
    if (!drawn) {
        out.error = "'" + path + "' could not be drawn: " + (err && err->message ? err->message : "unknown error");
        if (err) g_error_free(err);
        cairo_surface_destroy(surface);
        return out;
    }
    // Pending drawing must reach the surface's memory before its pixels are read directly.
    cairo_surface_flush(surface);
    out.bitmap = engine::Bitmap(w, h);
    unpremultiply(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), out.bitmap);
    cairo_surface_destroy(surface);
    out.ok = true;
    return out;
}
