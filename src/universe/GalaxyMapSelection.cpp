/*
 * Turns touches into map movement and zoom, and turns the place at the screen centre into a
 * selected star with its facts. A drag only shifts the map; its release works out the new centre,
 * redraws the stars and then picks the nearest one, whose data goes into PointSelected and the
 * info panel. A pinch scales the map about the centre last stored in currPositionX and
 * currPositionY, which tie the gestures together. MoveToPoint reuses the release path with a
 * made-up touch, while JumpTo sets the same state directly and also makes the selected star the
 * current one.
 */
#include "universe/GalaxyMap.h"

#include "universe/GalaxyMapParts.h"

// The galaxy map's selection of stars and its navigation.

// ---------------------------------------------------------------- selection and navigation

void GalaxyMap::onTouchEvent(engine::Event& e) {
    if (auto* te = dynamic_cast<engine::TouchEvent*>(&e)) onBGTouch(*te);
}

// Keeps some point of the 2048-unit map under the screen centre. A position of W / 2 puts unit 0
// there, and W / 2 - 2048 * s puts unit 2048 there: with W 1920 and scale 32, x may run from 960
// down to -64576.
void GalaxyMap::CheckBGBounds() {
    const double W = screen::width, H = screen::height;
    const double s = scale();
    if (x() > W / 2) setX(W / 2);
    if (y() > H / 2) setY(H / 2);
    if (x() < W / 2 - 2048 * s) setX(W / 2 - 2048 * s);
    if (y() < H / 2 - 2048 * s) setY(H / 2 - 2048 * s);
}

