#include <algorithm>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "base/GameAtlases.h"
#include "assets/galaxyMap2.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/rendering/Painter.h"
#include "base/lang.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MarketIcon.h"
#include "objects/ui/StarMarker.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "support/GlFixture.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "data/FactionType.h"
#include "data/MarketType.h"
#include "data/SystemSafety.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Save.h"
#include "universe/InfoPanel.h"
#include "objects/ui/MapSelection.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/MapMarkersDB.h"
#include "assets/MarkerInfo.h"
#include "data/MapMarkerItem.h"
#include "objects/ui/MapPoint.h"
#include <nlohmann/json.hpp>
#include "data/RealStar.h"
#include "universe/maps/MapTestEnv.h"
#include "root/GameWiring.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Save/ProgressData.h"
#include "system/ShipType.h"
#include "universe/Managers/FleetManager.h"
#include "support/HiredEscorts.h"
#include "support/EnglishTexts.h"

namespace {

using maptest::star;

class GalaxyMapTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        screen::reset();
        screen::width = 960;
        screen::height = 540;
        maptest::resetWorld();
        Save::current = nullptr;
        links = std::make_shared<MapLinks>();
        links->playSelectSound = [this] { ++sounds; };
        links->playErrorSound = [this] { ++errors; };
        engine::Bus::get().addEventListener(Events::ROUTE_CHANGED, this, [this](engine::Event& e) {
            ++routeEvents;
            if (auto* d = e.dataAs<std::shared_ptr<ROUTE_Data>>()) lastRouteSize = (*d)->route.size();
        });
    }
    void TearDown() override {
        if (map) map->Destroy();
        map = nullptr;
        Save::current = nullptr;
        maptest::resetWorld();
        screen::reset();
        GlFixture::TearDown();
    }
    // A map opened at (x, y) after its first frame (scale 600).
    GalaxyMap& open(double x, double y) {
        map = std::make_shared<GalaxyMap>(links);
        stage().addChild(map);
        map->Init(x, y);
        map->onEnterFrame(1.0 / 60);
        return *map;
    }
    void touch(engine::TouchPhase phase, double gx, double gy) {
        engine::Touch t;
        t.phase = phase;
        t.globalX = gx;
        t.globalY = gy;
        map->onBGTouch(engine::TouchEvent({t}));
    }
    StarMarker* addMarker(const std::string& name, double px, double py, int32_t secX, int32_t secY, int32_t starId) {
        MarkerInfo info(px, py, PlanetType::StarM_RedDwarf, 1, name, starId, secX, secY, &SystemSafety::Anarchy, 7);
        auto m = std::make_shared<StarMarker>(info);
        map->addChild(m);
        map->markersStars.push_back(m);
        return m.get();
    }
    // The marker of the star of that name on the map, or null.
    static StarMarker* markerOf(GalaxyMap& m, const std::string& name) {
        for (auto& mk : m.markersStars)
            if (mk->StarName == name) return mk.get();
        return nullptr;
    }
    // Three stars of one sector, the first picked: one near it, one far off.
    struct PickedStars {
        StarMarker *picked, *near, *far;
    };
    PickedStars pickOneOfThreeStars(GalaxyMap& m) {
        const PickedStars stars{addMarker("Picked", 1024.8, 1591.0, 1024, 1591, 7),
                                addMarker("Near", 1024.8, 1591.15, 1024, 1591, 8),
                                addMarker("Far", 1024.8, 1591.9, 1024, 1591, 9)};
        m.xx_selection = stars.picked->x();
        m.yy_selection = stars.picked->y();
        return stars;
    }

    std::shared_ptr<MapLinks> links;
    std::shared_ptr<GalaxyMap> map;
    int sounds = 0, errors = 0, routeEvents = 0;
    size_t lastRouteSize = 999;
};

// The managers read the route and the current point of the map that stands, and nothing once it is gone.
TEST_F(GalaxyMapTest, ManagersSeeTheRouteAndPointOfTheMapWhileItStands) {
    auto m = std::make_shared<GalaxyMap>(links);
    ASSERT_EQ(GalaxyMapView::_view, static_cast<GalaxyMapView*>(m.get()));
    m->route = {m->PointCurrent, m->PointSelected};
    EXPECT_EQ(&GalaxyMapView::_view->plannedRoute(), &m->route);
    EXPECT_EQ(GalaxyMapView::_view->currentPoint(), m->PointCurrent);
    m.reset();
    EXPECT_EQ(GalaxyMapView::_view, nullptr);
}

// A place outside the galaxy (a save the reader let through, a game handed in
// by another path) opens the map at the start, with Sol's star current,
// instead of drawing sectors that are not there.
TEST_F(GalaxyMapTest, APlaceOutsideTheGalaxyOpensAtTheStart) {
    maptest::setDatabases({star("Near", 1025.2, 1591.1)});
    struct Case {
        double x, y;
    } cases[] = {{1e300, 1591}, {1025, -99999}, {std::nan(""), 1591}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        GalaxyMap& m = open(c.x, c.y);
        EXPECT_EQ(m.xx, 1025u);
        EXPECT_EQ(m.yy, 1591u);
        ASSERT_NE(m.PointCurrent, nullptr);
        EXPECT_EQ(m.PointCurrent->name, "Near");
        map->Destroy();
        map = nullptr;
    }
}

TEST_F(GalaxyMapTest, OpensAtFullZoomWithTheNearestStarSelectedAndCurrent) {
    maptest::setDatabases({star("Near", 1025.2, 1591.1), star("Far", 1026.5, 1592.5)});
    GalaxyMap& m = open(1025, 1591);
    EXPECT_DOUBLE_EQ(m.scale(), 600);
    // Both database stars, besides the one generated star of each sector around Sol.
    int real = 0;
    for (auto& mk : m.markersStars) real += (mk->StarName == "Near" || mk->StarName == "Far") ? 1 : 0;
    EXPECT_EQ(real, 2);
    EXPECT_EQ(m.PointSelected->name, "Near");
    EXPECT_EQ(m.PointCurrent->name, "Near");
    EXPECT_NE(m.PointCurrent.get(), m.PointSelected.get());
    EXPECT_EQ(m.PointSelected->secX, 1025);
    EXPECT_EQ(m.PointSelected->secY, 1591);
    EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [0]");
}

// The one image of the galaxy picture's layer, while it holds one.
engine::Image* pictureImage(GalaxyMap& m) {
    if (!m.mapBG || m.mapBG->numChildren() != 1) return nullptr;
    return dynamic_cast<engine::Image*>(m.mapBG->getChildAt(0));
}

