/*
 * Keeps the map's display objects in step with the view's position and scale. DrawStars fills
 * markersStars for the sectors in view, drops markers that fell outside, and stores the scale in
 * prev_scale, which SetStarsAlphas reads, so after a zoom DrawStars has to run first. A redraw
 * ends by running onMarketFilerChange, because fresh markers have had no icon chosen yet. The grid
 * and the region points are built once and then moved and rescaled by 1 / scale, which holds their
 * size on the screen while the map zooms. The markers are owned by markersStars, while PointMarker
 * is a bare pointer to one of them.
 */
#include "universe/GalaxyMap.h"

#include <algorithm>

#include "engine/TimedSection.h"

#include "universe/GalaxyMapParts.h"

// The galaxy map's layers: the star markers of the sectors around the view,
// their alphas, the grid with its light-year labels, the regions' points,
// and the marks the market filter and the player's errands set on the stars.

// ---------------------------------------------------------------- drawing

void GalaxyMap::DrawStars() {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawStars");
    NebulasFound.clear();
    double s = scale();
    // Zooming in through StarsVisibleZoom resets the remembered cell, so that a view that has not
    // moved still gets past the early return below and draws its stars.
    if (s >= StarsVisibleZoom && prev_scale < StarsVisibleZoom) prev_draw_x = prev_draw_y = 3000;
    prev_scale = s;
    if (prev_draw_x == xx && prev_draw_y == yy) return;
    prev_draw_x = xx;
    prev_draw_y = yy;
    // Half the window's width in sectors. With sectorSize 5, h is 2, and a view at 100 covers
    // sectors 98 to 101, since the upper bound is exclusive.
    const double h = (sectorSize - 1) * 0.5;
    std::vector<int32_t> visibleIds;
    for (int32_t i = engine::toInt32(double(xx) - h); i < double(xx) + h; ++i) {
        for (int32_t j = engine::toInt32(double(yy) - h); j < double(yy) + h; ++j) {
            // Sectors beyond the map's edge hold no stars.
            if (i < 0 || j < 0 || i >= GalaxyStars::MAP_SIZE || j >= GalaxyStars::MAP_SIZE) continue;
            int32_t id = GetSectorId(i, j);
            // Recorded before the check for sectors already drawn. Were it recorded after, those
            // sectors would be missing from the list and their markers destroyed below as stale.
            visibleIds.push_back(id);
            // A sector covered by the last draw still has its markers, and asking for its stars
            // again would double them.
            if (std::find(GeneratedSectors.begin(), GeneratedSectors.end(), id) != GeneratedSectors.end()) continue;
            for (MarkerInfo& info : GetStars(i, j)) {
                auto m = std::make_shared<StarMarker>(info);
                m->setTouchable(false);
                m->setScale(0.02);
                addChild(m);
                markersStars.push_back(std::move(m));
            }
        }
    }
    NebulasFound.clear();
    std::vector<std::shared_ptr<StarMarker>> kept;
    kept.reserve(markersStars.size());
    for (auto& m : markersStars) {
        if (!m) continue;
        bool stale = std::find(visibleIds.begin(), visibleIds.end(), m->sectorId) == visibleIds.end();
        if (stale) {
            // The bare pointer has to be cleared before the marker goes, or it would be left
            // dangling.
            if (PointMarker == m.get()) PointMarker = nullptr;
            m->removeListenersOf(this);
            m->Destroy();
        } else {
            kept.push_back(m);
        }
    }
    markersStars = std::move(kept);
    // Holds just the current window, so a sector that leaves the view and comes back is generated
    // anew.
    GeneratedSectors = std::move(visibleIds);
    // Markers stay under the pins and the info texts.
    onMarketFilerChange();
    // Each object is moved to the end of the child list in turn, so the order here is the drawing
    // order and infoPanel ends on top. Objects not yet made, or not on the map, are passed over.
    for (engine::DisplayObject* top : {static_cast<engine::DisplayObject*>(selection),
                                       static_cast<engine::DisplayObject*>(currPosition),
                                       static_cast<engine::DisplayObject*>(GridRoute),
                                       static_cast<engine::DisplayObject*>(infoText1),
                                       static_cast<engine::DisplayObject*>(infoText2),
                                       static_cast<engine::DisplayObject*>(infoPanel)}) {
        if (top && top->parent() == this) setChildIndex(top, numChildren() - 1);
    }
}

