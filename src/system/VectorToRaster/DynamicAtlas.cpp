/*
 * Draws the vector drawings of a sheet to bitmaps, packs them in rows into one large bitmap and
 * turns that into a texture with named regions, or into a PNG with an XML description. Data runs
 * from drawing tasks through results to items, which share one order. Packing sets each item's
 * position and placed flag, and every later step reads these, so it must come before the pixels
 * are copied and before regions are made. Drawing and packing need no GL context, while making the
 * texture and asking for its largest size do.
 */
#include "system/VectorToRaster/DynamicAtlas.h"

#include <epoxy/gl.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <span>
#include <sstream>
#include <system_error>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/geom/Rectangle.h"
#include "engine/io/AtomicFile.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/SheetCache.h"
#include "system/VectorToRaster/SheetDef.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"
#include "system/VectorToRaster/SvgRasterizer.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace fs = std::filesystem;

namespace {

// One frame to draw. The file pointer borrows a string owned by the sheet's child list, so that
// sheet must stay alive and unchanged while tasks are in use.
struct DrawTask {
    size_t child;
    size_t frame;
    const std::string* file;
};

// Draws every task, results in task order: in the drawing process when there
// is one (the drawing library and its memory stay out of the game), else here.
std::vector<SvgRasterizer::Result> drawAll(SvgDrawingProcess* drawing, const std::vector<DrawTask>& tasks,
                                           double scale, int margin, const std::string& what) {
    std::vector<std::string> files;
    files.reserve(tasks.size());
    for (const DrawTask& t : tasks) files.push_back(*t.file);
    if (drawing && !drawing->program().empty()) {
        std::vector<SvgRasterizer::Result> results;
        std::string why;
        // Results count only when the whole run succeeds. Otherwise whatever it had filled in is
        // dropped with this block, and all files are drawn again in this process, so the caller
        // gets one result per task either way.
        if (drawing->drawAll(files, scale, margin, results, why)) return results;
        engine::Log::warning(what + ": " + why + "; drawn here");
    }
    return SvgDrawingProcess::drawHere(files, scale, margin);
}

// Copies whole rows of 4-byte pixels without blending. The size is clipped to the right and bottom
// edges of the target, and a negative position copies nothing, since clipping covers only those
// two edges.
void blit(const engine::Bitmap& src, engine::Bitmap& dst, int dx, int dy) {
    int w = std::min(src.width(), dst.width() - dx);
    int h = std::min(src.height(), dst.height() - dy);
    if (w <= 0 || h <= 0 || dx < 0 || dy < 0) return;
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.data() + (static_cast<size_t>(dy + y) * dst.width() + dx) * 4,
                    src.data() + static_cast<size_t>(y) * src.width() * 4, static_cast<size_t>(w) * 4);
}

} // namespace

std::string DynamicAtlas::appendIntToString(int32_t number, int32_t places) {
    std::string s = std::to_string(number);
    // Pads but never cuts: 42 in 5 places becomes 00042, while 123456 in 5 places stays as it is.
    if (places > 0 && static_cast<size_t>(places) > s.size()) s.insert(0, static_cast<size_t>(places) - s.size(), '0');
    return s;
}

std::string DynamicAtlas::regionName(const std::string& child, size_t frame) {
    return child + "_" + appendIntToString(engine::toInt32(double(frame)), 5);
}

std::vector<std::string> DynamicAtlas::regionNames(const VectorSheet& sheet) {
    std::vector<std::string> names;
    for (const VectorSheet::Child& child : sheet.children())
        for (size_t f = 0; f < child.files.size(); ++f) names.push_back(regionName(child.name, f));
    return names;
}

