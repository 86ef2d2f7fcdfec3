// The galaxy picture behind the map's stars: 2048 x 2048 texels, 16 MB on
// the GPU, that only shows once the player zooms well out (its alpha is 0 at
// the map's usual zoom). From the first zoom out on a worker reads it,
// premultiplies it and cuts it into tiles of 512, each with a texel of its
// neighbours for the smoothing at the seams (see engine::PictureTiles), and
// once they are ready the map's frames make one tile's texture each (a few
// while the zoom wants the picture shown): a fresh texture of the whole
// picture costs the driver some 9 ms in one frame before a pixel is sent, a
// tile a sixteenth of it. Until the last tile is made the picture stays
// transparent, as it was before it was made, and the map's image holds only
// the texels its very first frame shows, before the map has laid itself out
// at its zoom (a corner of the picture, at the start zoom). A picture that
// cannot be read ahead is loaded whole when it shows.
#include "universe/GalaxyMap.h"

#include <cstring>

#include "assets/galaxyMap2.h"
#include "engine/display/Stage.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/PngRows.h"

#include "universe/GalaxyMapParts.h"

namespace {

// Where the picture lies in map units: its top left corner and the map units a texel covers.
constexpr double kPictureX = -88, kPictureY = -188, kPictureScale = 1.11;
constexpr int kPictureSide = 2048;
// The side of a tile of the picture read ahead, and how many tiles make it.
constexpr int kTileSide = 512;
constexpr size_t kTileCount = static_cast<size_t>((kPictureSide + kTileSide - 1) / kTileSide) *
                              static_cast<size_t>((kPictureSide + kTileSide - 1) / kTileSide);
// Tiles made a frame while the zoom wants the picture shown (each well under a millisecond).
constexpr int kTilesAFrameWhenWanted = 4;
// The first frame's patch is made when its texels fit in this many a side.
constexpr int kPatchMostSide = 64;

std::string picturePath() {
    for (const auto& item : galaxyMap2::catalogue().items)
        if (item.name == "galaxyMapColor")
            return !item.path.empty() && item.path[0] == '/'
                       ? item.path
                       : engine::Folders::join(engine::Folders::applicationFolder(), item.path);
    return {};
}

std::shared_ptr<engine::Texture> pictureOf(const std::shared_ptr<engine::TextureAtlas>& atlas) {
    return atlas ? atlas->getTexture("map") : nullptr;
}

} // namespace

void GalaxyMap::makePicture() {
    pictureMissing_ = false;
    auto layer = std::make_shared<engine::Sprite>();
    layer->setTouchable(false);
    layer->setScale(kPictureScale);
    layer->setX(kPictureX);
    layer->setY(kPictureY);
    mapBG = addChild(std::move(layer));
    // A player's own picture is loaded with the textures at start-up.
    if (!textureColor && GameAtlases::AM) textureColor = pictureOf(GameAtlases::AM->getTextureAtlas("galaxyMapColor"));
    if (!textureColor && pictureTilesComplete()) {
        showPictureTiles();
        return;
    }
    auto picture = std::make_shared<engine::Image>(textureColor ? textureColor : MapTextures::Missing());
    picture->setTouchable(false);
    if (!textureColor) {
        picture->setWidth(kPictureSide);
        picture->setHeight(kPictureSide);
    }
    picture->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
    pictureImage_ = mapBG->addChild(std::move(picture));
}

