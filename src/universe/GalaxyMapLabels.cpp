#include "universe/GalaxyMap.h"

#include "engine/TimedSection.h"

#include "universe/GalaxyMapParts.h"
#include "universe/MapLabelPlaces.h"

// Where the galaxy map sets its words: the stars' names, the picked star's
// box and the regions' descriptions, each clear of the others and of what the
// HUD shows over the map.

namespace {

// How much of a neighbour's name shows beside the picked star's, drawn whole.
constexpr double kNeighbourNameAlpha = 0.4;

// The star the map has picked: the one standing where the pin is sent.
bool isPicked(const StarMarker& m, double pinX, double pinY) { return m.x() == pinX && m.y() == pinY; }

// A star's name is as large as its marker makes it: the label's own scale in
// the marker times the marker's and the map's (so the picked star's name,
// its marker half as large again, is the larger at full zoom, and all names
// shrink as the map zooms out past 300). The label is not scaled down to
// that size but laid out at it, one point of its text to one point of the
// screen, so the pixel face keeps every stroke ("Alpha Centau-i" where it was
// scaled); a size under the smallest the game draws text at is drawn at that.
void drawNameAtItsSize(StarMarker& marker, double mapScale) {
    Text& name = *marker.txt;
    if (name.text_field && name.visible()) {
        const double size = name.size * StarMarker::kNameScale * marker.scale() * mapScale;
        engine::TextFormat format = name.text_field->format();
        if (format.size != size) {
            format.size = size;
            name.text_field->setFormat(format);
        }
    }
    name.setScale(1 / (marker.scale() * mapScale));
}

} // namespace

std::vector<engine::Rectangle> GalaxyMap::coveredAreas() const {
    return links_->coveredAreas ? links_->coveredAreas() : std::vector<engine::Rectangle>{};
}

void GalaxyMap::placeInfoPanel() {
    const double s = scale();
    engine::DisplayObject* space = parent();
    if (!infoPanel || !selection || s <= 0 || !space) return;
    infoPanel->setScale(1 / s);
    // On the screen: the star, and the box at its normal size.
    const double starX = x() + selection->x() * s, starY = y() + selection->y() * s;
    // The box is its background (the panel also holds the text it is sized by, unseen).
    engine::DisplayObject* box = infoPanel->bgImage ? static_cast<engine::DisplayObject*>(infoPanel->bgImage)
                                                    : static_cast<engine::DisplayObject*>(infoPanel);
    const engine::Rectangle r = box->getBounds(infoPanel);
    const double w = r.right() * infoPanel->scaleX() * s, h = r.bottom() * infoPanel->scaleY() * s;
    // Its place is beside the pin, above the star. Where that is off the
    // screen or under what the HUD shows, the box moves as little as it must
    // to keep clear of that, of the jump lines, and of the star, its pin and
    // its name.
    MapLabelPlaces places(screen::width, screen::height, coveredAreas());
    for (Text* t : {infoText1, infoText2})
        if (t && t->parent() == this && t->visible()) places.take(t->getBounds(space));
    places.take(selection->getBounds(space).united(engine::Rectangle(starX - 1, starY - 1, 2, 2)));
    if (PointMarker && PointMarker->txt && PointMarker->txt->visible() && PointMarker->parent() == this)
        places.take(PointMarker->txt->getBounds(space));
    const engine::Rectangle at = places.nearestFree(engine::Rectangle(starX + 10, starY - h, w, h));
    infoPanel->setPosition((at.x - x()) / s, (at.y - y()) / s);
    // A neighbour's name under the box shown is not drawn: it would show
    // through the box and cross its lines.
    for (auto& m : markersStars) {
        if (!m || !m->txt || !m->txt->visible() || isPicked(*m, xx_selection, yy_selection)) continue;
        const bool under = infoPanel->visible() && at.intersects(m->txt->getBounds(space));
        m->txt->setAlpha(under ? 0 : kNeighbourNameAlpha);
    }
    // Over the stars, markers and names, and under the jump figures.
    setChildIndex(infoPanel, numChildren() - 1);
    for (Text* t : {infoText1, infoText2})
        if (t && t->parent() == this) setChildIndex(t, numChildren() - 1);
}