void DynamicAtlas::layoutChildren(std::vector<TextureItem>& items, int rowWidth, int& sheetWidth, int& sheetHeight) {
    int x = 0, y = 0, rowHeight = 0;
    sheetWidth = 0;
    sheetHeight = 0;
    for (TextureItem& item : items) {
        if (!item.placed) continue;
        // x already includes the 1 pixel gap. With rows of 640, a 300 wide item puts x at 301, a
        // 339 wide one then ends exactly at 640 and stays, and the next one starts a new row. An
        // item wider than the row still gets placed, in a row of its own, so the sheet can end up
        // wider than rowWidth.
        if (x + item.width() > rowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // The extra pixel is the gap below the row. The sheet height is taken from the items
        // without it, so no empty line is left under the last row.
        if (item.height() + 1 > rowHeight) rowHeight = item.height() + 1;
        item.x = x;
        item.y = y;
        sheetWidth = std::max(sheetWidth, x + item.width());
        sheetHeight = std::max(sheetHeight, y + item.height());
        x += item.width() + 1;
    }
}

void DynamicAtlas::packWithin(std::vector<TextureItem>& items, int maxSize, const std::string& sheetName,
                              int& sheetWidth, int& sheetHeight) {
    // No limit is known, so nothing is left out and the default row width is final.
    if (maxSize <= 0) {
        layoutChildren(items, DEFAULT_CANVAS_WIDTH, sheetWidth, sheetHeight);
        return;
    }
    // Oversized items go first: no row width could make them fit, and they would drive the loop
    // below to its widest rows for nothing.
    for (TextureItem& item : items) {
        if (item.placed && (item.width() > maxSize || item.height() > maxSize)) {
            item.placed = false;
            engine::Log::error("atlas '" + sheetName + "': '" + item.textureName() + "' (" +
                               std::to_string(item.width()) + " x " + std::to_string(item.height()) +
                               ") is larger than the largest texture (" + std::to_string(maxSize) + "); left out");
        }
    }
    // From here the width needs no check: rows start no wider than maxSize and no remaining item
    // is wider than it, so only the height can overflow.
    int rowWidth = std::min(DEFAULT_CANVAS_WIDTH, maxSize);
    for (;;) {
        layoutChildren(items, rowWidth, sheetWidth, sheetHeight);
        if (sheetHeight <= maxSize) return;
        if (rowWidth >= maxSize) break;
        // With a limit of 4096 the widths tried are 640, 1280, 2560 and 4096. The cap makes the
        // loop end, as a row at the limit that is still too tall breaks out above.
        rowWidth = std::min(rowWidth * 2, maxSize);
    }
    // Even the widest rows overflow: whatever ends below the limit is left out.
    for (TextureItem& item : items) {
        if (item.placed && item.y + item.height() > maxSize) {
            item.placed = false;
            engine::Log::error("atlas '" + sheetName + "': no room for '" + item.textureName() + "' within " +
                               std::to_string(maxSize) + " pixels; left out");
        }
    }
    // The items dropped leave holes and a stale sheet size, so the rest are laid out once more.
    layoutChildren(items, rowWidth, sheetWidth, sheetHeight);
}

std::unique_ptr<DynamicAtlas::Sheet> DynamicAtlas::rasterise(const SheetDef& def, int maxSide,
                                                             SvgDrawingProcess* drawing) {
    if (!def.drawings) {
        engine::Log::error("atlas '" + def.name + "': no drawings");
        return nullptr;
    }
    // Our drawings carry no colour transform of their own, so they look the same
    // either way; the flag is kept for callers that pass it.
    const VectorSheet& container = *def.drawings;
    const std::string what = "atlas '" + def.name + "' (sheet '" + container.sheetClass() + "')";
    // The finite test is needed beside the comparison, because NaN is not <= 0 and would pass it.
    if (!std::isfinite(def.scale) || def.scale <= 0) {
        engine::Log::error(what + ": bad scale " + std::to_string(def.scale));
        return nullptr;
    }
    // A margin that is NaN, infinite, zero or negative means no padding. Otherwise the fraction is
    // dropped and 1024 is the most used, so 2.7 gives 2.
    int pad = 0;
    if (std::isfinite(def.margin) && def.margin > 0) pad = std::min(engine::toInt32(def.margin), 1024);

    const auto& children = container.children();
    // Tasks are listed child by child with frames in order. The grouping loop below relies on
    // this, and results are matched to tasks by index alone.
    std::vector<DrawTask> tasks;
    for (size_t c = 0; c < children.size(); ++c)
        for (size_t f = 0; f < children[c].files.size(); ++f) tasks.push_back({c, f, &children[c].files[f]});
    if (tasks.empty()) {
        engine::Log::error(what + ": the sheet has no drawings");
        return nullptr;
    }

    std::vector<SvgRasterizer::Result> results = drawAll(drawing, tasks, def.scale, pad, what);

    auto sheet = std::make_unique<Sheet>();
    sheet->name = def.name;
    sheet->items.reserve(tasks.size());
    size_t failed = 0;
    for (size_t i = 0; i < tasks.size();) {
        // One child at a time: its frames are consecutive tasks.
        size_t child = tasks[i].child, end = i;
        while (end < tasks.size() && tasks[end].child == child) ++end;
        // This counts the child's tasks, not its successes, so a child with two frames still
        // counts as animated when one of them failed.
        const bool animated = end - i > 1;

        // With bounds checking, an animated child's frame rectangle is the union of all its frames.
        engine::Rectangle frameRect;
        // Frames of 40 x 60 and 50 x 30 share a frame of 50 x 60. Failed drawings have no size to
        // add, and without bounds checking the rectangle stays empty.
        if (def.checkBounds && animated)
            for (size_t k = i; k < end; ++k)
                if (results[k].ok)
                    frameRect = frameRect.united(
                        engine::Rectangle(0, 0, results[k].bitmap.width(), results[k].bitmap.height()));

        for (size_t k = i; k < end; ++k) {
            SvgRasterizer::Result& r = results[k];
            if (!r.ok) {
                // A failed frame leaves a gap in the names instead of renumbering the later ones:
                // if frame 1 of three fails, the regions end in 00000 and 00002.
                ++failed;
                engine::Log::error(what + ": " + r.error + "; skipped");
                continue;
            }
            std::string name = regionName(children[child].name, tasks[k].frame);
            const engine::Rectangle drawRect(0, 0, r.bitmap.width(), r.bitmap.height());
            // An empty union means each drawing is its own frame.
            const engine::Rectangle& fr = frameRect.isEmpty() ? drawRect : frameRect;
            // The bitmap is moved into the item, so its size and name had to be taken before this.
            // The frame offsets come out as 0, since both rectangles start at the origin.
            sheet->items.emplace_back(std::move(r.bitmap), std::move(name), std::string(),
                                      engine::toInt32(fr.x - drawRect.x), engine::toInt32(fr.y - drawRect.y),
                                      engine::toInt32(fr.width), engine::toInt32(fr.height));
        }
        i = end;
    }
    if (sheet->items.empty()) {
        engine::Log::error(what + ": none of its " + std::to_string(tasks.size()) + " drawings could be drawn");
        return nullptr;
    }
    if (failed)
        engine::Log::warning(what + ": " + std::to_string(failed) + " of " + std::to_string(tasks.size()) +
                             " drawings skipped");

    int w = 0, h = 0;
    packWithin(sheet->items, maxSide, def.name, w, h);
    // The size stays 0 when every item was marked unplaced.
    if (w <= 0 || h <= 0) {
        engine::Log::error(what + ": nothing fits on a texture");
        return nullptr;
    }
    sheet->bitmap = engine::Bitmap(w, h);
    // Positions are final only after packing, and each graphic must be copied before it is freed.
    // Unplaced items free theirs too. The items stay in the sheet because their sizes and names
    // are still needed for the regions and the XML.
    for (TextureItem& item : sheet->items) {
        if (item.placed) blit(item.graphic(), sheet->bitmap, item.x, item.y);
        item.disposeGraphic();
    }
    return sheet;
}

std::shared_ptr<engine::TextureAtlas> DynamicAtlas::upload(const Sheet& sheet) {
    std::shared_ptr<engine::Texture> texture;
    // Tested first because the bitmap of such a sheet is empty. The callback holds its own share
    // of the packed bytes and copies of the size and name, so it does not depend on the sheet
    // still existing when the texture is first drawn.
    if (sheet.packed) {
        texture = engine::Texture::whenDrawn(sheet.packedWidth, sheet.packedHeight,
                                             [packed = sheet.packed, w = sheet.packedWidth, h = sheet.packedHeight,
                                              name = sheet.name] { return SheetCache::unpack(*packed, w, h, name); });
    } else if (sheet.premultiplied && !sheet.bitmap.empty()) {
        // These colours are already multiplied by alpha, so they take their own path; the branch
        // below is for straight alpha.
        texture = engine::Texture::fromPremultiplied(sheet.bitmap.width(), sheet.bitmap.height(), sheet.bitmap.data());
    } else {
        texture = engine::Texture::fromBitmap(sheet.bitmap);
    }
    if (!texture) {
        engine::Log::error("atlas '" + sheet.name + "': the texture could not be made");
        return nullptr;
    }
    return onTexture(std::move(texture), sheet);
}

std::shared_ptr<engine::TextureAtlas> DynamicAtlas::onTexture(std::shared_ptr<engine::Texture> texture,
                                                              const Sheet& sheet) {
    if (!texture) return nullptr;
    auto atlas = std::make_shared<engine::TextureAtlas>(std::move(texture));
    // Unplaced items have no pixels on the sheet, and their x and y mean nothing, so they get no
    // region.
    for (const TextureItem& item : sheet.items)
        if (item.placed) atlas->addRegion(item.textureName(), engine::Rectangle(item.x, item.y, item.width(), item.height()));
    return atlas;
}

std::shared_ptr<engine::TextureAtlas> DynamicAtlas::fromMovieClipContainer(const VectorSheet& container,
                                                                           const std::string& exportName,
                                                                           double scale, double margin,
                                                                           bool preserveColor, bool checkBounds) {
    // The definition only points at the container, which is enough because it is used within this
    // call alone.
    const SheetDef def{.drawings = &container,
                       .name = exportName,
                       .scale = scale,
                       .margin = margin,
                       .preserveColor = preserveColor,
                       .checkBounds = checkBounds,
                       .exportFolder = {}};
    // Without a GL context the limit is 0, which packing takes as no limit.
    std::unique_ptr<Sheet> sheet = rasterise(def, maxTextureSize(), nullptr);
    return sheet ? upload(*sheet) : nullptr;
}

std::string DynamicAtlas::atlasXml(const Sheet& sheet) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (sheet.name + ".png").c_str();
    for (const TextureItem& item : sheet.items) {
        if (!item.placed) continue;
        pugi::xml_node st = root.append_child("SubTexture");
        st.append_attribute("name") = item.textureName().c_str();
        st.append_attribute("x") = item.x;
        st.append_attribute("y") = item.y;
        st.append_attribute("width") = item.width();
        st.append_attribute("height") = item.height();
        // Written only when there is a label. Items made by rasterise have an empty one, so their
        // entries lack this attribute.
        if (!item.frameName().empty()) st.append_attribute("frameLabel") = item.frameName().c_str();
    }
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return os.str();
}