TEST_F(GalaxyMapTest, GalaxyPictureShowsOnceMadeAfterThePlayerZoomsWellOut) {
    // A manager without the picture: it comes from the shipped file when wanted.
    auto kept = GameAtlases::AM;
    GameAtlases::AM = std::make_shared<engine::AssetManager>();
    map = std::make_shared<GalaxyMap>(links);
    stage().addChild(map);
    map->Init(1025, 1591);
    // The first frame, before the map lays itself out, shows a corner of the
    // picture at full alpha: only those texels are made, where they lie on the picture.
    ASSERT_NE(map->mapBG, nullptr);
    EXPECT_EQ(GalaxyMap::textureColor, nullptr);
    EXPECT_EQ(map->mapBG->alpha(), 1);
    EXPECT_DOUBLE_EQ(map->mapBG->scaleX(), 1.11);
    EXPECT_DOUBLE_EQ(map->mapBG->x(), -88);
    EXPECT_DOUBLE_EQ(map->mapBG->y(), -188);
    engine::Image* patch = pictureImage(*map);
    ASSERT_NE(patch, nullptr);
    ASSERT_NE(patch->texture(), nullptr);
    EXPECT_LE(patch->texture()->width(), 64);
    EXPECT_LE(patch->texture()->height(), 64);
    EXPECT_DOUBLE_EQ(patch->scaleX(), 1);
    EXPECT_EQ(patch->x(), std::round(patch->x()));
    EXPECT_EQ(patch->y(), std::round(patch->y()));
    const engine::Point corner = map->globalToLocal(engine::Point(0, 0));
    EXPECT_LE(-88 + patch->x() * 1.11, corner.x);
    EXPECT_LE(-188 + patch->y() * 1.11, corner.y);
    EXPECT_EQ(GameAtlases::AM->getTextureAtlas("galaxyMapColor"), nullptr);
    // Laid out at the map's zoom (600) and at half of it the picture is transparent: not made.
    map->onEnterFrame(1.0 / 60);
    EXPECT_EQ(map->mapBG->alpha(), 0);
    GalaxyMap::zoomOut = true;
    map->onEnterFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(map->scale(), 300);
    EXPECT_TRUE(map->pictureTiles.empty());
    // Zoomed out further before it is made: transparent until its last tile is
    // made, then the whole picture at the zoom's alpha, where it always lay.
    GalaxyMap::zoomOut = true;
    map->onEnterFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(map->scale(), 150);
    EXPECT_EQ(map->mapBG->alpha(), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!map->pictureTilesComplete() && std::chrono::steady_clock::now() < until) {
        EXPECT_EQ(map->mapBG->alpha(), 0);
        map->onEnterFrame(1.0 / 60);
    }
    ASSERT_TRUE(map->pictureTilesComplete());
    EXPECT_EQ(GalaxyMap::textureColor, nullptr);
    EXPECT_DOUBLE_EQ(map->mapBG->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(map->mapBG->scaleX(), 1.11);
    EXPECT_DOUBLE_EQ(map->mapBG->x(), -88);
    EXPECT_DOUBLE_EQ(map->mapBG->y(), -188);
    ASSERT_EQ(map->mapBG->numChildren(), 16);
    double right = 0, bottom = 0;
    for (int i = 0; i < map->mapBG->numChildren(); ++i) {
        const engine::Rectangle b = map->mapBG->getChildAt(i)->getBounds(map->mapBG);
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    EXPECT_EQ(right, 2048);
    EXPECT_EQ(bottom, 2048);
    // Zoomed in again it fades out; out again it shows as made.
    GalaxyMap::zoomIn = true;
    map->onEnterFrame(1.0 / 60);
    EXPECT_EQ(map->mapBG->alpha(), 0);
    GalaxyMap::zoomOut = true;
    map->onEnterFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(map->mapBG->alpha(), 0.5);
    map->Destroy();
    map = nullptr;
    GameAtlases::AM = kept;
}

TEST_F(GalaxyMapTest, GalaxyPictureReadAheadIsMadeATileAFrameWhileTransparentAndDrawsAsTheFile) {
    auto kept = GameAtlases::AM;
    GameAtlases::AM = std::make_shared<engine::AssetManager>();
    map = std::make_shared<GalaxyMap>(links);
    stage().addChild(map);
    map->Init(1025, 1591);
    map->onEnterFrame(1.0 / 60);
    // One zoom out: the picture is still transparent, its pixels are read on a worker.
    GalaxyMap::zoomOut = true;
    map->onEnterFrame(1.0 / 60);
    ASSERT_DOUBLE_EQ(map->scale(), 300);
    // Later frames make it a tile each once they are ready, without showing it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (map->pictureTiles.empty() && std::chrono::steady_clock::now() < until) map->onEnterFrame(1.0 / 60);
    for (size_t made = 1; made < 16; ++made) {
        ASSERT_EQ(map->pictureTiles.size(), made);
        EXPECT_NE(pictureImage(*map), nullptr);
        map->onEnterFrame(1.0 / 60);
    }
    ASSERT_TRUE(map->pictureTilesComplete());
    EXPECT_EQ(pictureImage(*map), nullptr);
    EXPECT_EQ(map->mapBG->numChildren(), 16);
    EXPECT_EQ(map->mapBG->alpha(), 0);
    EXPECT_DOUBLE_EQ(map->mapBG->x(), -88);
    EXPECT_DOUBLE_EQ(map->mapBG->y(), -188);
    EXPECT_EQ(GalaxyMap::textureColor, nullptr);
    EXPECT_EQ(GameAtlases::AM->getTextureAtlas("galaxyMapColor"), nullptr);

    // Drawn beside the same file read by the texture loader: the same pixels,
    // magnified where the picture changes most across the seam of two tiles
    // (texel column 1024), over the corner of four and at the size it shows whole.
    std::string path;
    for (const auto& item : galaxyMap2::catalogue().items)
        if (item.name == "galaxyMapColor") path = engine::Folders::join(engine::Folders::applicationFolder(), item.path);
    const engine::Bitmap picture = engine::Bitmap::loadPng(path);
    ASSERT_EQ(picture.width(), 2048);
    int seamY = 0, most = -1;
    for (int y = 0; y < 2048; ++y) {
        const uint32_t a = picture.getPixel32(1023, y), b = picture.getPixel32(1024, y);
        int change = 0;
        for (int shift : {24, 16, 8, 0}) change += std::abs(testing_support::channel(a, shift) - testing_support::channel(b, shift));
        if (change > most) {
            most = change;
            seamY = y;
        }
    }
    ASSERT_GT(most, 0);
    auto file = std::make_shared<engine::Image>(engine::Texture::fromBitmap(picture));
    file->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
    // Each drawn with texel (texelX, texelY) at the middle of the canvas.
    auto drawn = [this](engine::DisplayObject& picture, double scale, double texelX, double texelY) {
        const double keptScale = picture.scaleX(), keptX = picture.x(), keptY = picture.y();
        picture.setScale(scale);
        picture.setPosition(-scale * texelX + 32, -scale * texelY + 32);
        stage().addChild(picture.shared_from_this());
        std::vector<uint32_t> pixels = renderAll();
        stage().removeChild(&picture);
        picture.setScale(keptScale);
        picture.setPosition(keptX, keptY);
        return pixels;
    };
    map->mapBG->setAlpha(1);
    auto layer = map->mapBG->shared_from_this();
    map->removeChild(map->mapBG);
    for (const auto& [scale, tx, ty] : {std::tuple{7.3, 1024.2, seamY + 0.5}, std::tuple{5.0, 1536.3, 1535.6},
                                        std::tuple{0.03, 1024.0, 1024.0}}) {
        SCOPED_TRACE(scale);
        const std::vector<uint32_t> tiled = drawn(*layer, scale, tx, ty), whole = drawn(*file, scale, tx, ty);
        ASSERT_EQ(tiled.size(), whole.size());
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += tiled[i] != whole[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(std::count_if(whole.begin(), whole.end(), [&](uint32_t c) { return c != whole.front(); }), 0);
    }
    map->addChild(layer);
    map->Destroy();
    map = nullptr;
    GameAtlases::AM = kept;
}

TEST_F(GalaxyMapTest, SelectionTakesTheMarkersOwnSectorAndPlaysOncePerStar) {
    maptest::setDatabases({});
    GalaxyMap& m = open(1025, 1591);
    // A generated star of the last column, jittered past its sector's right edge.
    StarMarker* edge = addMarker("Edge star", 1026.1, 1591.4, 1025, 1591, 9);
    m.xx_float = 1026.0;
    m.yy_float = 1591.4;
    sounds = 0;
    m.FindSelection();
    EXPECT_EQ(m.PointMarker, edge);
    EXPECT_EQ(m.PointSelected->secX, 1025);
    EXPECT_EQ(m.PointSelected->secY, 1591);
    EXPECT_EQ(m.PointSelected->starId, 9u);
    EXPECT_EQ(m.PointSelected->globalId(), GalaxyMap::GetStarGlobalId(1025, 1591, 9));
    EXPECT_EQ(sounds, 1);
    m.FindSelection();   // the same star again: silent
    EXPECT_EQ(sounds, 1);

    // Two markers equally near: the earlier one wins.
    StarMarker* a = addMarker("A", 1024.0, 1590.0, 1024, 1590, 1);
    addMarker("B", 1024.0, 1590.4, 1024, 1590, 2);
    m.xx_float = 1024.0;
    m.yy_float = 1590.2;
    m.FindSelection();
    EXPECT_EQ(m.PointMarker, a);
}

// A named star is drawn over the unnamed ones, so no star picture covers a
// letter of a name; the selected star's name lies on top of all.
TEST_F(GalaxyMapTest, NamedStarsAreDrawnOverTheOthers) {
    maptest::setDatabases({});
    GalaxyMap& m = open(1025, 1591);
    const auto [picked, near, far] = pickOneOfThreeStars(m);
    m.ShowStarLabels();
    ASSERT_TRUE(picked->txt->visible());
    ASSERT_TRUE(near->txt->visible());
    ASSERT_FALSE(far->txt->visible());
    int topMarker = -1;
    for (auto& mk : m.markersStars) topMarker = std::max(topMarker, m.getChildIndex(mk.get()));
    EXPECT_EQ(m.getChildIndex(picked), topMarker);
    // Names are laid out at the size they are drawn at: a point of the text to
    // a point of the screen, whatever the zoom.
    for (StarMarker* mk : {picked, near})
        EXPECT_NEAR(mk->txt->scale() * mk->scale() * m.scale(), 1, 1e-9) << mk->StarName;
    for (auto& mk : m.markersStars)
        if (!mk->txt || !mk->txt->visible()) EXPECT_LT(m.getChildIndex(mk.get()), m.getChildIndex(near)) << mk->StarName;
}

// A star's name is as large as its marker makes it: the label's scale in the
// marker times the marker's and the map's. At full zoom the picked star's
// name, its marker half as large again, stands larger than its neighbours';
// from 300 down all shrink with the map, and a name is never drawn under the
// smallest size text is drawn at (5 at 1280x800, 9 at 800x480). Each is laid
// out at its size, not scaled to it. A neighbour whose name would lie over a
// name placed before it, or run under the picture or ring of a star drawn
// over it (the picked star's), shows none; the others stand clear of each other.
TEST_F(GalaxyMapTest, StarNamesAreAsLargeAsTheirMarkersMakeThemAndStandClear) {
    maptest::setDatabases({star("Picked", 1025.3, 1591.3), star("Near", 1025.3, 1591.45),
                           star("Beside", 1025.32, 1591.305), star("Left", 1025.2, 1591.3),
                           star("Far", 1025.3, 1592.2)});
    struct Case {
        const char* what;
        int zoomOuts;
        double smallest;
        double picked, near;   // on the screen, in the label's own size
    };
    const double F = Platform::ConsoleFontSizePlus + 9;
    const Case cases[] = {
        {"at full zoom", 0, 0, F * 1.08, F * 0.72},
        {"zoomed out to 300", 1, 0, F * 0.72, F * 0.72},
        {"zoomed out to 150", 2, 0, F * 0.36, F * 0.36},
        {"zoomed out to 150 at 800x480", 2, 9, 9, 9},
        {"zoomed out to 75 at 1280x800", 3, 5, 5, 5},
    };
    struct SmallestBack {
        ~SmallestBack() { engine::TextField::setSmallestSize(0); }
    } back;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (map) map->Destroy();
        engine::TextField::setSmallestSize(c.smallest);
        GalaxyMap& m = open(1025.3, 1591.3);
        for (int i = 0; i < c.zoomOuts; ++i) {
            GalaxyMap::zoomOut = true;
            m.onEnterFrame(1.0 / 60);
        }
        ASSERT_DOUBLE_EQ(m.scale(), 600 / std::pow(2, c.zoomOuts));
        ASSERT_EQ(m.PointSelected->name, "Picked");
        auto named = [&m](const std::string& name) { return markerOf(m, name); };
        StarMarker *picked = named("Picked"), *near = named("Near"), *beside = named("Beside"), *left = named("Left"),
                   *far = named("Far");
        ASSERT_TRUE(picked && near && beside && left && far);
        ASSERT_TRUE(picked->txt->visible());
        ASSERT_TRUE(near->txt->visible());
        EXPECT_FALSE(beside->txt->visible()) << "its name would lie over the picked star's";
        EXPECT_FALSE(left->txt->visible()) << "its name would run under the picked star's picture";
        EXPECT_FALSE(far->txt->visible());
        for (const auto& [mk, size] : {std::pair{picked, c.picked}, std::pair{near, c.near}}) {
            const double onScreen = mk->txt->scale() * mk->scale() * m.scale();
            EXPECT_NEAR(mk->txt->text_field->drawnSize() * onScreen, size, 1e-9) << mk->StarName;
            EXPECT_NEAR(onScreen, 1, 1e-9) << mk->StarName << " is scaled, not laid out at its size";
        }
        std::vector<engine::Rectangle> shown;
        for (auto& mk : m.markersStars)
            if (mk->txt && mk->txt->visible()) shown.push_back(mk->txt->getBounds(&stage()));
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != picked->txt->getBounds(&stage()))
                for (engine::DisplayObject* picture : {static_cast<engine::DisplayObject*>(picked->star_img),
                                                       static_cast<engine::DisplayObject*>(picked->stationIcon)})
                    EXPECT_TRUE(shown[i].intersection(picture->getBounds(&stage())).isEmpty())
                        << "a name under the picked star's picture or ring";
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const engine::Rectangle o = shown[i].intersection(shown[j]);
                EXPECT_FALSE(o.width > 0 && o.height > 0) << "two names over each other";
            }
    }
}