// One finger drags and, on release, selects; two moving fingers zoom. The stored currPositionX is
// half the screen width less the map unit at the centre, so it does not depend on the scale. With
// W 1920, scale 32 and x -2240 it is (-2240 + 960 * 31) / 32 = 860, and 960 - 860 gives unit 100
// at the centre.
void GalaxyMap::onBGTouch(const engine::TouchEvent& e) {
    const double W = screen::width, H = screen::height;
    const auto& touches = e.touches();
    if (touches.size() == 1) {
        const engine::Touch& t = touches[0];
        const double s = scale();
        // The finger in the map's parent space, where the map's own position lives
        // (the stage may draw that space scaled, so stage points would move the map
        // faster than the finger).
        engine::DisplayObject* space = parent();
        const engine::Point at = space ? t.getLocation(space) : engine::Point(t.globalX, t.globalY);
        switch (t.phase) {
        case engine::TouchPhase::Hover:
            return;
        case engine::TouchPhase::Moved:
            // Set when a touch begins and cleared by a pinch, so the finger left down after a
            // pinch does not drag the map until a new touch begins.
            if (moving) {
                double dx = at.x - startMovingX, dy = at.y - startMovingY;
                // Worked out from where the drag began, not from the last move. The stored
                // position changes only on release, so holding the map at its bounds leaves no
                // error behind.
                setX(dx + currPositionX * s - (W / 2) * (s - 1));
                setY(dy + currPositionY * s - (H / 2) * (s - 1));
                CheckBGBounds();
                placeStaticBG();
                // The grid is shifted back by the finger's travel in map units (64 at scale 32 is
                // 2) and drawn for that same shift.
                if (GridNavigation) {
                    GridNavigation->setPosition(-dx / s, -dy / s);
                    DrawGrid(true, -dx / s, -dy / s);
                }
                UpdateJumpsInfo(true);
            }
            break;
        case engine::TouchPhase::Ended: {
            // The star selected is the one nearest the screen centre, wherever the finger was.
            currPositionX = (x() + (W / 2) * (s - 1)) / s;
            currPositionY = (y() + (H / 2) * (s - 1)) / s;
            moving = false;
            // Keeps the centre half of sectorSize - 1 away from the map's edges: with a sectorSize
            // of 5, from 2 to 2046. The values are therefore not negative when they are turned
            // into unsigned sector numbers below.
            const double lo = (sectorSize - 1) * 0.5, hi = 2048 - (sectorSize - 1) * 0.5;
            xx_float = std::clamp(W / 2 - currPositionX, lo, hi);
            yy_float = std::clamp(H / 2 - currPositionY, lo, hi);
            xx = engine::toUint32(std::round(xx_float));
            yy = engine::toUint32(std::round(yy_float));
            // Provisional: FindSelection replaces it with the star's own position when it finds
            // one.
            xx_selection = xx_float;
            yy_selection = yy_float;
            xx_year = pixelToYearX(xx_float);
            yy_year = pixelToYearY(yy_float);
            DrawGrid(false, 0, 0);
            if (GridNavigation) GridNavigation->setPosition(0, 0);
            // The order matters from here: FindSelection searches the markers DrawStars has made,
            // and the jump text at the end measures to the star FindSelection picked.
            DrawStars();
            DrawMapPoints();
            FindSelection();
            SetStarsAlphas();
            ShowStarLabels();
            UpdateJumpsInfo(false);
            break;
        }
        case engine::TouchPhase::Began:
            moving = true;
            startMovingX = at.x;
            startMovingY = at.y;
            break;
        default:
            break;
        }
    }
    const engine::TouchPhase movedPhase = engine::TouchPhase::Moved;
    auto m = e.getTouches(this, &movedPhase);
    // Zooming takes exactly two touches that are moving; with one, or with three, nothing is
    // scaled.
    if (m.size() != 2) {
        // Touches on the backdrop report the backdrop as their target.
        std::vector<const engine::Touch*> all;
        for (const auto& t : touches)
            if (t.phase == engine::TouchPhase::Moved) all.push_back(&t);
        m = all;
    }
    if (m.size() == 2) {
        // Ends any drag, so that lifting one finger does not make the map leap to the other.
        moving = false;
        engine::DisplayObject* space = parent();
        engine::Point a = m[0]->getLocation(space), b = m[1]->getLocation(space);
        engine::Point pa = m[0]->getPreviousLocation(space), pb = m[1]->getPreviousLocation(space);
        double cur = std::hypot(a.x - b.x, a.y - b.y);
        double prev = std::hypot(pa.x - pb.x, pa.y - pb.y);
        // Two fingers at the same spot before the move would make the ratio below a division by
        // zero.
        if (prev <= 0) return;
        double k = cur / prev;
        double s = scale();
        // The limits are tested on the scale before this step, so one step may go slightly past a
        // limit. From there only the opposite direction is accepted.
        if (k > 1 && s > maxZoom) return;
        if (k < 1 && s < 0.5) return;
        setScale(s * k);
        s = scale();
        // The drag's formula without the finger's travel, so the stored centre stays at the screen
        // centre. With 860 stored and W 1920, scale 16 gives 860 * 16 - 960 * 15 = -640, and (960
        // + 640) / 16 is still unit 100.
        setX(currPositionX * s - (W / 2) * (s - 1));
        setY(currPositionY * s - (H / 2) * (s - 1));
        if (infoPanel) infoPanel->setVisible(s > 32);
        CheckBGBounds();
        showPicture(pictureAlpha());
        // Divided by the map's scale so that the marks keep their size on the screen.
        if (currPosition) currPosition->setScale(selectionZoom / s);
        if (selection) selection->setScale(selectionZoom / s);
        if (staticBG) {
            staticBG->setScale(staticBGBaseScale / s);
            placeStaticBG();
            // Fades the backdrop as the player zooms out: 0.99 at 0.8 of maxZoom, 0.66 at 0.4 of
            // it, and towards 0.33 below.
            staticBG->setAlpha(s / (maxZoom * 0.8) * 0.66 + 0.33);
        }
        DrawStars();
        SetStarsAlphas();
        ShowStarLabels();
        DrawGrid(false, 0, 0);
        DrawMapPoints();
        // Comes last because it ends by lifting the jump texts over the stars and markers just
        // drawn.
        DrawRoute();
    }
}