void GalaxyMap::pictureForFirstFrame() {
    if (textureColor || !pictureImage_ || pictureMissing_) return;
    // The texels the screen shows now, two more on each side for the smoothing.
    engine::Stage* st = stage();
    int x0 = 0, y0 = 0, x1 = kPictureSide, y1 = kPictureSide;
    if (st) {
        const engine::Point a = globalToLocal(engine::Point(0, 0));
        const engine::Point b = globalToLocal(engine::Point(st->stageWidth(), st->stageHeight()));
        auto texel = [](double map, double origin) { return (map - origin) / kPictureScale; };
        x0 = engine::toInt32(std::floor(texel(std::min(a.x, b.x), kPictureX))) - 2;
        y0 = engine::toInt32(std::floor(texel(std::min(a.y, b.y), kPictureY))) - 2;
        x1 = engine::toInt32(std::ceil(texel(std::max(a.x, b.x), kPictureX))) + 3;
        y1 = engine::toInt32(std::ceil(texel(std::max(a.y, b.y), kPictureY))) + 3;
        x0 = std::clamp(x0, 0, kPictureSide);
        y0 = std::clamp(y0, 0, kPictureSide);
        x1 = std::clamp(x1, x0, kPictureSide);
        y1 = std::clamp(y1, y0, kPictureSide);
    }
    if (x1 - x0 > kPatchMostSide || y1 - y0 > kPatchMostSide) {
        takePicture();   // a view too wide for a patch: the whole picture now
        return;
    }
    if (x1 <= x0 || y1 <= y0) return;   // off the picture: nothing of it shows
    // Kept from the tables' reading of the picture when it holds the texels wanted.
    if (stars_ && showCorner(stars_->pictureCorner, x0, y0, x1, y1)) return;
    engine::PngRows rows(picturePath());
    if (!rows.ok() || rows.width() != kPictureSide || rows.height() != kPictureSide) {
        takePicture();   // the manager's loading says what is wrong with it
        return;
    }
    // Rows below the patch are never decoded.
    engine::Bitmap patch(x1 - x0, y1 - y0);
    std::vector<uint8_t> row(static_cast<size_t>(kPictureSide) * 4);
    for (int y = 0; y < y1; ++y) {
        if (!rows.next(row.data())) break;
        if (y >= y0)
            std::memcpy(patch.data() + static_cast<size_t>(y - y0) * patch.width() * 4,
                        row.data() + static_cast<size_t>(x0) * 4, static_cast<size_t>(patch.width()) * 4);
    }
    showPatch(patch, x0, y0);
}