// A neighbour's name under the picked star's box is not drawn, where it
// would show through the box and cross its lines; once the box is not shown
// (zoomed out to the regions) it is drawn again. A name beside the box stays.
TEST_F(GalaxyMapTest, ANeighboursNameUnderTheStarBoxIsNotDrawn) {
    maptest::setDatabases({star("Picked", 1025.3, 1591.3), star("Under", 1025.36, 1591.2),
                           star("Below", 1025.3, 1591.45)});
    GalaxyMap& m = open(1025.3, 1591.3);
    m.onEnterFrame(1.0 / 60);
    ASSERT_EQ(m.PointSelected->name, "Picked");
    ASSERT_TRUE(m.infoPanel->visible());
    auto named = [&m](const std::string& name) { return markerOf(m, name); };
    StarMarker *under = named("Under"), *below = named("Below");
    ASSERT_TRUE(under && below);
    ASSERT_TRUE(under->txt->visible());
    ASSERT_TRUE(below->txt->visible());
    const engine::Rectangle box = m.infoPanel->bgImage->getBounds(&stage());
    ASSERT_FALSE(box.intersection(under->txt->getBounds(&stage())).isEmpty()) << "the case needs a name under the box";
    ASSERT_TRUE(box.intersection(below->txt->getBounds(&stage())).isEmpty());
    EXPECT_EQ(under->txt->alpha(), 0);
    EXPECT_DOUBLE_EQ(below->txt->alpha(), 0.4);
    for (int i = 0; i < 5; ++i) {
        GalaxyMap::zoomOut = true;
        m.onEnterFrame(1.0 / 60);
    }
    ASSERT_FALSE(m.infoPanel->visible());
    EXPECT_DOUBLE_EQ(under->txt->alpha(), 0.4);
}

// Zoomed out past the stars the names are left as they were laid out: they
// shrink with the map, keep their sizes, alphas and places, and stay shown or
// hidden; only a name that would shrink under the smallest size text is drawn
// at is held at that size, and it shrinks back with the map as it was laid out.
TEST_F(GalaxyMapTest, ZoomedOutPastTheStarsTheNamesStayAsLaidOutWhileReadable) {
    maptest::setDatabases({});
    GalaxyMap& m = open(1025, 1591);
    const auto [picked, near, far] = pickOneOfThreeStars(m);
    // Names this far out are drawn a few points high: a smallest size under
    // them (a window large enough for such text), for every test case; none after.
    constexpr double kSmallest = 1;
    struct SmallestSize {
        SmallestSize() { engine::TextField::setSmallestSize(kSmallest); }
        ~SmallestSize() { engine::TextField::setSmallestSize(0); }
    } smallest;
    const double laidAt = 1.2 * m.StarsVisibleZoom;
    ASSERT_LT(laidAt * 2 / 3, m.StarsVisibleZoom);
    m.setScale(laidAt);
    m.ShowStarLabels();
    ASSERT_TRUE(picked->txt->visible());
    struct Seen {
        double markerScale, nameScale, alpha, x, y;
        bool visible;
    };
    auto seen = [](StarMarker* mk) {
        return Seen{mk->scale(), mk->txt->scale(), mk->txt->alpha(), mk->txt->x(), mk->txt->y(), mk->txt->visible()};
    };
    std::vector<Seen> before;
    for (StarMarker* mk : {picked, near, far}) before.push_back(seen(mk));
    // The size a name is drawn at on the screen.
    auto drawn = [&m](StarMarker* mk) {
        return mk->txt->text_field->drawnSize() * mk->txt->scale() * mk->scale() * m.scale();
    };
    const double size = drawn(picked);
    // Zoomed out to two thirds, and back a little: the name is drawn two
    // thirds as large, still over the smallest size; nothing of any name changes.
    for (const double scale : {laidAt * 2 / 3, laidAt * 0.75}) {
        SCOPED_TRACE(scale);
        m.setScale(scale);
        m.ShowStarLabels();
        EXPECT_NEAR(drawn(picked), size * scale / laidAt, 1e-9);
        StarMarker* all[] = {picked, near, far};
        for (size_t i = 0; i < 3; ++i) {
            const Seen now = seen(all[i]);
            EXPECT_DOUBLE_EQ(now.markerScale, before[i].markerScale) << all[i]->StarName;
            EXPECT_DOUBLE_EQ(now.nameScale, before[i].nameScale) << all[i]->StarName;
            EXPECT_DOUBLE_EQ(now.alpha, before[i].alpha) << all[i]->StarName;
            EXPECT_DOUBLE_EQ(now.x, before[i].x) << all[i]->StarName;
            EXPECT_DOUBLE_EQ(now.y, before[i].y) << all[i]->StarName;
            EXPECT_EQ(now.visible, before[i].visible) << all[i]->StarName;
        }
    }
    // Further out the picked name would shrink under the smallest size: it is
    // held there, and the hidden name is left alone.
    m.setScale(laidAt / 10);
    m.ShowStarLabels();
    EXPECT_NEAR(drawn(picked), kSmallest, 1e-9);
    EXPECT_TRUE(picked->txt->visible());
    EXPECT_DOUBLE_EQ(picked->scale(), before[0].markerScale);
    EXPECT_FALSE(far->txt->visible());
    EXPECT_DOUBLE_EQ(far->txt->scale(), before[2].nameScale);
    // Zoomed back in, the name is as it was laid out again.
    m.setScale(laidAt * 2 / 3);
    m.ShowStarLabels();
    EXPECT_DOUBLE_EQ(picked->txt->scale(), before[0].nameScale);
}

