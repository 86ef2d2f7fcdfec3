/*
 * Draws the planned route and the journey as lines in map units, keeps two lines of text at the
 * bottom of the screen, and passes planning requests to RoutePlanner. Planning works on the shared
 * route and, when the planner reports a change, announces it with ROUTE_CHANGED; the lines
 * themselves change at the next DrawRoute. DrawRoute ends by refreshing the texts, which also
 * depend on the current and selected points. Line widths and text sizes are divided by the map's
 * scale, so they have to be renewed after a zoom.
 */
#include "universe/GalaxyMap.h"

#include "universe/GalaxyMapParts.h"

// The galaxy map's planned route: its lines, the two jump lines under the
// map, and the planning asked by the HUD.

// ---------------------------------------------------------------- route lines

void GalaxyMap::sendRouteChanged() {
    // The event carries plain pointers borrowed from the route's entries, so a listener may use
    // them only while those entries live.
    std::vector<RoutePoint*> raw;
    raw.reserve(route.size());
    for (auto& p : route) raw.push_back(p.get());
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, std::make_shared<ROUTE_Data>(std::move(raw)));
}

void GalaxyMap::DrawRoute() {
    if (!GridRoute) {
        auto g = std::make_shared<LinesBatch>();
        g->setTouchable(false);
        GridRoute = addChild(std::move(g));
    } else {
        // Cleared before the ship figures are checked, so that without them no old route stays on
        // the map.
        GridRoute->clear();
    }
    if (!shipInfo) {
        // No ship figures yet: the lines keep their words but follow the zoom,
        // or they would stay where the last zoom left them, off the screen.
        UpdateJumpsInfo(true);
        return;
    }
    const double s = scale();
    // The range is in light years and yearsInPixel is light years per map unit, so this is the
    // range in map units: 40 ly at 20 ly a unit would be 2.
    const double rangePx = shipInfo->JumpMaxFullFuel / yearsInPixel;
    if (route.size() >= 2) {
        GridRoute->lineStyle(2 / s, 0xFFFFA800, 1);
        for (size_t i = 1; i < route.size(); ++i) {
            const auto& a = route[i - 1];
            const auto& b = route[i];
            // An empty entry drops both hops that touch it; the rest of the route is still drawn.
            if (!a || !b) continue;
            double d = std::hypot(b->secXf - a->secXf, b->secYf - a->secYf);
            // Measured against the plain full-fuel range; the boost factors that UpdateJumpsInfo
            // applies to the next jump play no part here. The usual colour is set again after a
            // long hop, so the next one starts from it.
            bool longHop = d > rangePx;
            if (longHop) GridRoute->lineStyle(2 / s, 0xFF00D0FF, 1);
            GridRoute->moveTo(a->secXf, a->secYf);
            GridRoute->lineTo(b->secXf, b->secYf);
            if (longHop) GridRoute->lineStyle(2 / s, 0xFFFFA800, 1);
        }
    }
    // Both hooks are optional, so each is tested before it is called. The journey is drawn into
    // the same batch, over the route.
    if (links_->showJourney && links_->showJourney() && links_->journey) {
        auto journey = links_->journey();
        if (journey.size() >= 2) {
            GridRoute->lineStyle(1.4 / s, 0xFFA9F249, 1);
            for (size_t i = 1; i < journey.size(); ++i) {
                GridRoute->moveTo(journey[i - 1].first, journey[i - 1].second);
                GridRoute->lineTo(journey[i].first, journey[i].second);
            }
        }
    }
    GridRoute->setAlpha(0.6);
    UpdateJumpsInfo(false);
}