bool DynamicAtlas::exportSheet(const Sheet& sheet, const std::string& folder) {
    const std::string what = "texture export of '" + sheet.name + "'";
    if (folder.empty()) {
        engine::Log::error(what + ": no folder set");
        return false;
    }
    std::error_code ec;
    // A folder that exists already is no error here, and failures come back in ec instead of as an
    // exception.
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::error(what + ": folder '" + folder + "' could not be made: " + ec.message());
        return false;
    }
    const std::string png = (fs::path(folder) / (sheet.name + ".png")).string();
    const std::string xml = (fs::path(folder) / (sheet.name + ".xml")).string();
    // The picture is written before its description, so a failure here leaves the XML untouched.
    if (!sheet.bitmap.savePng(png)) {
        engine::Log::error(what + ": '" + png + "' could not be written");
        return false;
    }
    const std::string text = atlasXml(sheet);
    // The span only views the text, which must therefore outlive the write.
    if (auto written = engine::AtomicFile::write(xml, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        !written) {
        engine::Log::error(what + ": '" + xml + "' could not be written: " + written.reason());
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<engine::Texture>> DynamicAtlas::getTexturesByClass(const engine::TextureAtlas& atlas,
                                                                               const std::string& className) {
    return atlas.getTextures(className);
}

int DynamicAtlas::maxTextureSize() {
    const auto* app = engine::Application::current();
    if (!app || !app->ok()) return 0;
    // Starting at 0 matters: if the query fails and writes nothing, the result is still 0 and not
    // a random number.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 0;
}