void GalaxyMap::SetStarsAlphas() {
    const double h = (sectorSize - 1) * 0.5;
    for (auto& m : markersStars) {
        if (!m) continue;
        double dx = m->x() - double(xx), dy = m->y() - double(yy);
        double d = std::sqrt(dx * dx + dy * dy);
        // The square root makes the fade steep near the centre: a star a quarter of h away already
        // has r = 0.5 and half the centre's alpha, and one at distance h has none.
        double r = std::sqrt(d / h);
        m->setAlpha((1 - r) * 2 * std::max(0.0, prev_scale) / (maxZoom * 0.5 - StarsVisibleZoom));
    }
    // NebulasIMGS and NebulasDrawed are read by the same index, so they must be kept in the same
    // order.
    for (size_t j = 0; j < NebulasIMGS.size() && j < NebulasDrawed.size(); ++j) {
        engine::Image* img = NebulasIMGS[j];
        if (!img) continue;
        double a = prev_scale / NebulaVisibleZoom;
        img->setAlpha(a);
        img->setVisible(a >= 0.1);
        double n = std::max(1.0, NebulasDrawed[j]->nebulaSizeLy / 20.0);
        // The reach in map units at which an image is still shown, larger for larger nebulas. A
        // size of 60 gives n = 3, and at scale 100 a limit of 18 units on either axis.
        double lim = n * 600 / prev_scale;
        if (std::fabs(double(xx) - img->x()) > lim || std::fabs(double(yy) - img->y()) > lim) img->setVisible(false);
    }
}

