#pragma once
// Draws one SVG file into a straight-alpha bitmap. Safe to use from several
// threads at once: every call opens its own document.
#include <string>

#include "engine/textures/Bitmap.h"

class SvgRasterizer {
public:
    struct Result {
        bool ok = false;
        std::string error;          // why it failed (not logged here: callers may run off the main thread)
        double documentWidth = 0;   // the document's size in its own pixels
        double documentHeight = 0;
        engine::Bitmap bitmap;      // ceil(size * scale) + 2 * margin in each direction
    };

    // The document drawn at the scale, `margin` empty pixels around it; anything
    // drawn outside the document's rectangle is clipped.
    static Result render(const std::string& path, double scale, int margin);
    // Size in whole pixels of a document side drawn at a scale (at least 1).
    static int scaledSide(double side, double scale);
};
