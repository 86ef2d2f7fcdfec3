#include "objects/ui/StarMarker.h"

#include <algorithm>

#include "assets/DBs.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "data/PlanetType.h"
#include "objects/ui/MapTextures.h"
#include "objects/ui/MarketIcon.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "data/SystemSafety.h"
#include "data/MapMarkerType.h"
#include "assets/MarkerInfo.h"

std::shared_ptr<engine::Texture> StarMarker::stationIconTexture;
std::shared_ptr<engine::Texture> StarMarker::stationConflictIconTexture;
std::shared_ptr<engine::Texture> StarMarker::shipIconTexture;

void StarMarker::resetStatics() {
    stationIconTexture = nullptr;
    stationConflictIconTexture = nullptr;
    shipIconTexture = nullptr;
}

namespace {
// Marker art is laid out for a star picture 100 points wide; our pictures may
// be drawn at another size, so sizes are taken relative to that width.
constexpr double kDesignedStarWidth = 100;
}

StarMarker::StarMarker(MarkerInfo& info) : GameObject(0, 0) {
    StarName = "";
    setPosition(info.x_pixel, info.y_pixel);
    sectorId = info.secId;
    starId = info.starId;
    Type = info.star;
    secX = info.xSec;
    secY = info.ySec;
    security = info.security;
    hasStations = info.hasStations;
    Nebula = info.Nebula;

    const MapMarkerType* look = MapMarkerType::of(Type);
    std::shared_ptr<engine::Texture> tex = look ? look->texture() : nullptr;
    if (!tex) tex = MapTextures::FromManagerAtlas("Stars", look ? look->Name() : "starWhite");
    auto img = std::make_shared<engine::Image>(tex);
    img->alignPivot();
    double lookScale = look ? look->scale : 1;
    img->setScale(lookScale * 0.06 * kDesignedStarWidth / std::max(1.0, tex->width()));
    img->setAlpha(look ? look->alpha : 1);
    img->setTouchable(false);
    star_img = addChild(std::move(img));

    if (!stationIconTexture)
        stationIconTexture = MapTextures::First(GameAtlases::VECTOR_SYSTEM_MAP, "StarCountur", "VECTOR_SYSTEM_MAP");
    if (!stationConflictIconTexture)
        stationConflictIconTexture =
            MapTextures::First(GameAtlases::VECTOR_SYSTEM_MAP, "StarCounturConflict", "VECTOR_SYSTEM_MAP");
    // "StarCountur" is also the prefix of the conflict ring: prefer the exact name.
    if (GameAtlases::VECTOR_SYSTEM_MAP) {
        if (auto exact = GameAtlases::VECTOR_SYSTEM_MAP->getTexture("StarCountur")) stationIconTexture = exact;
    }
    auto ring = std::make_shared<engine::Image>(security == &SystemSafety::Conflict ? stationConflictIconTexture
                                                                                      : stationIconTexture);
    ring->alignPivot();
    // The ring is a little wider than the star picture.
    ring->setScale(7.5 / std::max(1.0, ring->texture()->width()));
    ring->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
    ring->setAlpha(1);
    ring->setTouchable(false);
    uint32_t colour = 0xFFFFFFFF;
    if (hasStations && security) {
        if (security == &SystemSafety::High) colour = 0xFF00FF66;
        else if (security == &SystemSafety::Medium) colour = 0xFF00FFFF;
        else if (security == &SystemSafety::Low) colour = 0xFF0099FF;
        else if (security == &SystemSafety::Anarchy) colour = 0xFFFF0033;
        else if (security == &SystemSafety::Conflict) colour = 0xFFFFFFFF;
    }
    ring->setColor(colour & 0xFFFFFF);
    if (Save::current && Save::current->_ownStation && Save::current->_ownStation->_systemName == info.Name) {
        ring->setColor(0x000000);
        ring->setAlpha(1);
    }
    stationIcon = addChild(std::move(ring));

    auto icon = std::make_shared<MarketIcon>();
    double natural = icon->width();
    icon->setScale(natural > 0 ? 3.5 / natural : 0.09);
    icon->setX(icon->width() * -1.3);
    icon->setY(icon->width() * -1.3);
    marketIcon = addChild(std::move(icon));

    if (info.Name == "Zeta Aquilae" || info.Name == "Wolf 851") {
        stationIcon->setColor(0xFFFFFF);
        stationIcon->setAlpha(0);
    }
    if (info.Name.empty() && Type) info.Name = Type->Name();
    StarName = info.Name;

    auto label = std::make_shared<Text>(StarName, Platform::ConsoleFontSizePlus + 9, 0xFFFFFFFF, "left",
                                        Platform::Console2_name, false);
    label->setScale(kNameScale);
    label->setX(4);
    label->setY(-1.5);
    label->setVisible(false);
    label->setTouchable(false);
    txt = addChild(std::move(label));
    setTouchable(false);
}

void StarMarker::render(engine::Painter& painter) {
    // Faded out so far that not a pixel of it would show (its parts are no more
    // opaque than the marker): the map zoomed well out, where the markers
    // around the view fade towards nothing.
    if (engine::Painter::invisible(painter.state().alpha)) return;
    // What the marker draws (its pictures, and its name while shown: a hidden
    // name is not laid out for this) as it lies on the target, a pixel of slack
    // for the smoothing at the edges.
    engine::Rectangle local;
    bool drawn = false;
    for (int i = 0; i < numChildren(); ++i) {
        engine::DisplayObject* child = getChildAt(i);
        if (!child->visible() || child->alpha() <= 0) continue;
        const engine::Rectangle b = child->getBounds(this);
        local = drawn ? local.united(b) : b;
        drawn = true;
    }
    if (!drawn) return;
    const engine::Rectangle r = painter.state().modelview.transformRect(local);
    if (r.right() < -1 || r.bottom() < -1 || r.x > painter.targetWidth() + 1 || r.y > painter.targetHeight() + 1)
        return;
    GameObject::render(painter);
}

std::vector<std::shared_ptr<StationDBItem>> StarMarker::Stations() const {
    if (!hasStations) return {};
    return DBs::GetStations(StarName);
}

void StarMarker::Destroy() {
    for (engine::Image** img : {&stationIcon, &shipIcon, &star_img}) {
        if (*img) {
            removeChild(*img, true);
            *img = nullptr;
        }
    }
    if (star) {
        removeChild(star, true);
        star = nullptr;
    }
    if (txt) {
        txt->Destroy();
        txt = nullptr;
    }
    if (marketIcon) {
        marketIcon->Destroy();
        marketIcon = nullptr;
    }
    GameObject::Destroy();
}
