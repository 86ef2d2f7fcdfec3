/*
 * Draws a radar centred on the player's ship. Update collects the world's bodies, stations, gate
 * and ships as marks in world units and passes them to Draw, which clears the three line layers,
 * has Place turn every mark into panel pixels and draws it by kind. What was drawn is also kept in
 * placed_, rebuilt on each Draw. The layers are raw pointers to children of this sprite, so
 * Destroy nulls them when it disposes the children.
 */
#include "ui/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "render/LinesBatch.h"
#include "system/chances/PlanetConfig.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"

namespace {

constexpr double kMiniRim = 4;   // pinned marks stay this far inside the edge

uint32_t miniMapColor(MiniMap::Kind k) {
    switch (k) {
    case MiniMap::Kind::Star: return 0xFFE27A;
    case MiniMap::Kind::Planet: return 0x8FB8D8;
    case MiniMap::Kind::Belt: return 0x7A6A58;
    case MiniMap::Kind::Station: return 0x3DCEFF;
    case MiniMap::Kind::Gate: return 0xB48CFF;
    case MiniMap::Kind::Ally: return 0x5BE36B;
    case MiniMap::Kind::Enemy: return 0xFF5050;
    case MiniMap::Kind::Neutral: return 0xD0D0D0;
    case MiniMap::Kind::Target: return 0xFFFFFF;
    }
    return 0xFFFFFF;
}

// Behaviours are told apart by address, not by content. A null or unlisted one counts as Neutral.
MiniMap::Kind miniMapShipKind(const Ship& s) {
    const NPCType* b = s.behaivor;
    if (b == &NPCType::Enemy || b == &NPCType::Pirate || b == &NPCType::Zentarks || b == &NPCType::Angler)
        return MiniMap::Kind::Enemy;
    if (b == &NPCType::Ally || b == &NPCType::AllyAFK || b == &NPCType::Fighter || b == &NPCType::Mercenary ||
        b == &NPCType::LawForces)
        return MiniMap::Kind::Ally;
    return MiniMap::Kind::Neutral;
}

} // namespace

// The floor of 8 is twice kMiniRim, so the limits in Place cannot go below zero.
MiniMap::MiniMap(double width, double height) : width_(std::max(8.0, width)), height_(std::max(8.0, height)) {
    setTouchable(false);
    background_ = addChild(std::make_shared<engine::Quad>(width_, height_, 0x07111C));
    background_->setAlpha(0.6);
    auto frame = std::make_shared<LinesBatch>();
    frame->lineStyle(1, 0x30B4FF, 0.6);
    frame->moveTo(0, 0);
    frame->lineTo(width_, 0);
    frame->lineTo(width_, height_);
    frame->lineTo(0, height_);
    frame->lineTo(0, 0);
    frame->lineStyle(1, 0x30B4FF, 0.2);
    frame->moveTo(width_ / 2, 0);
    frame->lineTo(width_ / 2, height_);
    frame->moveTo(0, height_ / 2);
    frame->lineTo(width_, height_ / 2);
    addChild(frame);
    // Later children are drawn over earlier ones: ships over stations, stations over bodies, and
    // the player's mark on top.
    bodies_ = addChild(std::make_shared<LinesBatch>());
    stations_ = addChild(std::make_shared<LinesBatch>());
    ships_ = addChild(std::make_shared<LinesBatch>());
    shipMark_ = addChild(std::make_shared<engine::Quad>(3, 3, 0xFFFFFF));
    shipMark_->setPosition(width_ / 2 - 1.5, height_ / 2 - 1.5);
}

MiniMap::~MiniMap() = default;

// The scale comes from the shorter side, so the longer axis shows more than range. On a 200 by 100
// panel with range 2500 the scale is 0.02. A point 5000 right and 1000 down gives dx 100, dy 20;
// the limit across is 96, so over is about 1.04 and the mark is pinned at dx 96, dy 19.2, which is
// panel position (196, 69.2).
bool MiniMap::Place(double wx, double wy, double centreX, double centreY, double& px, double& py) const {
    const double half = std::min(width_, height_) / 2;
    const double scale = range > 0 ? half / range : 0;
    double dx = (wx - centreX) * scale;
    double dy = (wy - centreY) * scale;
    // NaN or infinite input lands in the centre, unpinned.
    if (!std::isfinite(dx) || !std::isfinite(dy)) dx = dy = 0;
    const double limX = width_ / 2 - kMiniRim;
    const double limY = height_ / 2 - kMiniRim;
    bool pinned = false;
    const double over = std::max(std::fabs(dx) / limX, std::fabs(dy) / limY);
    if (over > 1) {
        // Dividing both by the same factor keeps the mark's direction from the centre.
        dx /= over;
        dy /= over;
        pinned = true;
    }
    px = width_ / 2 + dx;
    py = height_ / 2 + dy;
    return pinned;
}