TEST_F(GalaxyMapTest, DraggingStopsAtTheMapEdgeAndReadsStayInBounds) {
    maptest::setDatabases({star("Corner", 2.5, 2.5), star("Sol", 1025, 1591)});
    GalaxyMap& m = open(1025, 1591);
    struct Case {
        double dx, dy, wantX, wantY;
    } cases[] = {{1e7, 1e7, 2, 2}, {-1e7, -1e7, 2046, 2046}};
    for (const Case& c : cases) {
        touch(engine::TouchPhase::Began, 480, 270);
        touch(engine::TouchPhase::Moved, 480 + c.dx, 270 + c.dy);
        touch(engine::TouchPhase::Ended, 480 + c.dx, 270 + c.dy);
        EXPECT_DOUBLE_EQ(m.xx_float, c.wantX);
        EXPECT_DOUBLE_EQ(m.yy_float, c.wantY);
        EXPECT_FALSE(m.moving);
    }
    // A jump to the corner draws only the sectors inside the map.
    m.JumpTo(1.5, 1.5);
    for (int32_t id : m.GeneratedSectors) {
        EXPECT_GE(id / 10000, 0);
        EXPECT_GE(id % 10000, 0);
    }
    EXPECT_EQ(m.PointCurrent->name, "Corner");
    EXPECT_TRUE(m.GetStars(-1, 5).empty());
    EXPECT_TRUE(m.GetStars(2048, 5).empty());
}

TEST_F(GalaxyMapTest, JumpToAndMoveToPointSelectAroundTheNewPoint) {
    maptest::setDatabases({star("Home", 1025.3, 1591.3), star("Away", 1500.4, 1200.6)});
    GalaxyMap& m = open(1025, 1591);
    std::string current;
    int owner = 0;
    engine::Bus::get().addEventListener(Events::MAP_CURRENT_POINT, &owner, [&](engine::Event& e) {
        if (auto* p = e.dataAs<std::shared_ptr<RoutePoint>>()) current = (*p)->name;
    });
    m.JumpTo(1500.5, 1200.5);
    EXPECT_EQ(m.PointCurrent->name, "Away");
    EXPECT_EQ(current, "Away");

    m.setScale(5);
    m.MoveToPoint(1025.3, 1591.3);
    EXPECT_DOUBLE_EQ(m.scale(), 600);
    EXPECT_EQ(m.PointSelected->name, "Home");
    EXPECT_EQ(m.PointCurrent->name, "Away");   // selecting never moves the current point

    m.SelectStarByName("Nowhere");
    EXPECT_EQ(m.PointSelected->name, "Home");
}

TEST_F(GalaxyMapTest, ZoomRequestsHalveAndDoubleWithinTheLimits) {
    maptest::setDatabases({});
    GalaxyMap& m = open(1025, 1591);
    const double ladder[] = {300, 150, 75, 37.5, 18.75, 9.375, 4.6875, 2.34375, 1.171875, 0.5859375, 0.5, 0.5};
    for (double want : ladder) {
        GalaxyMap::zoomOut = true;
        m.onEnterFrame(1.0 / 60);
        EXPECT_DOUBLE_EQ(m.scale(), want);
        EXPECT_FALSE(GalaxyMap::zoomOut);
    }
    m.setScale(400);
    GalaxyMap::zoomIn = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(m.scale(), 600);
    GalaxyMap::zoomIn = GalaxyMap::zoomOut = true;
    m.setScale(100);
    m.onEnterFrame(1.0 / 60);
    EXPECT_DOUBLE_EQ(m.scale(), 100);
}

TEST_F(GalaxyMapTest, RequestsDuringAWarpAreDroppedAndArrivalConsumesTheRoute) {
    maptest::setDatabases({star("Here", 1025.2, 1591.2), star("There", 1025.8, 1591.7)});
    GalaxyMap& m = open(1025, 1591);
    ShipsManager::warpIn = true;
    m.route = {m.PointCurrent->Clone(), m.PointCurrent->Clone()};
    GalaxyMap::calcPath = true;
    GalaxyMap::addPoint = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_FALSE(GalaxyMap::calcPath);
    EXPECT_FALSE(GalaxyMap::addPoint);
    EXPECT_EQ(m.route.size(), 2u);
    ShipsManager::warpIn = false;

    // Arrival with a planned hop: the hop becomes the current system.
    auto hop = std::make_shared<RoutePoint>(1025, 1591, 1025.8, 1591.7, "There", PlanetType::StarM_RedDwarf, 1,
                                            nullptr, &SystemSafety::Low, 3);
    m.route = {m.PointCurrent->Clone(), hop};
    routeEvents = 0;
    engine::Bus::get().dispatchEventWith(Events::WARPED);
    EXPECT_EQ(m.PointCurrent, hop);
    EXPECT_EQ(m.route.size(), 1u);
    EXPECT_EQ(routeEvents, 1);
    EXPECT_TRUE(GalaxyMap::zoomIn && GalaxyMap::zoomOut);

    // Arrival after the route was emptied: the current system stays, nothing breaks.
    m.route.clear();
    engine::Bus::get().dispatchEventWith(Events::WARPED);
    EXPECT_EQ(m.PointCurrent, hop);
    EXPECT_TRUE(m.route.empty());
    EXPECT_EQ(routeEvents, 2);
    EXPECT_EQ(lastRouteSize, 0u);

    // A mass change drops the route.
    m.route = {hop->Clone(), hop->Clone()};
    engine::Bus::get().dispatchEventWith(Events::SHIP_RECALC);
    EXPECT_TRUE(m.route.empty());
    EXPECT_EQ(routeEvents, 3);
}

// A plan that cannot reach its target (here: the ship has sent no figures yet,
// so nothing is within range) has the assistant say so, then sends what was
// planned as the route, in place of the route that stood, and draws it.
TEST_F(GalaxyMapTest, APlanThatCannotReachItsTargetIsSentAfterTheNoRouteLine) {
    maptest::setDatabases({star("Here", 1025.2, 1591.2), star("There", 1025.8, 1591.7), star("Far", 1025.3, 1591.9)});
    GalaxyMap& m = open(1025.2, 1591.2);
    ASSERT_EQ(m.PointCurrent->name, "Here");
    m.xx_float = 1025.8;
    m.yy_float = 1591.7;
    m.FindSelection();
    ASSERT_EQ(m.PointSelected->name, "There");
    m.route = {m.PointCurrent->Clone(), m.PointSelected->Clone()};
    m.xx_float = 1025.3;
    m.yy_float = 1591.9;
    m.FindSelection();
    ASSERT_EQ(m.PointSelected->name, "Far");
    std::vector<std::string> heard;
    int owner = 0;
    for (const char* name : {Events::SHOW_DIALOG, Events::ROUTE_CHANGED})
        engine::Bus::get().addEventListener(name, &owner, [&heard, name](engine::Event&) { heard.push_back(name); });
    routeEvents = 0;
    GalaxyMap::calcPath = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{Events::SHOW_DIALOG, Events::ROUTE_CHANGED}));
    EXPECT_EQ(lastRouteSize, 1u);
    ASSERT_EQ(m.route.size(), 1u);
    EXPECT_EQ(m.route[0]->name, "Here");

    // A hop by hand is out of reach too: the error sound, the route sent again unchanged.
    errors = 0;
    heard.clear();
    GalaxyMap::addPoint = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{Events::ROUTE_CHANGED}));
    ASSERT_EQ(m.route.size(), 1u);
    EXPECT_EQ(m.route[0]->name, "Here");
    engine::Bus::get().removeListenersOf(&owner);
}