// Picks the marker nearest to xx_float and yy_float; at equal distance the earlier one stays. With
// no marker to pick, the selection mark is dimmed and PointSelected keeps its former star.
// PointSelected must exist before a star is found, as it is filled in place.
void GalaxyMap::FindSelection() {
    if (markersStars.empty()) {
        if (selection) selection->setAlpha(0.2);
        return;
    }
    StarMarker* best = nullptr;
    double bestD = 99999999;
    for (auto& m : markersStars) {
        if (!m) continue;
        double d = std::hypot(m->x() - xx_float, m->y() - yy_float);
        if (d < bestD) {
            bestD = d;
            best = m.get();
        }
    }
    if (!best) {
        if (selection) selection->setAlpha(0.2);
        return;
    }
    // The same object is overwritten at each selection, so whoever needs to keep a selected star
    // needs a copy, as JumpTo makes.
    RoutePoint& P = *PointSelected;
    P.name = best->StarName;
    P.star = best->Type;
    P.starId = static_cast<uint32_t>(best->starId);
    // The marker's own sector: a star near a sector's edge keeps the sector it was generated in.
    P.secX = best->secX;
    P.secY = best->secY;
    P.security = best->security;
    P.Nebula = best->Nebula;
    P.density = GalaxyStars::densityAt(P.secX, P.secY);
    // Has to come before the position is overwritten below: the sound is played only when the star
    // differs from the one selected before.
    if (best->x() != P.secXf || best->y() != P.secYf) {
        links_->SelectSound();
    }
    xx_selection = best->x();
    yy_selection = best->y();
    P.secXf = best->x();
    P.secYf = best->y();
    // Borrowed from markersStars, so it is good only while that list keeps the marker.
    PointMarker = best;
    SelectedStar = best->Type;
    if (selection) selection->setAlpha(1);
    ShowSelectionFacts(*best);
}