bool GalaxyMap::showCorner(const engine::Bitmap& corner, int x0, int y0, int x1, int y1) {
    const int cx = GalaxyStars::kCornerX, cy = GalaxyStars::kCornerY;
    if (corner.empty() || x0 < cx || y0 < cy || x1 > cx + corner.width() || y1 > cy + corner.height()) return false;
    engine::Bitmap patch(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        std::memcpy(patch.data() + static_cast<size_t>(y - y0) * patch.width() * 4,
                    corner.data() + (static_cast<size_t>(y - cy) * corner.width() + (x0 - cx)) * 4,
                    static_cast<size_t>(patch.width()) * 4);
    showPatch(patch, x0, y0);
    return true;
}

void GalaxyMap::showPatch(const engine::Bitmap& patch, int texelX, int texelY) {
    auto texture = engine::Texture::fromBitmap(patch);
    if (!texture || !pictureImage_) return;
    pictureImage_->setTexture(texture);
    pictureImage_->setScale(1);
    pictureImage_->setX(texelX);
    pictureImage_->setY(texelY);
}

bool GalaxyMap::pictureTilesComplete() const { return pictureTiles.size() == kTileCount; }

bool GalaxyMap::picturePending() const { return pictureAhead_.valid() || !tilesAhead_.empty(); }

double GalaxyMap::pictureAlpha() const { return clamp01((maxZoom * 0.5 - scale()) / (maxZoom * 0.5)); }

void GalaxyMap::preparePicture() {
    if (textureColor || pictureTilesComplete() || pictureMissing_ || picturePending()) return;
    const std::string path = picturePath();
    if (path.empty()) return;
    pictureAhead_ = std::async(std::launch::async, [path] {
        engine::Bitmap pixels = engine::Bitmap::loadPng(path);
        // Only the whole picture of its usual size is taken as it stands.
        if (pixels.width() != kPictureSide || pixels.height() != kPictureSide)
            return std::vector<engine::PictureTiles::Tile>();
        engine::GlTexture::premultiply(pixels.data(), pixels.data(),
                                       static_cast<size_t>(pixels.width()) * static_cast<size_t>(pixels.height()));
        return engine::PictureTiles::cut(pixels, kTileSide);
    });
}

void GalaxyMap::takePictureWhenReady() {
    if (textureColor || pictureMissing_ || pictureTilesComplete()) return;
    if (tilesAhead_.empty()) {
        if (!pictureAhead_.valid() || pictureAhead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        tilesAhead_ = pictureAhead_.get();
        // A picture not read (missing, broken, of another size): the manager's loading says what is wrong.
        if (tilesAhead_.size() != kTileCount) {
            tilesAhead_.clear();
            takePicture();
            return;
        }
    }
    // A tile a frame while the picture is transparent; a few while the
    // player has zoomed out far enough to see it, so that it shows sooner.
    const int tiles = pictureAlpha() > 0 ? kTilesAFrameWhenWanted : 1;
    bool made = true;
    for (int i = 0; i < tiles && made && !pictureTilesComplete(); ++i) made = makePictureTile();
    if (made && pictureTilesComplete()) {
        showPictureTiles();
        showPicture(pictureAlpha());
    }
}

bool GalaxyMap::makePictureTile() {
    if (pictureTiles.size() >= tilesAhead_.size()) return true;
    engine::PictureTiles::Tile& tile = tilesAhead_[pictureTiles.size()];
    std::shared_ptr<engine::Texture> texture = engine::PictureTiles::texture(tile);
    if (!texture) {
        tilesAhead_.clear();
        return false;
    }
    pictureTiles.push_back({static_cast<double>(tile.x), static_cast<double>(tile.y), std::move(texture)});
    tile.pixels = engine::Bitmap();
    if (pictureTilesComplete()) tilesAhead_.clear();
    return true;
}

void GalaxyMap::showPictureTiles() {
    if (!mapBG) return;
    if (pictureImage_) mapBG->removeChild(pictureImage_, true);
    pictureImage_ = nullptr;
    for (const PictureTile& tile : pictureTiles) {
        auto image = std::make_shared<engine::Image>(tile.texture);
        image->setTouchable(false);
        image->setX(tile.x);
        image->setY(tile.y);
        image->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
        mapBG->addChild(std::move(image));
    }
}

bool GalaxyMap::takePicture() {
    if (textureColor || pictureTilesComplete()) return true;
    if (pictureMissing_) return false;
    std::shared_ptr<engine::TextureAtlas> atlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas("galaxyMapColor") : nullptr;
    if (!atlas && GameAtlases::AM) {
        // Read now; the manager's loading says what is wrong with a picture not read ahead.
        GameAtlases::AM->loadCatalogueNow(galaxyMap2::catalogue());
        atlas = GameAtlases::AM->getTextureAtlas("galaxyMapColor");
    }
    textureColor = pictureOf(atlas);
    if (!mapBG || !pictureImage_) return static_cast<bool>(textureColor);
    if (!textureColor) {
        engine::Log::errorOnce("galaxy map: the galaxy picture 'map' of atlas 'galaxyMapColor' is missing");
        pictureMissing_ = true;
        pictureImage_->setTexture(MapTextures::Missing());
        pictureImage_->setScale(1);
        pictureImage_->setWidth(kPictureSide);
        pictureImage_->setHeight(kPictureSide);
        pictureImage_->setX(0);
        pictureImage_->setY(0);
        mapBG->setAlpha(0);
        return false;
    }
    pictureImage_->setTexture(textureColor);
    pictureImage_->setScale(1);
    pictureImage_->setX(0);
    pictureImage_->setY(0);
    return true;
}

void GalaxyMap::showPicture(double alpha) {
    if (!mapBG || pictureMissing_) return;
    if (!textureColor && !pictureTilesComplete()) {
        // From the first zoom out on, the picture's pixels are read ahead; it
        // stays transparent until their tiles are made (takePictureWhenReady).
        if (scale() < maxZoom) preparePicture();
        if (alpha <= 0 || picturePending()) {
            mapBG->setAlpha(0);
            return;
        }
        if (!takePicture()) return;
    }
    mapBG->setAlpha(alpha);
}
