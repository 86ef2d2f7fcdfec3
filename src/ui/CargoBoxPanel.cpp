/*
 * Offers the cargo boxes near the player's ship as a row of buttons, nearest first. Update
 * rebuilds the list of boxes and shows as many buttons as it found; a tap, or the automatic mode
 * at the end of Update, goes through collect, which asks the ship to fetch the box. Button and box
 * are paired only by index, so both lists must keep the same order.
 */
#include "ui/CargoBoxPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "objects/CargoBox.h"
#include "objects/Ships/Ship.h"
#include "objects/ui/MapTextures.h"
#include "base/GameAtlases.h"
#include "universe/Managers/ShipsManager.h"

bool CargoBoxPanel::AutoDronesMode = false;

CargoBoxPanel::CargoBoxPanel() {
    for (int32_t i = 0; i < kMaxBoxes; ++i) {
        auto slot = std::make_shared<engine::Sprite>();
        auto bg = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "smallBTN", true, "VECTOR_SPRITES");
        // Scales the face to 32 wide; a zero width would divide by zero.
        if (bg->width() > 0) bg->setScale(32 / bg->width());
        bg->setAlpha(0.7);
        bg->setTouchable(true);   // the button's face takes the finger; the icon on it does not
        slot->addChild(std::move(bg));
        auto icon = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "CargoBox", true, "VECTOR_SPRITES");
        if (icon->width() > 0) icon->setScale(18 / icon->width());
        slot->addChild(std::move(icon));
        // A 36 step leaves 4 between 32-wide faces: slot 2 starts at 72.
        slot->setX(i * 36.0);
        slot->setVisible(false);
        const size_t index = static_cast<size_t>(i);
        slot->addEventListener(engine::EventType::TOUCH, this, [this, index](engine::Event& e) {
            auto* te = dynamic_cast<engine::TouchEvent*>(&e);
            if (te && index < buttons_.size() && te->getTouch(buttons_[index], engine::TouchPhase::Ended))
                collect(index, false);
        });
        buttons_.push_back(addChild(std::move(slot)));
    }
}

CargoBoxPanel::~CargoBoxPanel() = default;

void CargoBoxPanel::Update() {
    boxes_.clear();
    Ship* ship = ShipsManager::player_ship.get();
    if (ship && !ship->killMe) {
        struct Near {
            double d;
            std::shared_ptr<CargoBox> box;
        };
        std::vector<Near> near;
        for (const auto& b : CargoBox::Boxes) {
            if (!b || b->killMe) continue;
            const double d = std::hypot(b->x() - ship->x(), b->y() - ship->y());
            if (d <= kRange) near.push_back({d, b});
        }
        // Boxes at equal distance keep their order in CargoBox::Boxes.
        std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.d < b.d; });
        for (size_t i = 0; i < near.size() && i < static_cast<size_t>(kMaxBoxes); ++i) boxes_.push_back(near[i].box);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(i < boxes_.size());
    // Runs on each Update, so the same box comes to collect repeatedly while it stays listed.
    if (AutoDronesMode && ship && ship->info && !ship->killMe)
        for (size_t i = 0; i < boxes_.size(); ++i) collect(i, true);
}

void CargoBoxPanel::collect(size_t i, bool automatic) {
    Ship* ship = ShipsManager::player_ship.get();
    if (i >= boxes_.size() || !ship || !ship->info || ship->killMe) return;
    // The list holds boxes weakly, so one may be gone since the last Update; a box with
    // _DroneSended set gets no second request.
    auto box = boxes_[i].lock();
    if (!box || box->killMe || box->_DroneSended) return;
    ship->SendToCollectCargo(box.get(), automatic);
}

void CargoBoxPanel::Destroy() {
    // The buttons are raw pointers, so they are used before the children are removed.
    for (engine::Sprite* b : buttons_) b->removeListenersOf(this);
    buttons_.clear();
    boxes_.clear();
    removeChildren(0, -1, true);
}