// Add point with the ship's own star selected takes the one-point route back
// to nothing, silently; a star beyond reach gets the error sound and the
// route sent again unchanged. The assistant says nothing either way.
TEST_F(GalaxyMapTest, AddPointOnTheLastStarRemovesItAndOutOfRangeOnlySounds) {
    maptest::setDatabases({star("Here", 1025.2, 1591.2), star("There", 1025.8, 1591.7)});
    GalaxyMap& m = open(1025.2, 1591.2);
    ASSERT_EQ(m.PointSelected->name, "Here");
    int dialogs = 0;
    int owner = 0;
    engine::Bus::get().addEventListener(Events::SHOW_DIALOG, &owner, [&](engine::Event&) { ++dialogs; });
    routeEvents = 0;
    errors = 0;
    GalaxyMap::addPoint = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_TRUE(m.route.empty());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(routeEvents, 0);

    // No ship figures yet: any other star is out of reach.
    m.xx_float = 1025.8;
    m.yy_float = 1591.7;
    m.FindSelection();
    ASSERT_EQ(m.PointSelected->name, "There");
    GalaxyMap::addPoint = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(routeEvents, 1);
    ASSERT_EQ(m.route.size(), 1u);
    EXPECT_EQ(m.route[0]->name, "Here");
    EXPECT_EQ(dialogs, 0);
    engine::Bus::get().removeListenersOf(&owner);
}

// The two jump lines stand at the lower left from the map's first frame on,
// whatever the zoom, before the ship has sent any figures too.
TEST_F(GalaxyMapTest, JumpLinesStandAtTheLowerLeftFromTheFirstFrame) {
    maptest::setDatabases({star("Home", 1025.1, 1591.1)});
    const double F = Platform::ConsoleFontSizePlus + 9;
    for (const auto& [W, H] : {std::pair{1280.0, 800.0}, std::pair{800.0, 480.0}}) {
        SCOPED_TRACE(W);
        screen::width = W;
        screen::height = H;
        GalaxyMap& m = open(1025, 1591);
        ASSERT_EQ(m.shipInfo, nullptr);
        for (int zoomOut : {0, 3}) {
            for (int i = 0; i < zoomOut; ++i) {
                GalaxyMap::zoomOut = true;
                m.onEnterFrame(1.0 / 60);
            }
            const engine::Rectangle jumps = m.infoText1->getBounds(&stage());
            const engine::Rectangle next = m.infoText2->getBounds(&stage());
            EXPECT_NEAR(jumps.x, 0, 0.5) << zoomOut;
            EXPECT_NEAR(jumps.y, H - 3 * F, 0.5) << zoomOut;
            EXPECT_NEAR(next.y, H - 2 * F, 0.5) << zoomOut;
            EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [0]");
        }
        map->Destroy();
        map = nullptr;
    }
}

TEST_F(GalaxyMapTest, JumpInfoCountsHopsAndCutsTheLengthToOneDecimal) {
    maptest::setDatabases({});
    GalaxyMap& m = open(1025, 1591);
    m.PointCurrent->secXf = 1025;
    m.PointCurrent->secYf = 1591;
    m.PointSelected->secXf = 1025 + 12.96 / GalaxyMap::yearsInPixel;
    m.PointSelected->secYf = 1591;
    m.route = {m.PointCurrent->Clone(), m.PointCurrent->Clone(), m.PointCurrent->Clone()};
    m.UpdateJumpsInfo(false);
    EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [2]");
    EXPECT_EQ(m.infoText2->text(), "NEXTJUMP [12.9 ly]");
    // No ship figures: any hop is out of reach.
    EXPECT_EQ(m.infoText2->text_field->format().color, 0xE56E6Eu);
    // During a drag only the placement changes.
    m.route.clear();
    m.UpdateJumpsInfo(true);
    EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [2]");
    // The next hop is measured from the route's end: from a stop on the way,
    // the hop still to make; from the picked star itself, nothing.
    auto middle = m.PointCurrent->Clone();
    middle->secXf = 1025 + 4.35 / GalaxyMap::yearsInPixel;
    m.route = {m.PointCurrent->Clone(), middle};
    m.UpdateJumpsInfo(false);
    EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [1]");
    EXPECT_EQ(m.infoText2->text(), "NEXTJUMP [8.6 ly]");
    m.route = {m.PointCurrent->Clone(), middle, m.PointSelected->Clone()};
    m.UpdateJumpsInfo(false);
    EXPECT_EQ(m.infoText1->text(), "JUMPSCOUNT [2]");
    EXPECT_EQ(m.infoText2->text(), "NEXTJUMP [0 ly]");
    EXPECT_EQ(m.infoText2->text_field->format().color, 0x179999u);
}

TEST_F(GalaxyMapTest, MarketIconsFollowTheFilters) {
    auto makeStation = [](const std::string& name, const std::string& system, const std::string& fraction) {
        return std::make_shared<StationDBItem>(name, system, nullptr, fraction, 1);
    };
    auto high = makeStation("High buyer", "Trade", FactionType::Pirates._typeName);
    auto seller = makeStation("Seller", "Trade", FactionType::TradeFederation._typeName);
    auto neutral = makeStation("Neutral", "Quiet", FactionType::GreatEmpire._typeName);
    auto highOnly = makeStation("High only", "Quiet", FactionType::GreatEmpire._typeName);
    maptest::setDatabases({star("Trade", 1025.2, 1591.2), star("Quiet", 1025.7, 1591.6), star("Empty", 1024.5, 1590.5)},
                          {high, seller, neutral, highOnly});
    high->GoodsBuyingHigh = &MarketType::Food;
    seller->GoodsSelling = &MarketType::Food;
    neutral->GoodsBuyingNeutral = &MarketType::Food;
    highOnly->GoodsBuyingHigh = &MarketType::Food;
    Save::current = std::make_shared<Save>();
    links->missions = [] {
        MapLinks::Mission open;
        open.TargetSystem = "Empty";
        return std::vector<MapLinks::Mission>{open};
    };
    GalaxyMap& m = open(1025, 1591);
    auto kindOf = [&](const std::string& name) {
        StarMarker* mk = markerOf(m, name);
        return mk ? mk->marketIcon->kind() : -99;
    };
    EXPECT_EQ(kindOf("Empty"), 7);   // no filter: the mission target

    GalaxyMap::goodsFilter = MarketType::Food._typeName;
    m.onMarketFilerChange();
    EXPECT_EQ(kindOf("Trade"), 1);    // selling beats buying high, whatever the order
    EXPECT_EQ(kindOf("Quiet"), 0);    // neutral beats high
    EXPECT_EQ(kindOf("Empty"), -2);   // no stations: nothing, even as a mission target

    GalaxyMap::factionFilter = FactionType::TradeFederation._typeName;   // the faction filter decides
    m.onMarketFilerChange();
    EXPECT_EQ(kindOf("Trade"), 0);
    EXPECT_EQ(kindOf("Quiet"), -2);

    MarketIcon icon;
    icon.Set(3);
    EXPECT_FALSE(icon.normal->visible() || icon.mission->visible() || icon.upgrades->visible());
}