void GalaxyMap::ShowStarLabels() {
    ORVANDEL_TIMED_SECTION("galaxy map.ShowStarLabels");
    double s = scale();
    if (s < StarsVisibleZoom) {
        // Zoomed out past the stars the names stay as they were laid out,
        // shrinking with the map and fading with their stars; only a name
        // that would shrink under the smallest size text is drawn at is held
        // at that size, so that what is seen of it can be read.
        const double least = engine::TextField::smallestSize();
        if (!(least > 0) || !(starLabelsScale > 0)) return;
        for (auto& m : markersStars) {
            if (!m || !m->txt || !m->txt->visible() || !m->txt->text_field || !(m->scale() > 0)) continue;
            const double laidOut = 1 / (m->scale() * starLabelsScale);
            const double readable = least / (m->txt->text_field->drawnSize() * m->scale() * s);
            m->txt->setScale(std::max(laidOut, readable));
        }
        return;
    }
    starLabelsScale = s;
    bool selectedFound = false;
    for (auto& m : markersStars) {
        if (!m || !m->txt) continue;
        double dx = m->x() - xx_selection, dy = m->y() - yy_selection;
        double d = std::sqrt(dx * dx + dy * dy);
        if (!selectedFound && isPicked(*m, xx_selection, yy_selection)) {
            selectedFound = true;
            m->txt->setAlpha(1);
            m->txt->setVisible(true);
            m->setScale(6 / s * 1.5);
        } else {
            bool near = d < 0.2;
            m->txt->setAlpha(near ? kNeighbourNameAlpha : 0);
            m->txt->setVisible(near);
            m->setScale(6 / s);
        }
        if (m->scale() > 0.02) m->setScale(0.02);
        if (m->scale() > 0) drawNameAtItsSize(*m, s);
    }
    // Names never cover each other nor what the HUD shows over the map, nor
    // run under a star's picture or ring drawn over them: the selected star's
    // name is placed first, then the others by closeness to it, each star
    // drawn over those placed after it; a name that would lie over what is
    // placed before it is not drawn (two names over each other can be read
    // as neither).
    engine::DisplayObject* space = parent();
    if (!space) return;
    std::vector<std::pair<double, StarMarker*>> shown;
    for (auto& m : markersStars) {
        if (!m || !m->txt || !m->txt->visible()) continue;
        const bool selected = isPicked(*m, xx_selection, yy_selection);
        shown.emplace_back(selected ? -1.0 : std::hypot(m->x() - xx_selection, m->y() - yy_selection), m.get());
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    MapLabelPlaces places(screen::width, screen::height, coveredAreas());
    for (const auto& [d, m] : shown) {
        const engine::Rectangle r = m->txt->getBounds(space);
        if (d < 0) {
            places.take(r);
        } else if (places.takeFirst({r}) < 0) {
            m->txt->setVisible(false);
            continue;
        }
        // The star's picture and its ring, drawn over the names placed after it.
        for (engine::DisplayObject* picture : {static_cast<engine::DisplayObject*>(m->star_img),
                                               static_cast<engine::DisplayObject*>(m->stationIcon)})
            if (picture && picture->visible()) places.take(picture->getBounds(space));
    }
    // A named star is drawn over the other stars, so that no star's picture
    // covers a letter of a name (the selected star's name on top of all).
    int32_t top = -1;
    for (auto& m : markersStars)
        if (m && m->parent() == this) top = std::max(top, getChildIndex(m.get()));
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (top >= 0 && it->second->txt->visible()) setChildIndex(it->second, top);
}

void GalaxyMap::placeMapPointLabels() {
    // A region's description stands to the right of its point, or to its left
    // where the window's edge, what the HUD shows, another region's point or
    // description is in the way; where both sides are, it waits until the map
    // is moved.
    engine::DisplayObject* space = parent();
    if (!space) return;
    const double W = screen::width, H = screen::height;
    // A line runs at most a third of the screen's width.
    const double lineWidth = std::min(MapPoint::kLabelWidth, W * 0.3);
    MapLabelPlaces places(W, H, coveredAreas());
    for (MapPoint* mp : MapPoints)
        if (mp && mp->img && mp->visible()) places.take(mp->img->getBounds(space));
    for (MapPoint* mp : MapPoints) {
        if (!mp || !mp->txt || !mp->visible()) continue;
        std::vector<engine::Rectangle> sides;
        for (bool left : {false, true}) {
            mp->PlaceLabel(left, lineWidth);
            sides.push_back(mp->txt->getBounds(space));
        }
        const int side = places.takeFirst(sides);
        mp->PlaceLabel(side == 1, lineWidth);
        mp->txt->setVisible(side >= 0);
    }
}
