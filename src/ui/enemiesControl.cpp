/*
 * Keeps six reusable text fields over a plate and refills them from the ships around a given ship.
 * UpdateInfo either rebuilds at once or, while a finger is down, stores the request for onTouch to
 * run at the release. rebuild picks and orders the ships, writes the lines, sets destX and fits
 * the plate; Update then moves the control towards destX frame by frame. The vectors lines and
 * shown_ grow together, so index i means the same ship in both and in fields_.
 */
#include "ui/enemiesControl.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "data/ArrowTarget.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "base/globalSettings.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "system/Events.h"
#include "universe/Managers/ShipsManager.h"

namespace {
constexpr double kPlatePad = 3;   // the dark plate reaches this far around the lines

// Types are compared by address, so only these shared instances match; null and every other type
// fall through to the last colour.
uint32_t enemiesListColor(const NPCType* b) {
    if (b == &NPCType::Enemy || b == &NPCType::Pirate) return 0xFF9393;
    if (b == &NPCType::Ally) return 0x9FC94C;
    if (b == &NPCType::LawForces) return 0xFFFFFF;
    return 0x8FD3E6;
}
} // namespace

enemiesControl::enemiesControl(int32_t width) : setWidth(width) {
    // Starts fully off screen: a width of 80 gives -82, which puts the right edge at -2. Position
    // and target are equal, so nothing slides until a ship is listed.
    destX = -2 - width;
    setX(destX);
    // The plate behind the lines takes the touches; the lines themselves do not.
    auto plate = std::make_shared<engine::Quad>(1, 1, 0x000000);
    plate->setAlpha(0.55);
    plate->setVisible(false);
    plate_ = addChild(std::move(plate));
    // The fields are made once and stay; an unused line is an empty text. Line i sits at i * 14,
    // the spacing onTouch divides by to find the line again.
    for (int32_t i = 0; i < kMaxLines; ++i) {
        engine::TextFormat f;
        f.font = Platform::Console2_name;
        f.size = Platform::ConsoleFontSizePlus + 6;
        f.color = 0xFFFFFF;
        f.horizontalAlign = engine::Align::Left;
        auto t = std::make_shared<engine::TextField>(width, kLineHeight, "", f);
        t->setWordWrap(false);
        // A long name widens its line (the plate behind follows the text).
        t->setAutoSize(engine::TextFieldAutoSize::Horizontal);
        t->setY(i * kLineHeight);
        t->setTouchable(false);
        fields_.push_back(addChild(std::move(t)));
    }
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
}

// Requests made during a press collapse into one, with the latest ship winning. That ship is held
// weakly, so a waiting refresh does not keep it alive.
void enemiesControl::UpdateInfo(const std::shared_ptr<Ship>& ship) {
    if (held()) {
        refreshWaiting_ = true;
        refreshFor_ = ship;
        return;
    }
    rebuild(ship);
}

std::shared_ptr<Ship> enemiesControl::shipOnLine(size_t i) const {
    if (i >= shown_.size()) return nullptr;
    auto s = shown_[i].lock();
    return s && !s->killMe ? s : nullptr;
}

void enemiesControl::rebuild(const std::shared_ptr<Ship>& ship) {
    // The old order is taken out first, since rank needs it below. The clear that follows gives
    // the moved-from vector a known empty state.
    const std::vector<std::weak_ptr<Ship>> before = std::move(shown_);
    lines.clear();
    shown_.clear();
    struct Near {
        double dist;
        std::shared_ptr<Ship> s;
    };
    std::vector<Near> near;
    if (ship && !ship->killMe && ShipsManager::_instance) {
        for (const auto& npc : ShipsManager::_instance->npcShips()) {
            if (!npc || npc->killMe || npc.get() == ship.get()) continue;
            const double d = std::hypot(npc->x() - ship->x(), npc->y() - ship->y());
            if (d <= kRange) near.push_back({d, npc});
        }
    }
    // Distance alone decides who is listed: sort by it, then cut to six. A ship listed before has
    // no claim to stay if six others are nearer.
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.dist < b.dist; });
    if (near.size() > static_cast<size_t>(kMaxLines)) near.resize(kMaxLines);
    // The ships listed before keep their order; the newly listed follow them, nearest first.
    auto rank = [&before](const Ship* s) {
        // Returns the old line number, or one past the end for a newcomer. A ship that has since
        // been freed locks to null and matches no one.
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i].lock().get() == s) return i;
        return before.size();
    };
    // The stable sort leaves newcomers, which share one rank, in their distance order. With A, B
    // listed before and C, A, D, B by distance, the ranks are 2, 0, 2, 1 and the result is A, B,
    // C, D.
    std::stable_sort(near.begin(), near.end(), [&rank](const Near& a, const Near& b) {
        return rank(a.s.get()) < rank(b.s.get());
    });
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i < near.size()) {
            // Distance is measured in display units and divided by the system scale, then rounded
            // down: 250 units at a scale of 100 read as 2ls. A scale of zero or less reads as 0ls
            // instead of dividing.
            const double ls = screen::systemScale > 0 ? near[i].dist / screen::systemScale : 0;
            std::string line = near[i].s->Name + " " + std::to_string(engine::toInt32(std::floor(ls))) + "ls";
            lines.push_back(line);
            shown_.push_back(near[i].s);
            fields_[i]->setText(line);
            // The format is copied, recoloured and set back, so font and size stay as built.
            engine::TextFormat f = fields_[i]->format();
            f.color = enemiesListColor(near[i].s->behaivor);
            fields_[i]->setFormat(f);
        } else {
            fields_[i]->setText("");
        }
    }
    destX = lines.empty() ? -2 - setWidth : 2 + Platform::_SHIFT_LEFT;
    placePlate();
}