// What the world announces on the bus (a mission taken, done or failed, the
// arena's fight won) reaches the picked star's box and the star marks at
// once: a delivery to the star handed in and its arena fight won leave the
// box without the mission and the arena, and the star without its mark,
// the star still picked and no selection sound played.
TEST_F(GalaxyMapTest, TheStarBoxAndMarksFollowWhatTheWorldAnnounces) {
    const auto keep = lang::dic;
    lang::dic["Arena_Event"] = "Arena";
    lang::dic["MissionRewardHeader"] = "Mission";
    lang::dic["GetReward"] = "Done, reward waiting:";
    maptest::setDatabases({star("Target", 1025.1, 1591.1), star("Home", 1025.6, 1591.5)});
    Save::current = std::make_shared<Save>();
    std::vector<MapLinks::Mission> missions(1);
    missions[0].TargetSystem = "Target";
    missions[0].HomeSystem = "Home";
    missions[0].description = "Cargo delivery";
    missions[0].Reward = 66028;
    std::string arena = "Target";
    links->missions = [&missions] { return missions; };
    links->nextArenaSystem = [&arena] { return arena; };
    GalaxyMap& m = open(1025, 1591);
    ASSERT_EQ(m.PointSelected->name, "Target");
    auto kindOf = [&](const std::string& name) {
        StarMarker* mk = markerOf(m, name);
        return mk ? mk->marketIcon->kind() : -99;
    };
    EXPECT_NE(m.infoPlain.find("ARENA\n"), std::string::npos) << m.infoPlain;
    EXPECT_NE(m.infoPlain.find("MISSION: Cargo delivery (66,028CR)\n"), std::string::npos) << m.infoPlain;
    EXPECT_EQ(kindOf("Target"), 7);
    const int soundsBefore = sounds;

    // The delivery done (its reward waits at home), then handed in; the
    // arena's next fight elsewhere.
    missions[0].Complete = true;
    engine::Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true);
    EXPECT_EQ(m.infoPlain.find("MISSION"), std::string::npos) << m.infoPlain;
    EXPECT_NE(m.infoPlain.find("ARENA\n"), std::string::npos) << m.infoPlain;
    EXPECT_EQ(kindOf("Home"), 10);
    EXPECT_EQ(kindOf("Target"), 11);
    missions.clear();
    arena = "Elsewhere";
    engine::Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true);
    EXPECT_EQ(m.infoPlain.find("ARENA"), std::string::npos) << m.infoPlain;
    EXPECT_EQ(m.infoPlain.find("MISSION"), std::string::npos) << m.infoPlain;
    EXPECT_EQ(kindOf("Target"), -2);
    EXPECT_EQ(kindOf("Home"), -2);
    EXPECT_EQ(m.PointSelected->name, "Target");
    EXPECT_EQ(sounds, soundsBefore);
    lang::dic = keep;
}

