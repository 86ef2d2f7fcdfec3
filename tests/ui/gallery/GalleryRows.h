#pragma once
// The row gallery's registry: each file of this folder registers the rows and
// cards it wants drawn, with sample data, through a static GalleryAdd:
//
//   static gallery::GalleryAdd addMyRow("MyRow: active", [] { return makeMyRowWithSampleData(); }, 600);
//
// gallery_test.cpp lays every entry out on pages of 1280x800 in registration
// order (files in link order) and, with ORVANDEL_SHOT_DIR set, writes
// gallery_<n>.png there. A factory may return null (entry skipped, logged).
// The language dictionary and the vector atlases are loaded before any
// factory runs; Save::current holds a fresh save the factories may fill.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace gallery {

struct GalleryEntry {
    std::string name;
    std::function<std::shared_ptr<engine::DisplayObject>()> make;
    double width = 600; // the row's width on the page; its height is its own
};

std::vector<GalleryEntry>& galleryEntries();

struct GalleryAdd {
    GalleryAdd(std::string name, std::function<std::shared_ptr<engine::DisplayObject>()> make, double width = 600) {
        galleryEntries().push_back(GalleryEntry{std::move(name), std::move(make), width});
    }
};

} // namespace gallery