void enemiesControl::placePlate() {
    double right = 0, bottom = 0;
    // Takes the farthest right and bottom edges of the visible texts. The measured text bounds are
    // used because a long name can reach past the set width.
    for (engine::TextField* f : fields_) {
        if (f->text().empty()) continue;
        const engine::Rectangle b = f->textBounds();
        if (b.width <= 0) continue;
        right = std::max(right, f->x() + b.right());
        bottom = std::max(bottom, f->y() + b.bottom());
    }
    plate_->setVisible(right > 0);
    // The size adds the pad twice because the origin is shifted by one pad: a right edge of 100
    // gives a width of 106, from -3 to 103.
    if (right > 0) plate_->setBounds(-kPlatePad, -kPlatePad, right + 2 * kPlatePad, bottom + 2 * kPlatePad);
}

void enemiesControl::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te) return;
    for (const engine::Touch& t : te->touches()) {
        if (!t.isTouching(this)) continue;
        // Only the first finger counts; further ones are ignored until it lifts.
        if (t.phase == engine::TouchPhase::Began && pressId_ < 0) {
            // The line under the finger as the list shows it now.
            const engine::Point local = globalToLocal(engine::Point(t.globalX, t.globalY));
            const double row = std::floor(local.y / kLineHeight);
            pressId_ = t.id;
            pressY_ = t.globalY;
            pressed_.reset();
            if (row >= 0 && row < static_cast<double>(shown_.size())) {
                const auto i = static_cast<size_t>(row);
                pressed_ = shown_[i];
                fields_[i]->setAlpha(0.5);
            }
        } else if (t.phase == engine::TouchPhase::Ended && t.id == pressId_) {
            // The press ends before the event goes out and before the waiting refresh, so held()
            // is already false for both.
            pressId_ = -1;
            for (engine::TextField* f : fields_) f->setAlpha(1);
            auto ship = pressed_.lock();
            pressed_.reset();
            // A slide along the list is no tap, as on the game's other lists.
            if (ship && !ship->killMe && std::fabs(t.globalY - pressY_) <= globalSettings::ScrollMinShift) {
                auto arrow = std::make_shared<ArrowTarget>();
                arrow->arrowObject = ship;
                arrow->arrowX = ship->x();
                arrow->arrowY = ship->y();
                arrow->arrowText = ship->Name;
                engine::Bus::get().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
            }
            if (refreshWaiting_) {
                refreshWaiting_ = false;
                // If the ship of the waiting request is gone, the lock gives null and the list
                // empties.
                rebuild(refreshFor_.lock());
            }
        }
    }
}

void enemiesControl::Update(double dt, bool mapShown) {
    if (!mapShown) setVisible(true);
    if (x() != destX) {
        // Covers a share of the remaining way: from -82 towards 2, a dt of 0.05 moves 40 percent
        // of 84, to -48.4. The cap at 1 stops a long frame from overshooting, and the snap below
        // half a unit ends an approach that would otherwise keep shrinking.
        double nx = x() + (destX - x()) * std::min(1.0, dt * 8);
        if (std::fabs(nx - destX) < 0.5) nx = destX;
        setX(nx);
    }
}

// The raw pointers are dropped once the children are removed. UpdateInfo must not be called after
// this, because placePlate uses plate_ without a check.
void enemiesControl::Destroy() {
    removeEventListener(engine::EventType::TOUCH, this);
    shown_.clear();
    pressed_.reset();
    pressId_ = -1;
    removeChildren(0, -1, true);
    fields_.clear();
    plate_ = nullptr;
    if (parent()) removeFromParent(true);
}