void GalaxyMap::DrawGrid(bool labelsOnly, double dx, double dy) {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawGrid");
    const double W = screen::width, H = screen::height;
    double s = scale();
    uint32_t b = GalaxyStars::GetPixelBrightness(
        GalaxyStars::bgBrightnessMap.at(engine::toInt32(xx * 0.125), engine::toInt32(yy * 0.125)));
    uint32_t colour = (b > 250 && s < 180) ? 0xFF111111u : 0xFF179999u;
    needChangeTextColor = colour != prevGridColor;
    prevGridColor = colour;
    // A change of colour forces the lines to be redrawn even when only labels were asked for.
    // GridNavigation is created in this branch and used unconditionally at the end, so the first
    // call has to come through here.
    bool rebuild = needChangeTextColor || !labelsOnly;
    if (rebuild) {
        if (!GridNavigation) {
            auto g = std::make_shared<LinesBatch>();
            g->setTouchable(false);
            GridNavigation = addChild(std::move(g));
        }
        GridNavigation->clear();
        // A width of 1 / s comes out one pixel wide once the map's scale is applied.
        GridNavigation->lineStyle(1 / s, colour, 1);
    }
    double a = W / H;
    // Counts are made even so that a line runs through the view's centre, and are at least 2 in
    // the steps below. At 1920 by 1080, a is about 1.78: columns go from 5 to 4, a step of 480
    // pixels, and rows from 1 to 0, taken as 2, a step of 540.
    int32_t columns = engine::toInt32(std::floor(a * 3));
    int32_t rows = engine::toInt32(std::floor(3 / a));
    if (columns % 2 != 0) columns -= 1;
    if (rows % 2 != 0) rows -= 1;
    double stepX = W / s / std::max(columns, 2);
    double stepY = H / s / std::max(rows, 2);
    size_t label = 0;
    const bool makeLabels = !GridTextInited;
    // The first call creates a label for each named line; later calls take them again in the same
    // order, upright lines first. Where the pool has run out, t stays null and that line goes
    // unnamed.
    auto useLabel = [&](const std::string& value, double lx, double ly) {
        Text* t = nullptr;
        if (makeLabels) {
            auto nt = std::make_shared<Text>(value, Platform::ConsoleFontSizePlus + 9, colour, "left", Platform::Console2_name,
                                             false);
            nt->setAlpha(0.6);
            nt->setTouchable(false);
            t = addChild(std::move(nt));
            GridText.push_back(t);
        } else if (label < GridText.size()) {
            t = GridText[label];
            t->setText(value);
            // The mask drops the alpha byte, turning 0xFF179999 into 0x179999.
            if (needChangeTextColor && t->text_field) t->text_field->setColor(colour & 0xFFFFFF);
        }
        ++label;
        if (!t) return;
        t->setPosition(lx, ly);
        t->setScale(1 / s);
        t->setVisible(true);
    };
    // One set of grid lines, a step apart from one edge of the view to the
    // other: each drawn across the view where the grid is rebuilt, and those
    // inside the edges named with the year they stand at.
    auto gridLines = [&](double from, double to, double step, auto drawAcross, auto name) {
        for (double at = from; at <= to; at += step) {
            if (rebuild) drawAcross(at);
            // The margin of a hundredth of a pixel leaves out the lines on the view's edges, even
            // when the repeated adding of step has drifted slightly. Four columns thus give five
            // lines and three names.
            if (at > from + 0.01 / s && at < to - 0.01 / s) name(at);
        }
    };
    // The upright lines, named along the view's foot;
    const double left = xx_float - W * 0.5 / s + dx, right = xx_float + W * 0.5 / s + dx;
    const double top = yy_float - H * 0.5 / s, bottom = yy_float + H * 0.5 / s;
    // The offsets are in screen pixels, so they are divided by s together with the half height.
    const double footY = yy_float + (H * 0.5 - (Platform::ConsoleFontSizePlus + 12) - Platform::_SHIFT_BOTTOM) / s + dy;
    gridLines(
        left, right, stepX,
        [&](double x) {
            GridNavigation->moveTo(x, top);
            GridNavigation->lineTo(x, bottom);
        },
        [&](double x) { useLabel(std::to_string(engine::toInt32(pixelToYearX(x))), x, footY); });
    // the level ones, named along its left edge.
    const double top2 = yy_float - H * 0.5 / s + dy, bottom2 = yy_float + H * 0.5 / s + dy;
    const double left2 = xx_float - W * 0.5 / s, right2 = xx_float + W * 0.5 / s;
    const double edgeX = xx_float - (W * 0.5 - Platform::_SHIFT_LEFT) / s + dx;
    gridLines(
        top2, bottom2, stepY,
        [&](double y) {
            GridNavigation->moveTo(left2, y);
            GridNavigation->lineTo(right2, y);
        },
        [&](double y) { useLabel(std::to_string(engine::toInt32(pixelToYearY(y))), edgeX, y); });
    // A new screen size can leave fewer lines than labels: the labels no line
    // takes are hidden, not left where the last size put them.
    for (size_t i = label; i < GridText.size(); ++i) GridText[i]->setVisible(false);
    if (!infoPanel) {
        auto p = std::make_shared<InfoPanel>();
        p->setVisible(false);
        infoPanel = addChild(std::move(p));
    } else {
        infoPanel->setScale(1 / s);
    }
    GridNavigation->setAlpha(0.6);
    GridTextInited = true;
}

void GalaxyMap::DrawMapPoints() {
    if (!MapPointsInited) {
        for (uint32_t k = 0; k < MapMarkersDB::markersCount && k < MapMarkersDB::markers.size(); ++k) {
            const auto& p = MapMarkersDB::markers[k];
            if (!p) continue;
            int32_t px = engine::toInt32(p->x / yearsInPixel + startX);
            // Years grow upwards while the map's y grows downwards, hence the subtraction.
            int32_t py = engine::toInt32(startY - p->y / yearsInPixel);
            // The brightness map has one cell for every 8 map units, so px = 1000 reads column
            // 125. The colour is picked once, when the point is made.
            uint32_t b = GalaxyStars::GetPixelBrightness(GalaxyStars::bgBrightnessMap.at(px / 8, py / 8));
            uint32_t colour = b <= 300 ? 0xFFFFFFFFu : 0xFF222222u;
            auto mp = std::make_shared<MapPoint>(p, colour);
            MapPoints.push_back(addChild(std::move(mp)));
        }
        MapPointsInited = true;
    }
    double s = scale();
    for (MapPoint* mp : MapPoints) {
        if (!mp || !mp->point) continue;
        if (s > 40) {
            mp->setVisible(false);
            continue;
        }
        mp->setScale(1 / s);
        // Full alpha up to scale 20, then a fade: 0.25 at scale 30 and 0 at 40, past which the
        // point is hidden.
        mp->setAlpha(s > 20 ? 1 - s / 40 : 1);
        mp->setVisible(true);
        mp->setPosition(mp->point->x / yearsInPixel + startX, startY - mp->point->y / yearsInPixel);
    }
    // Comes last because it measures the points where they now stand and skips hidden ones.
    placeMapPointLabels();
}

