#pragma once
// Rasterises a vector sheet into one texture atlas at run time: the atlas of a
// sheet, its packing, its names and its export. SheetMaker prepares and
// uploads the game's sheets with these.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/VectorToRaster/AtlasSheet.h"
#include "system/VectorToRaster/TextureItem.h"

namespace engine {
class Texture;
class TextureAtlas;
}
class SvgDrawingProcess;
class VectorSheet;
struct SheetDef;

class DynamicAtlas {
public:
    // Rows of the sheet are started anew past this width (wider only when a sheet
    // would otherwise outgrow the largest texture the GPU takes).
    static constexpr int DEFAULT_CANVAS_WIDTH = 640;

    // A sheet drawn and packed on the CPU, not yet on the GPU.
    using Sheet = AtlasSheet;

    // Every child of the sheet drawn at the scale and packed into one atlas whose
    // regions are named after the children (frames: name + five-digit frame number),
    // within the GPU's largest texture: rasterise and upload, drawn in this
    // process and kept nowhere. nullptr (logged) when nothing could be drawn.
    // The game makes its atlases with its sheet maker (SheetMaker), which keeps
    // them, exports them and has them drawn by its drawing process.
    static std::shared_ptr<engine::TextureAtlas> fromMovieClipContainer(const VectorSheet& container,
                                                                        const std::string& exportName, double scale,
                                                                        double margin, bool preserveColor,
                                                                        bool checkBounds);

    // The CPU half: the drawings of the definition drawn (by the drawing process
    // when one is given, else on worker threads of this one) and packed within
    // maxSide pixels a side (<= 0: no limit). nullptr (logged) when nothing
    // could be drawn. Needs no GPU.
    static std::unique_ptr<Sheet> rasterise(const SheetDef& def, int maxSide, SvgDrawingProcess* drawing = nullptr);
    // The GPU half: one texture from a sheet and its regions (a sheet with packed pixels: a
    // texture made when first drawn). GL thread only.
    static std::shared_ptr<engine::TextureAtlas> upload(const Sheet& sheet);
    // The sheet's regions on a texture made from its pixels already (sent to
    // the GPU in parts); nullptr without a texture.
    static std::shared_ptr<engine::TextureAtlas> onTexture(std::shared_ptr<engine::Texture> texture,
                                                           const Sheet& sheet);

    // The atlas description of a sheet (root "TextureAtlas", one "SubTexture" per region).
    static std::string atlasXml(const Sheet& sheet);
    // Writes the sheet's PNG and XML into the folder (made when missing), each file whole (written
    // beside it, then put in its place): a file is the old one or the new one,
    // never part of one. False (logged) on failure.
    static bool exportSheet(const Sheet& sheet, const std::string& folder);

    // The atlas's textures whose names begin with the class name.
    static std::vector<std::shared_ptr<engine::Texture>> getTexturesByClass(const engine::TextureAtlas& atlas,
                                                                            const std::string& className);

    // Places the placed items in item order in rows that end past rowWidth, 1 pixel
    // apart in both directions; gives the size of the sheet that holds them.
    static void layoutChildren(std::vector<TextureItem>& items, int rowWidth, int& sheetWidth, int& sheetHeight);
    // layoutChildren with DEFAULT_CANVAS_WIDTH, widening the rows while the sheet is
    // taller than maxSize; items that cannot fit are marked unplaced (logged).
    static void packWithin(std::vector<TextureItem>& items, int maxSize, const std::string& sheetName,
                           int& sheetWidth, int& sheetHeight);
    // The number in decimal, left-padded with "0" to the given number of places.
    static std::string appendIntToString(int32_t number, int32_t places);
    // The region of a child's frame (counted from 0): "ship_00002".
    static std::string regionName(const std::string& child, size_t frame);
    // The regions of every frame of every child of the sheet, in its order:
    // the pictures the game draws by the sheet's atlas.
    static std::vector<std::string> regionNames(const VectorSheet& sheet);

    // The GPU's largest texture side; 0 when there is no GPU context (GL thread).
    static int maxTextureSize();
};