// The texts are children of the map, so a fixed screen place has to be turned back into map units:
// subtract the map's position and divide by its scale. With the map at -3200 and scale 32, the
// screen's left edge is map unit 100. While dragging, the texts are only moved and their words
// stay.
void GalaxyMap::UpdateJumpsInfo(bool dragging) {
    if (!infoText1 || !infoText2) return;
    const double s = scale();
    const double H = screen::height;
    const double F = Platform::ConsoleFontSizePlus + 9;
    infoText1->setPosition(-x() / s, (H - y() - 3 * F) / s);
    infoText1->setScale(1 / s);
    infoText2->setPosition(-x() / s, (H - y() - 2 * F) / s);
    infoText2->setScale(1 / s);
    infoText1->setAlpha(0.7);
    infoText2->setAlpha(0.7);
    // Over the stars and markers drawn since.
    setChildIndex(infoText1, numChildren() - 1);
    setChildIndex(infoText2, numChildren() - 1);
    if (dragging) return;
    std::shared_ptr<RoutePoint> E = PointCurrent;
    // The route's first point is its start, so n points make n - 1 jumps. The size is made signed
    // before the subtraction, so an empty route gives -1 and then 0 instead of wrapping round.
    long jumps = std::max<long>(0, static_cast<long>(route.size()) - 1);
    infoText1->setText(upper(text("JumpsCount")) + " [" + std::to_string(jumps) + "]");
    if (route.size() >= 2) E = route.back();
    // The next hop starts where the route ends: 0 when the route ends at the
    // picked star, the length of the next hand-made hop while one is added.
    if (!PointSelected || !E) return;
    double rangePx = shipInfo ? shipInfo->JumpMaxFullFuel / yearsInPixel : 0;
    double d = std::hypot(PointSelected->secXf - E->secXf, PointSelected->secYf - E->secYf);
    // The larger factor wins: a boosting neutron star gives 5, and an overcharge of 2 or more can
    // raise it. An overcharge of 6 gives 6, while 4 at such a star leaves 5.
    double m = RoutePlanner::isBoostingNeutronStar(E->star) ? 5 : 1;
    int32_t over = 0;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type) over = ShipsManager::player_ship->type->baseOvercharge;
    else if (links_->playerBaseOvercharge) over = links_->playerBaseOvercharge();
    if (over >= 2) m = std::floor(std::max(m, static_cast<double>(over)));
    // Cut down to a tenth, not rounded up: 12.39 shows as 12.3. A trailing ".0" is dropped below,
    // so 12.0 shows as 12.
    double ly = std::floor(d * yearsInPixel * 10) / 10;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", ly);
    std::string lyText = buf;
    if (lyText.size() > 2 && lyText.compare(lyText.size() - 2, 2, ".0") == 0) lyText.resize(lyText.size() - 2);
    infoText2->setText(upper(text("NextJump")) + " [" + lyText + " ly]");
    // The colour tells whether the ship reaches the star in one jump. Without ship figures the
    // range is 0, so any real distance gets the out-of-range colour.
    if (infoText2->text_field) infoText2->text_field->setColor(rangePx * m >= d ? 0x179999 : 0xE56E6E);
}

// ---------------------------------------------------------------- planning

namespace {
// Collects what the planner needs to know of the ship. Without ship info the figures are marked
// unknown and the range is 0. The overcharge comes from the player's ship first and from the hook
// second, the same order as in UpdateJumpsInfo, so text and planner agree.
RoutePlanner::JumpFigures jumpFigures(const std::shared_ptr<ShipInfo>& info, const MapLinks& links) {
    RoutePlanner::JumpFigures f;
    f.known = info != nullptr;
    f.JumpMaxFullFuel = info ? info->JumpMaxFullFuel : 0;
    f.neutronCharging = ShipsWorld::_instance ? ShipsWorld::_instance->neutronCharging : 0;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type)
        f.baseOvercharge = ShipsManager::player_ship->type->baseOvercharge;
    else if (links.playerBaseOvercharge)
        f.baseOvercharge = links.playerBaseOvercharge();
    return f;
}
} // namespace

namespace {
// A short line of the ship's assistant over the map: why no route was built.
void mapAssistantSays(const std::string& key) {
    auto line = std::make_shared<DialogText>();
    line->showTimeSec = 2;
    line->text = text(key);
    line->character = &CharacterType::Assistant;
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{line});
}
} // namespace

// The planner works on the route itself and returns flags for what has to follow. The flags are
// handled independently, so one result can bring the assistant's line, the error sound and the
// change event together.
void GalaxyMap::calculatePath() {
    if (!stars_ || !PointCurrent || !PointSelected) return;
    RoutePlanner::Result r = RoutePlanner::calculatePath(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo, *links_), *stars_);
    if (r.noRouteDialog) mapAssistantSays("UnableToBuildRouteMSG");
    if (r.errorSound) links_->ErrorSound();
    if (r.routeChanged) sendRouteChanged();
}

// Adds a hop by hand. Unlike calculatePath it needs no star data, so it also works before stars_
// is set.
void GalaxyMap::addNextRoutePoint() {
    if (!PointCurrent || !PointSelected) return;
    RoutePlanner::Result r = RoutePlanner::addNextRoutePoint(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo, *links_));
    if (r.errorSound) links_->ErrorSound();
    if (r.routeChanged) sendRouteChanged();
}