// A mission's line in the picked star's box names its reward as the
// mission's card does, in full; where the player's escorts will take a share
// of it when it is paid, the next line says how much, in the words and the
// whole percent the mission board asks with: for a mission to the star and
// for one done whose reward waits there, never without escorts, never for a
// donation (which the player pays).
TEST_F(GalaxyMapTest, TheStarBoxNamesTheEscortsShareOnlyWhereOneIsTaken) {
    ShipType::Init();
    const auto keep = lang::dic;
    ASSERT_TRUE(testing_support::addEnglishTexts());
    auto target = star("Target", 1025.1, 1591.1), home = star("Home", 1025.6, 1591.5);
    auto dock = std::make_shared<StationDBItem>("Dock", "Home", nullptr, "", 0);
    dock->systemObject = home;
    maptest::setDatabases({target, home}, {dock});
    GameWiring::linkMaps(*links);
    struct Case {
        const char* what;
        int escorts;
        const MissionType* type;
        bool done;
        bool shareNamed;
    };
    const Case cases[] = {
        {"a courier run to the star with two escorts", 2, &MissionType::Courier, false, true},
        {"a courier run to the star flown alone", 0, &MissionType::Courier, false, false},
        {"a donation at the star with two escorts", 2, &MissionType::MoneyHelp, false, false},
        {"a courier run done, its reward waiting, with two escorts", 2, &MissionType::Courier, true, true},
        {"a courier run done, its reward waiting, flown alone", 0, &MissionType::Courier, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::hireEscorts(c.escorts);
        const double share = FleetManager::GetFleetReward();
        ASSERT_EQ(share > 0, c.escorts > 0);
        Save::current = std::make_shared<Save>();
        auto card = std::make_shared<MissionCard>();
        card->Type = c.type;
        card->Reward = 10000;
        card->TargetSystem = target;
        card->HomeStation = "Dock";
        card->Complete = c.done;
        Save::current->_progress->missions = {card};
        if (map) map->Destroy();
        GalaxyMap& m = open(c.done ? 1025.6 : 1025.1, c.done ? 1591.5 : 1591.1);
        ASSERT_EQ(m.PointSelected->name, c.done ? "Home" : "Target");
        const std::string& box = m.infoPlain;
        const std::string reward = c.done ? "MISSION: Done, reward waiting: 10,000CR\n" : " (10,000CR)\n";
        EXPECT_NE(box.find(reward), std::string::npos) << box;
        const std::string percent = std::to_string(static_cast<int>(std::floor(share * 100))) + "%";
        EXPECT_EQ(box.find(reward + "Your escorts take this share of the reward: " + percent + "\n") != std::string::npos,
                  c.shareNamed)
            << box;
        EXPECT_EQ(box.find("escort") != std::string::npos, c.shareNamed) << box;
    }
    FleetManager::fleet.clear();
    lang::dic = keep;
}

// The star box joins each caption and its value as the language's texts
// stand, capitals only where the box asks for them.
TEST_F(GalaxyMapTest, StarBoxJoinsCaptionsAndValuesAsTheTextsStand) {
    const auto keep = lang::dic;
    lang::dic["PlanetTypeHeader"] = "Type: ";
    lang::dic["ExploredHeader"] = "Explored: ";
    lang::dic["ScoopableStar"] = "Scoop";
    lang::dic["YesAnswer"] = "Yes";
    lang::dic["NoAnswer"] = "No";
    maptest::setDatabases({star("Home", 1025.1, 1591.1)});
    GalaxyMap& m = open(1025, 1591);
    ASSERT_EQ(m.PointSelected->name, "Home");
    const std::string type = PlanetType::StarG_WhiteYellow->Name();
    const std::string scoop = PlanetType::StarG_WhiteYellow->fuel ? "Yes" : "No";
    EXPECT_NE(m.infoPlain.find("Type: " + type + "\n"), std::string::npos) << m.infoPlain;
    EXPECT_NE(m.infoPlain.find("SCOOP: " + scoop + "\n"), std::string::npos) << m.infoPlain;
    const size_t explored = m.infoPlain.find("EXPLORED: ");
    ASSERT_NE(explored, std::string::npos) << m.infoPlain;
    const std::string rest = m.infoPlain.substr(explored + 10, 3);
    EXPECT_TRUE(rest == "Yes" || rest.rfind("No", 0) == 0) << rest;
    EXPECT_NE(m.infoFormatted.find("<font color=\"#ffb14b\">Type: </font><font color=\"#fff4d1\">" + type),
              std::string::npos)
        << m.infoFormatted;
    lang::dic = keep;
}

// The picked star's box stands beside the star's pin, above the star; where
// that is under what the HUD shows over the map (its buttons and captions, as
// wide as the language makes them, as the HUD reports them) or off the screen,
// it moves as little as keeps it clear, and never over the jump lines nor the
// star's name.
TEST_F(GalaxyMapTest, TheStarBoxKeepsClearOfTheHudsButtons) {
    maptest::setDatabases({star("Home", 1025.1, 1591.1)});
    const double W = screen::width, H = screen::height;
    struct Case {
        const char* what;
        std::vector<engine::Rectangle> covered;
        bool rightOfStar, aboveStar;
    } cases[] = {
        {"nothing in the way", {}, true, true},
        {"a narrow column of buttons", {engine::Rectangle(W - 90, 0, 90, H)}, true, true},
        {"a column with long captions", {engine::Rectangle(W - 420, 0, 420, H)}, false, true},
        {"a tall row of buttons at the top", {engine::Rectangle(0, 0, W, H / 2 + 40)}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        links->coveredAreas = [&c] { return c.covered; };
        GalaxyMap& m = open(1025, 1591);
        ASSERT_EQ(m.PointSelected->name, "Home");
        for (int i = 0; i < 30; ++i) m.onEnterFrame(1.0 / 60);
        ASSERT_TRUE(m.infoPanel && m.infoPanel->bgImage);
        ASSERT_TRUE(m.infoPanel->visible());
        const engine::Rectangle box = m.infoPanel->bgImage->getBounds(&stage());
        const double starX = m.x() + m.selection->x() * m.scale(), starY = m.y() + m.selection->y() * m.scale();
        EXPECT_GT(box.width, 100);
        EXPECT_GE(box.x, -0.5);
        EXPECT_GE(box.y, -0.5);
        EXPECT_LE(box.right(), W + 0.5);
        EXPECT_LE(box.bottom(), H + 0.5);
        for (const auto& area : c.covered) EXPECT_TRUE(box.intersection(area).isEmpty()) << box.x << "," << box.y;
        EXPECT_EQ(box.x > starX, c.rightOfStar) << box.x << " star " << starX;
        EXPECT_EQ(box.bottom() < starY, c.aboveStar) << box.bottom() << " star " << starY;
        for (Text* line : {m.infoText1, m.infoText2})
            EXPECT_TRUE(box.intersection(line->getBounds(&stage())).isEmpty()) << line->text();
        ASSERT_TRUE(m.PointMarker && m.PointMarker->txt->visible());
        const engine::Rectangle name = m.PointMarker->txt->getBounds(&stage());
        EXPECT_TRUE(box.intersection(name).isEmpty()) << box.bottom() << " name " << name.y;
        if (c.covered.empty()) {
            // Its own place: beside the pin, its foot as near the star as the name leaves it.
            EXPECT_NEAR(box.x, starX + 10, 0.5);
            EXPECT_NEAR(box.bottom(), std::min(starY, name.y), 0.5);
        }
        map->Destroy();
        map = nullptr;
    }
}

// With no filter the map marks a system where a quest can be started, by the
// game's own rule: quests that cannot be started there now are passed over,
// those needing the own station count only while it is repaired, and a random
// quest never marks.
TEST_F(GalaxyMapTest, QuestMarksPassOverTheQuestsThatCannotStart) {
    maptest::setDatabases({star("Quiet", 1025.7, 1591.6)});
    Save::current = std::make_shared<Save>();
    GameWiring::linkMaps(*links);
    links->missions = [] { return std::vector<MapLinks::Mission>{}; };
    links->engineerIn = [](const std::string&) { return std::string(); };
    struct Quest {
        uint32_t id;
        bool ownStation = false;
        bool randomStation = false;
        bool started = false;
    };
    struct Case {
        const char* what;
        std::vector<Quest> quests;
        bool stationRepaired;
        int32_t kind;
    };
    const Case cases[] = {
        {"a quest for the own station while it is damaged", {{1, true}}, false, -2},
        {"a quest for the own station once it is repaired", {{1, true}}, true, 9},
        {"a random quest first, then a fixed one", {{1, false, true}, {2}}, false, 9},
        {"a started quest first, then a fixed one", {{1, false, false, true}, {2}}, false, 9},
        {"a random quest alone", {{1, false, true}}, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save::current = std::make_shared<Save>();
        OwnStationData& own = *Save::current->_ownStation;
        if (c.stationRepaired)
            own._repair_Bouxite = own._repair_Coltan = own._repair_Uraninite = own._repair_Bromellite =
                own._repair_Lepidolite = own._repair_reserved = 0;
        else
            own._repair_Coltan = 50;
        StoryMod::eQuestsSettings.clear();
        for (const Quest& q : c.quests) {
            auto settings = std::make_shared<QuestSettings>();
            settings->ID = q.id;
            settings->SystemName = "Quiet";
            settings->OwnStationRequired = q.ownStation;
            settings->isRandomStationQuest = q.randomStation;
            StoryMod::eQuestsSettings.push_back(settings);
            if (q.started) {
                auto record = std::make_shared<QuestSaveData>();
                record->ID = q.id;
                Save::current->_quests->Quests.push_back(record);
            }
        }
        GalaxyMap& m = map ? *map : open(1025, 1591);
        m.onMarketFilerChange();
        StarMarker* quiet = markerOf(m, "Quiet");
        const int32_t kind = quiet ? quiet->marketIcon->kind() : -99;
        EXPECT_EQ(kind, c.kind);
    }
    StoryMod::eQuestsSettings.clear();
}

TEST_F(GalaxyMapTest, EveryStarWearsItsRingWhiteWhereNoStationIs) {
    auto station = std::make_shared<StationDBItem>("Harbour", "Inhabited", nullptr, FactionType::GreatEmpire._typeName, 1);
    maptest::setDatabases({star("Inhabited", 1025.2, 1591.2), star("Lonely", 1025.7, 1591.6)}, {station});
    GalaxyMap& m = open(1025, 1591);
    struct Case {
        const char* name;
        bool stations;
    } cases[] = {{"Inhabited", true}, {"Lonely", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarMarker* mk = markerOf(m, c.name);
        ASSERT_NE(mk, nullptr);
        EXPECT_EQ(mk->hasStations, c.stations);
        ASSERT_NE(mk->stationIcon, nullptr);
        EXPECT_TRUE(mk->stationIcon->visible());
        EXPECT_DOUBLE_EQ(mk->stationIcon->alpha(), 1);
        if (!c.stations) {
            EXPECT_EQ(mk->stationIcon->color(), 0xFFFFFFu);
        }
    }
}

// The map keeps the stars of the sectors around the view, most of them off the
// screen: those are not drawn (no triangle of theirs is batched), the ones on
// the screen are.
TEST_F(GalaxyMapTest, StarsOfTheSectorsAroundTheViewOffTheScreenAreNotDrawn) {
    // The map on the whole of the test's target, which shows 64 / 600 of a sector at this zoom.
    screen::width = testing_support::GlFixture::kWidth;
    screen::height = testing_support::GlFixture::kHeight;
    auto trianglesWith = [this](const std::vector<std::shared_ptr<RealStar>>& stars, size_t& markers) {
        maptest::setDatabases(stars);
        open(1025, 1591);
        renderAll();
        const long triangles = app().painter().lastFrameTriangleCount();
        markers = map->markersStars.size();
        map->Destroy();
        map = nullptr;
        return triangles;
    };
    size_t alone = 0, around = 0, shown = 0;
    const long trianglesAlone = trianglesWith({star("Here", 1025, 1591)}, alone);
    // Screens away, in the sectors the map keeps around the view.
    const long trianglesAround =
        trianglesWith({star("Here", 1025, 1591), star("East", 1026.9, 1591.2), star("West", 1023.1, 1591.5),
                       star("North", 1025.3, 1589.2), star("South", 1025.1, 1592.8), star("Corner", 1026.8, 1592.9)},
                      around);
    EXPECT_EQ(around, alone + 5);
    EXPECT_EQ(trianglesAround, trianglesAlone);
    // A second star on the screen is drawn.
    const long trianglesTwo = trianglesWith({star("Here", 1025, 1591), star("Beside", 1025.02, 1591.02)}, shown);
    EXPECT_EQ(shown, alone + 1);
    EXPECT_GT(trianglesTwo, trianglesAlone);
}

// Zoomed out as far as the map goes, the stars around the view centre fade
// towards nothing: those faded past a pixel's worth take no draw call, so the
// map of a crowded neighbourhood draws in the draw calls of an empty one.
// Zoomed out to the regions, each description stands beside its own point
// and over no other region's point or description: one whose usual side,
// the right, would run over the next region's point goes to the left.
TEST_F(GalaxyMapTest, RegionsDescriptionsKeepClearOfTheOtherRegions) {
    maptest::setDatabases({});
    const nlohmann::json points = {{"points",
                                    {{{"Name", "West"}, {"x", 0}, {"y", -400},
                                      {"description", "A western region whose words run on a while."}},
                                     {{"Name", "East"}, {"x", 233}, {"y", -400},
                                      {"description", "An eastern region with words of its own."}}}}};
    MapMarkersDB::LoadFrom(&points, "test");
    GalaxyMap& m = open(GalaxyMap::startX, GalaxyMap::startY);
    for (int i = 0; i < 5; ++i) {
        GalaxyMap::zoomOut = true;
        m.onEnterFrame(1.0 / 60);
    }
    ASSERT_LE(m.scale(), 40);
    ASSERT_EQ(m.MapPoints.size(), 2u);
    MapPoint* west = m.MapPoints[0];
    MapPoint* east = m.MapPoints[1];
    ASSERT_TRUE(west->txt->visible() && east->txt->visible());
    EXPECT_TRUE(west->labelOnLeft());
    EXPECT_FALSE(east->labelOnLeft());
    for (MapPoint* a : {west, east}) {
        for (MapPoint* b : {west, east}) {
            if (a == b) continue;
            const engine::Rectangle words = a->txt->getBounds(&stage());
            EXPECT_TRUE(words.intersection(b->img->getBounds(&stage())).isEmpty()) << a->point->Name;
            EXPECT_TRUE(words.intersection(b->txt->getBounds(&stage())).isEmpty()) << a->point->Name;
        }
    }
    MapMarkersDB::reset();
}

TEST_F(GalaxyMapTest, ZoomedFullyOutTheFadedStarsTakeNoDrawCall) {
    screen::width = testing_support::GlFixture::kWidth;
    screen::height = testing_support::GlFixture::kHeight;
    auto drawCallsWith = [this](const std::vector<std::shared_ptr<RealStar>>& stars, size_t& markers) {
        maptest::setDatabases(stars);
        GalaxyMap& m = open(1025, 1591);
        for (int i = 0; i < 12; ++i) {
            GalaxyMap::zoomOut = true;
            m.onEnterFrame(1.0 / 60);
        }
        EXPECT_DOUBLE_EQ(m.scale(), 0.5);
        renderAll();
        const int calls = app().painter().lastFrameDrawCount();
        markers = m.markersStars.size();
        m.Destroy();
        map = nullptr;
        return calls;
    };
    size_t alone = 0, crowded = 0;
    const int callsAlone = drawCallsWith({star("Here", 1025, 1591)}, alone);
    // A pixel or more from the centre, in the sectors the map keeps around it.
    std::vector<std::shared_ptr<RealStar>> stars = {star("Here", 1025, 1591)};
    for (int i = 0; i < 24; ++i) {
        const double a = i * 0.2618, r = 1.2 + 0.02 * i;
        stars.push_back(star("Far " + std::to_string(i), 1025 + r * std::cos(a), 1591 + r * std::sin(a)));
    }
    const int callsCrowded = drawCallsWith(stars, crowded);
    EXPECT_GE(crowded, alone + 12);
    EXPECT_EQ(callsCrowded, callsAlone);
}

TEST_F(GalaxyMapTest, DataTextIsEscapedInTheInfoPanel) {
    struct Case {
        const char* raw;
        const char* escaped;
    } cases[] = {{"Tom & Jerry", "Tom &amp; Jerry"},
                 {"<b>Bold</b>", "&lt;b&gt;Bold&lt;/b&gt;"},
                 {"\"Q\" 'S'", "&quot;Q&quot; &apos;S&apos;"},
                 {"plain", "plain"}};
    for (const Case& c : cases) EXPECT_EQ(InfoPanel::Escape(c.raw), c.escaped);

    auto st = std::make_shared<StationDBItem>("<font color=\"#ff0000\">Fake</font>", "A&B <Star>", nullptr,
                                              "Independent", 1);
    maptest::setDatabases({star("A&B <Star>", 1025.1, 1591.1)}, {st});
    GalaxyMap& m = open(1025, 1591);
    ASSERT_EQ(m.PointSelected->name, "A&B <Star>");
    EXPECT_NE(m.infoFormatted.find("&lt;font color=&quot;#ff0000&quot;&gt;Fake&lt;/font&gt;"), std::string::npos);
    EXPECT_EQ(m.infoFormatted.find("<font color=\"#ff0000\">"), std::string::npos);
    EXPECT_NE(m.infoPlain.find("<font color=\"#ff0000\">Fake</font>"), std::string::npos);
}

TEST_F(GalaxyMapTest, VisibilityToggleHidesTheMapAndShowsTheWorld) {
    maptest::setDatabases({});
    std::vector<bool> world;
    links->setWorldVisible = [&](bool v) { world.push_back(v); };
    GalaxyMap& m = open(1025, 1591);
    GalaxyMap::visibleChange = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_FALSE(m.visible());
    EXPECT_FALSE(GalaxyMap::visibility);
    GalaxyMap::visibleChange = true;
    m.onEnterFrame(1.0 / 60);
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(world, (std::vector<bool>{true, false}));
}

} // namespace

namespace {
// A finger that moves the map by (dx, dy) screen points moves every star by the same
// points, and on release the star nearest the screen centre is the one picked.
// The game draws the map's space at twice its points on a large window.
TEST_F(GalaxyMapTest, AResizedScreenKeepsTheViewCentreAndATapReselectsTheCentresStar) {
    // The window resized with the map open: the map point at the centre stays
    // there, the backdrop still covers the screen, and a tap without dragging,
    // even on another star drawn in view, leaves the view where it is and
    // selects the star nearest the centre again, silently.
    maptest::setDatabases({star("Home", 1025.5, 1591.5), star("Left", 1025.2, 1591.5)});
    GalaxyMap& m = open(1025.5, 1591.5);
    struct Case {
        double w, h;
    } cases[] = {{1333, 800}, {800, 480}, {960, 540}, {533, 400}, {1280, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen::width = c.w;
        screen::height = c.h;
        m.onEnterFrame(1.0 / 60);
        const engine::Point centre = m.globalToLocal(engine::Point(c.w / 2, c.h / 2));
        EXPECT_NEAR(centre.x, 1025.5, 1e-6);
        EXPECT_NEAR(centre.y, 1591.5, 1e-6);
        // The grid's labels are laid out again: none is left where the last
        // size put it (a size with fewer lines leaves some unused).
        for (Text* label : m.GridText) {
            if (!label->visible()) continue;
            const engine::Rectangle r = label->getBounds(&stage());
            EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.right() <= c.w + 0.5 && r.bottom() <= c.h + 0.5)
                << label->text() << " at " << r.x << "," << r.y;
        }
        const engine::Rectangle bg = m.staticBG->getBounds(&stage());
        EXPECT_LE(bg.x, 0);
        EXPECT_LE(bg.y, 0);
        EXPECT_GE(bg.right(), c.w);
        EXPECT_GE(bg.bottom(), c.h);
        StarMarker* left = markerOf(m, "Left");
        ASSERT_NE(left, nullptr);
        const engine::Point at = m.localToGlobal(engine::Point(left->x(), left->y()));
        ASSERT_TRUE(at.x > 0 && at.x < c.w && at.y > 0 && at.y < c.h);
        const int soundsBefore = sounds;
        touch(engine::TouchPhase::Began, at.x, at.y);
        touch(engine::TouchPhase::Ended, at.x, at.y);
        m.onEnterFrame(1.0 / 60);
        EXPECT_EQ(m.PointSelected->name, "Home");
        EXPECT_EQ(sounds, soundsBefore) << "the same star again plays nothing";
        const engine::Point still = m.globalToLocal(engine::Point(c.w / 2, c.h / 2));
        EXPECT_NEAR(still.x, 1025.5, 1e-6);
        EXPECT_NEAR(still.y, 1591.5, 1e-6);
    }
}

TEST_F(GalaxyMapTest, ADragMovesTheMapWithTheFingerAndPicksTheStarAtTheCentre) {
    maptest::setDatabases({star("Home", 1025.5, 1591.5), star("Left", 1025.2, 1591.5)});
    auto* space = stage().addChild(std::make_shared<engine::Sprite>());
    space->setScale(2);
    screen::width = stage().stageWidth() / 2.0;
    screen::height = stage().stageHeight() / 2.0;
    map = std::make_shared<GalaxyMap>(links);
    space->addChild(map);
    map->Init(1025.5, 1591.5);
    map->onEnterFrame(1.0 / 60);
    GalaxyMap& m = *map;
    const double cx = stage().stageWidth() / 2.0, cy = stage().stageHeight() / 2.0;
    auto screenOf = [&](const std::string& name) {
        StarMarker* mk = markerOf(m, name);
        return mk ? m.localToGlobal(engine::Point(mk->x(), mk->y())) : engine::Point(-1, -1);
    };
    const engine::Point before = screenOf("Left");
    const double dx = cx - before.x, dy = cy - before.y;
    touch(engine::TouchPhase::Began, 300, 300);
    for (int i = 1; i <= 4; ++i) {
        touch(engine::TouchPhase::Moved, 300 + dx * i / 4, 300 + dy * i / 4);
        m.onEnterFrame(1.0 / 60);
    }
    touch(engine::TouchPhase::Ended, 300 + dx, 300 + dy);
    for (int i = 0; i < 3; ++i) m.onEnterFrame(1.0 / 60);
    const engine::Point after = screenOf("Left");
    EXPECT_NEAR(after.x, cx, 0.5);
    EXPECT_NEAR(after.y, cy, 0.5);
    EXPECT_EQ(m.PointSelected->name, "Left");
    m.Destroy();
    space->removeChild(map.get(), true);
    map = nullptr;
    stage().removeChild(space, true);
}
} // namespace