// Builds the box's text twice side by side, plain and formatted, so a new line has to be added to
// both. The name, star and security are read from PointSelected, which FindSelection must have
// filled first.
void GalaxyMap::ShowSelectionFacts(const StarMarker& best) {
    const RoutePoint& P = *PointSelected;
    const uint32_t globalId =
        GetStarGlobalId(static_cast<uint32_t>(P.secX), static_cast<uint32_t>(P.secY), P.starId);
    // Facts about the star.
    const std::string& name = P.name;
    const std::string yes = text("YesAnswer"), no = text("NoAnswer");
    const std::string scoop = (P.star && P.star->fuel) ? yes : no;
    // The hooks are optional; where one is not set, its line is simply left out.
    const bool quest = links_->isQuestInSystem && links_->isQuestInSystem(name);
    const std::string engineer = links_->engineerIn ? links_->engineerIn(name) : std::string();
    std::string missionText;
    // The reward named is the mission's, as its card names it; where escorts
    // will take a share of it, the box says how much, in the words and the
    // whole percent the mission board asks with.
    int32_t escortsPercent = 0;
    if (links_->missions) {
        // The first match wins. An unfinished mission matches by its target system, a finished one
        // by its home system, where the reward is collected. Empty system names are skipped, so
        // they cannot match a star without a name.
        for (const auto& mc : links_->missions()) {
            if (!mc.Complete && !mc.TargetSystem.empty() && mc.TargetSystem == name) {
                missionText = mc.description + " (" + StringSupport::PriceAddDots(mc.Reward, "CR") + ")";
                escortsPercent = mc.escortsPercent;
                break;
            }
            if (mc.Complete && !mc.HomeSystem.empty() && mc.HomeSystem == name) {
                missionText = text("GetReward") + " " + StringSupport::PriceAddDots(mc.Reward, "CR");
                escortsPercent = mc.escortsPercent;
                break;
            }
        }
    }
    const bool arena = links_->nextArenaSystem && !name.empty() && links_->nextArenaSystem() == name;
    // Near enough to either reference point, a star counts as explored without a look at the save.
    // Otherwise its global id has to be in one of the two scan lists.
    bool explored = distFromSol() <= globalSettings::distFromSolToDiscover ||
                    distFromVoid() <= globalSettings::distFromVoidToDiscover;
    if (!explored && Save::current && Save::current->_scan) {
        for (const auto* list : {&Save::current->_scan->Visited, &Save::current->_scan->FreshData}) {
            for (const auto& v : *list) {
                if (v && v->systemId == globalId) explored = true;
            }
        }
    }

    std::string plain, html;
    if (arena) {
        plain += upper(text("Arena_Event")) + "\n";
        html += "<font color=\"#a496fb\">" + esc(upper(text("Arena_Event"))) + "</font><br/>";
    }
    if (!missionText.empty()) {
        plain += upper(text("MissionRewardHeader")) + ": " + missionText + "\n";
        html += "<font color=\"#a8cd61\">" + esc(upper(text("MissionRewardHeader"))) +
                ":</font> <font color=\"#dfffd1\">" + esc(missionText) + "</font><br/>";
        // Nested in the mission's block, so a share is never shown without the reward it belongs
        // to.
        if (escortsPercent > 0) {
            const std::string caption = text("MissionAcceptEscortShare"), value = std::to_string(escortsPercent) + "%";
            plain += caption + value + "\n";
            html += "<font color=\"#a8cd61\">" + esc(caption) + "</font><font color=\"#dfffd1\">" + esc(value) +
                    "</font><br/>";
        }
    }
    if (quest) {
        plain += upper(text("QuestOnStation")) + "\n";
        html += "<font color=\"#ffe553\">" + esc(text("QuestOnStation")) + "</font><br/>";
    }
    if (!engineer.empty()) {
        plain += upper(text("ModMenu")) + ": " + engineer + "\n";
        html += "<font color=\"#a496fb\">" + esc(upper(text("ModMenu"))) + ":</font> <font color=\"#d7c9e6\">" +
                esc(engineer) + "</font><br/>";
    }
    // One line of the box: its caption and its value joined as they stand (the
    // language's texts carry their separators); `gap` is the space the
    // formatted line puts between the two.
    auto factLine = [&](const std::string& caption, const std::string& value, const char* labelColour,
                        const char* valueColour, const char* gap) {
        plain += caption + value + "\n";
        html += std::string("<font color=\"") + labelColour + "\">" + esc(caption) + "</font>" + gap +
                "<font color=\"" + valueColour + "\">" + esc(value) + "</font><br/>";
    };
    factLine(text("PlanetTypeHeader"), P.star ? P.star->Name() : std::string(), "#ffb14b", "#fff4d1", "");
    // The scoop line alone has its separator here.
    plain += upper(text("ScoopableStar")) + ": " + scoop + "\n";
    html += "<font color=\"#ffb14b\">" + esc(upper(text("ScoopableStar"))) + ":</font> <font color=\"#fff4d1\">" +
            esc(scoop) + "</font><br/>";
    factLine(upper(text("ExploredHeader")), explored ? yes : no, "#ffb14b", "#fff4d1", "");
    if (best.Nebula) factLine(upper(text("NebulaInfoHeader")), best.Nebula->Name, "#ffb14b", "#fff4d1", " ");
    if (best.hasStations && !best.Stations().empty() && P.security)
        factLine(text("SecurityHeader"), upper(P.security->Name()), "#7dd9ff", "#d1f1ff", "");
    // Stations are found by the system's name. One without a faction gets empty brackets, and
    // without saved progress the reputation reads 0%.
    const auto stations = DBs::GetStations(name);
    if (!stations.empty()) {
        plain += "\n" + upper(text("StationsHeader")) + "\n";
        html += "<br/><font color=\"#998af5\">" + esc(upper(text("StationsHeader"))) + "</font><br/>";
        for (const auto& st : stations) {
            if (!st) continue;
            const FactionType* f = st->fractionType();
            const std::string shortName = f ? f->NameShort() : std::string();
            double rep = (Save::current && Save::current->_progress)
                             ? Save::current->_progress->GetStationReputation(st->Name)
                             : 0;
            const std::string repText = std::to_string(engine::toInt32(rep));
            plain += st->Name + " [" + shortName + "] " + repText + "%\n";
            html += "<font color=\"#d2daff\">" + esc(st->Name) + " [" + esc(shortName) + "] " + repText +
                    "%</font><br/>";
        }
    }
    bool first = false;
    // The conditional applies to both save checks together, so GateAt is called only when the save
    // and its extra data exist. It also sets first, which tells the end this system is at, so that
    // the other end is named as the destination.
    if (const GatesInfo* g = Save::current && Save::current->_extra2 ? Save::current->_extra2->GateAt(name, &first) : nullptr) {
        const std::string other = first ? g->station2 : g->station1;
        plain += "\n" + text("GateOnMap") + " [" + text("GatesDestination") + " - " + other + "] \n";
        html += "<br/><font color=\"#d2daff\">" + esc(text("GateOnMap")) + " [" + esc(text("GatesDestination")) +
                " - " + esc(other) + "] </font><br/>";
    }
    // Kept in the map even when there is no panel to show them.
    infoPlain = plain;
    infoFormatted = html;
    if (infoPanel) infoPanel->SetText(html, plain);
}

