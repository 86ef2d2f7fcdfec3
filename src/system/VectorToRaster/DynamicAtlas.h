#pragma once
// Rasterises a vector sheet into one texture atlas at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Bitmap.h"
#include "system/VectorToRaster/AtlasSheet.h"
#include "system/VectorToRaster/TextureItem.h"

namespace engine {
class Texture;
class TextureAtlas;
}
class VectorSheet;

class DynamicAtlas {
public:
    // Rows of the sheet are started anew past this width (wider only when a sheet
    // would otherwise outgrow the largest texture the GPU takes).
    static constexpr int DEFAULT_CANVAS_WIDTH = 640;

    // A sheet drawn and packed on the CPU, not yet on the GPU.
    using Sheet = AtlasSheet;

    // Every child of the sheet drawn at the scale and packed into one atlas whose
    // regions are named after the children (frames: name + five-digit frame number).
    // nullptr (logged) when nothing could be drawn.
    static std::shared_ptr<engine::TextureAtlas> fromMovieClipContainer(const VectorSheet& container,
                                                                        const std::string& exportName, double scale,
                                                                        double margin, bool preserveColor,
                                                                        bool checkBounds);

    // The sheet as kept in the cache folder for these drawings and settings;
    // nullptr when there is no cache folder or no (current) sheet kept. Needs no
    // GPU: any thread may call it, given the GPU's largest texture side.
    static std::unique_ptr<Sheet> loadKept(const VectorSheet& container, const std::string& exportName, double scale,
                                           double margin, bool checkBounds, int maxTextureSize);
    // fromMovieClipContainer, but an atlas of a kept sheet takes no GPU memory
    // until something of it is first drawn: its pixels stay packed as kept
    // (a tenth of their size or less) and are unpacked and uploaded then.
    // Without a kept sheet (or while texture mods export every sheet) it is
    // fromMovieClipContainer.
    static std::shared_ptr<engine::TextureAtlas> fromKeptWhenDrawn(const VectorSheet& container,
                                                                   const std::string& exportName, double scale,
                                                                   double margin, bool preserveColor,
                                                                   bool checkBounds);
    // fromMovieClipContainer with the kept sheet loaded already (loadKept);
    // without one it is fromMovieClipContainer.
    static std::shared_ptr<engine::TextureAtlas> fromKeptOrContainer(std::unique_ptr<Sheet> kept,
                                                                     const VectorSheet& container,
                                                                     const std::string& exportName, double scale,
                                                                     double margin, bool preserveColor,
                                                                     bool checkBounds);

    // The CPU half of fromMovieClipContainer: draws (on worker threads) and packs
    // within maxTextureSize pixels a side (<= 0: no limit). nullptr (logged) when
    // nothing could be drawn. Needs no GPU.
    static std::unique_ptr<Sheet> rasterise(const VectorSheet& container, const std::string& exportName, double scale,
                                            double margin, bool preserveColor, bool checkBounds, int maxTextureSize);
    // The GPU half: one texture from the sheet and its regions (a sheet with
    // packed pixels: a texture made when first drawn). GL thread only.
    static std::shared_ptr<engine::TextureAtlas> upload(const Sheet& sheet);
    // All of fromMovieClipContainer but the upload: the kept sheet, or the sheet
    // drawn and kept. Needs no GPU (any thread), given the GPU's largest texture
    // side. `premultiplied`: the pixels made ready for the GPU as well, so that
    // the upload is only a copy (not while textures are exported).
    static std::unique_ptr<Sheet> prepare(const VectorSheet& container, const std::string& exportName, double scale,
                                          double margin, bool preserveColor, bool checkBounds, int maxTextureSize,
                                          bool premultiplied);

    // Sheets drawn once are kept in this folder ("<name>.sheet") and loaded
    // from there while their drawings are unchanged; empty (the default): every
    // sheet is drawn.
    static void setCacheFolder(const std::string& folder);
    static const std::string& cacheFolder();

    // Texture mods: when on, every sheet built is also written into the folder as
    // "<name>.png" and "<name>.xml" (the folder is made when missing).
    static void setTextureExport(bool texturesOn, const std::string& folder);
    static bool textureExportOn();
    static const std::string& textureExportFolder();

    // The atlas description of a sheet (root "TextureAtlas", one "SubTexture" per region).
    static std::string atlasXml(const Sheet& sheet);
    // Writes the sheet's PNG and XML into the folder, each file whole (written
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

    // The GPU's largest texture side; 0 when there is no GPU context.
    static int maxTextureSize();
};