void MiniMap::Draw(const std::vector<Mark>& marks, double centreX, double centreY) {
    if (!bodies_) return;   // destroyed
    bodies_->clear();
    stations_->clear();
    ships_->clear();
    placed_.clear();
    for (const Mark& m : marks) {
        double px = 0, py = 0;
        const bool pinned = Place(m.x, m.y, centreX, centreY, px, py);
        const uint32_t color = miniMapColor(m.kind);
        switch (m.kind) {
        case Kind::Star:
        case Kind::Planet:
        case Kind::Belt: {
            // Only planets and belts use the mark's size; a star has a fixed radius.
            const double r = m.kind == Kind::Star ? 3.5 : std::clamp(m.size, 1.5, 3.0);
            bodies_->circle(px, py, r, color, pinned ? 0.45 : 1);
            break;
        }
        case Kind::Station:
        case Kind::Gate:
            stations_->square(px - 2, py - 2, 4, 4, color, pinned ? 0.45 : 1);
            break;
        default:
            // The continue also skips placed_, so a ship left out here is not reported there. This
            // holds for the target too.
            if (pinned) continue;   // ships out of range are not shown
            ships_->square(px - 1.5, py - 1.5, 3, 3, color, 1);
            if (m.kind == Kind::Target) {
                ships_->lineStyle(1, color, 0.8);
                ships_->moveTo(px - 4, py - 4);
                ships_->lineTo(px + 4, py - 4);
                ships_->lineTo(px + 4, py + 4);
                ships_->lineTo(px - 4, py + 4);
                ships_->lineTo(px - 4, py - 4);
            }
            break;
        }
        placed_.push_back({m.kind, px, py, pinned});
    }
}

void MiniMap::Update() {
    Ship* player = ShipsManager::player_ship.get();
    if (!player) {
        // An empty draw wipes the old marks when there is no player ship.
        Draw({}, 0, 0);
        return;
    }
    const double cx = player->x();
    const double cy = player->y();
    std::vector<Mark> marks;
    Universe* u = Universe::getInstance();
    if (u && u->planetManager) {
        for (const auto& p : u->planetManager->systemObjects) {
            if (!p || !p->type) continue;
            Kind k = Kind::Planet;
            if (p->type == PlanetType::Asteroids) k = Kind::Belt;
            else if (p->type->_id >= PlanetType::StarM_RedDwarf->_id) k = Kind::Star;  // the stars close the table
            if (k == Kind::Belt) continue;   // a belt is a ring, not a point
            marks.push_back({k, p->x_real, p->y_real, 2});
        }
    }
    if (u && u->stationsManager) {
        for (const auto& s : u->stationsManager->stations)
            if (s && !s->killMe) marks.push_back({Kind::Station, s->x(), s->y(), 1});
        if (const auto& g = u->stationsManager->gate; g && !g->killMe)
            marks.push_back({Kind::Gate, g->x(), g->y(), 1});
    }
    // Compared only with NPC ships below, so a targeted station keeps its usual mark.
    const GameObject* target = player->target();
    if (ShipsManager::_instance) {
        for (const auto& s : ShipsManager::_instance->npcShips()) {
            if (!s || s->killMe) continue;
            // Target replaces the ship's own kind, so its ally or enemy colour is not shown.
            marks.push_back({s.get() == target ? Kind::Target : miniMapShipKind(*s), s->x(), s->y(), 1});
        }
    }
    Draw(marks, cx, cy);
}

void MiniMap::Destroy() {
    placed_.clear();
    removeChildren(0, -1, true);
    // Draw tests bodies_ for null, so a Draw or Update after Destroy draws nothing.
    bodies_ = stations_ = ships_ = nullptr;
    background_ = shipMark_ = nullptr;
}