// Zooms fully in, centres the given map point and then selects the star nearest to it. At scale 32
// with W 1920, unit 100 puts x at 960 - 3200 = -2240, from which the release code reads 100 back.
void GalaxyMap::MoveToPoint(double px, double py) {
    const double W = screen::width, H = screen::height;
    double oldX = x(), oldY = y();
    setScale(maxZoom);
    const double s = scale();
    showPicture(pictureAlpha());
    if (staticBG) {
        staticBG->setAlpha(1);
        staticBG->setScale(staticBGBaseScale / s);
        staticBG->setPosition(-oldX / s, -oldY / s);
    }
    if (currPosition) currPosition->setScale(selectionZoom / s);
    if (selection) selection->setScale(selectionZoom / s);
    setX(W / 2 - s * px);
    setY(H / 2 - s * py);
    // No coordinates are set, because a release takes its star from the map's position and not
    // from the finger. Being in the Ended phase, the touch also leaves the zoom part idle.
    engine::Touch t;
    t.id = 0;
    t.phase = engine::TouchPhase::Ended;
    engine::TouchEvent e({t});
    onBGTouch(e);
}

// Searches only the markers that exist now, so a star outside the drawn area is not found and the
// map stays where it is.
void GalaxyMap::SelectStarByName(const std::string& name) {
    for (auto& m : markersStars) {
        if (m && m->StarName == name) {
            MoveToPoint(m->x(), m->y());
            // Leaving at once matters: the move redraws the stars, which may replace the markers
            // this loop runs over.
            return;
        }
    }
}

void GalaxyMap::JumpTo(double px, double py) {
    const double W = screen::width, H = screen::height;
    // The same form a release stores, half the screen less the map unit at the centre, so that
    // later drags and zooms start from the new point.
    currPositionX = W / 2 - px;
    currPositionY = H / 2 - py;
    setX(-px);
    setY(-py);
    xx = engine::toUint32(px);
    yy = engine::toUint32(py);
    // FindSelection measures from these values, so they are set before it runs.
    xx_float = xx_selection = px;
    yy_float = yy_selection = py;
    if (selection) selection->setPosition(px, py);
    if (currPosition) currPosition->setPosition(px, py);
    // The stars around the new point are drawn first, so the selection finds them
    // and not a star of the view that was left.
    DrawStars();
    FindSelection();
    // A copy, because the next selection writes into PointSelected and would otherwise change the
    // current point too.
    PointCurrent = PointSelected->Clone();
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, PointCurrent);
}