// ---------------------------------------------------------------- market filter

void GalaxyMap::onMarketFilerChange() {
    const std::string faction = factionFilter;
    const std::string goods = goodsFilter;
    std::vector<MapLinks::Mission> missions;
    // Missions matter only when neither filter is set, so they are not fetched otherwise. The
    // faction filter takes precedence over the goods filter.
    if (faction.empty() && goods.empty() && links_->missions) missions = links_->missions();
    const std::string arena = links_->nextArenaSystem ? links_->nextArenaSystem() : std::string();
    for (auto& m : markersStars) {
        if (!m || !m->marketIcon) continue;
        MarketIcon* icon = m->marketIcon;
        // Hidden first, so that a star matching nothing below loses the mark of an earlier filter.
        icon->Hide();
        if (!faction.empty()) {
            if (!m->hasStations) continue;
            for (const auto& st : m->Stations()) {
                const FactionType* f = st ? st->fractionType() : nullptr;
                if (f && faction == f->_typeName) {
                    icon->Set(0);
                    break;
                }
            }
        } else if (!goods.empty()) {
            if (!m->hasStations) continue;
            // The best match over all stations wins: selling (1), then neutral buying (0), then
            // high buying (-1), with -2 for none. Stations that give -1, 0 and 1 in any order end
            // at 1, which is why the loop does not stop at the first match.
            int32_t kind = -2;
            for (const auto& st : m->Stations()) {
                if (!st) continue;
                if (st->GoodsSelling && goods == st->GoodsSelling->_typeName) {
                    kind = 1;
                } else if (st->GoodsBuyingNeutral && goods == st->GoodsBuyingNeutral->_typeName) {
                    if (kind < 0) kind = 0;
                } else if (st->GoodsBuyingHigh && goods == st->GoodsBuyingHigh->_typeName) {
                    if (kind <= -2) kind = -1;
                }
            }
            icon->Set(kind);
        } else {
            const std::string& name = m->StarName;
            bool done = false;
            for (const auto& mc : missions) {
                // The first mission in the list that fits this star decides. An unfinished one
                // marks its target unless it is a rescue, a finished one its home.
                if (!mc.Complete && !mc.TargetSystem.empty() && mc.TargetSystem == name && !mc.isRescue) {
                    icon->Set(7);
                    done = true;
                    break;
                }
                if (mc.Complete && !mc.HomeSystem.empty() && mc.HomeSystem == name) {
                    icon->Set(10);
                    done = true;
                    break;
                }
            }
            if (done) continue;
            // A star shows one mark, so the order of these checks is their priority: missions,
            // quest starts, engineers, the arena, then gates.
            if (links_->questStartsIn && links_->questStartsIn(name)) {
                icon->Set(9);
                continue;
            }
            if (links_->engineerIn && !links_->engineerIn(name).empty()) {
                icon->Set(8);
                continue;
            }
            if (!arena.empty() && arena == name) {
                icon->Set(11);
                continue;
            }
            if (Save::current && Save::current->_extra2 && Save::current->_extra2->GateAt(name)) icon->Set(12);
        }
    }
}

void GalaxyMap::RefreshMarks() {
    onMarketFilerChange();
    if (!PointMarker || !PointSelected) return;
    // PointMarker is only compared by address, and the marker used is the one found in
    // markersStars, so a pointer with no match there is never followed.
    for (const auto& m : markersStars)
        if (m.get() == PointMarker) {
            ShowSelectionFacts(*m);
            return;
        }
}
