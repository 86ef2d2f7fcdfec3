/*
 * Follows a game object with one of three icons and recycles the markers through a static pool.
 * Get takes a marker from the pool or builds one, Update moves it, and Destroy returns it to the
 * pool with its pictures intact. The target is held weakly, so a marker does not keep its object
 * alive. Get does not attach the marker to a parent; that is left to the caller.
 */
#include "objects/ui/PlanetSystemMapMarker.h"

#include "engine/display/Image.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/ui/MapTextures.h"
#include "base/screen.h"
#include "base/GameAtlases.h"

std::vector<std::shared_ptr<PlanetSystemMapMarker>> PlanetSystemMapMarker::cache;

PlanetSystemMapMarker::PlanetSystemMapMarker(const std::shared_ptr<GameObject>& target) : GameObject(0, 0) {
    _scaleX = _scaleY = 1;
    auto red = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "iconPirateShip", false, "VECTOR_SYSTEM_MAP");
    auto white = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "iconPoliceShip", false, "VECTOR_SYSTEM_MAP");
    auto yellow = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "iconNPCShip", false, "VECTOR_SYSTEM_MAP");
    // All three pictures share the red one's centre as pivot. It is read before the scaling below,
    // because a pivot is counted in the picture's own unscaled points.
    double px = red->width() / 2, py = red->height() / 2;
    for (auto* img : {red.get(), white.get(), yellow.get()}) {
        img->setPivotX(px);
        img->setPivotY(py);
        img->setScale(0.2);
    }
    _imgRed = addChild(std::move(red));
    _imgYellow = addChild(std::move(yellow));
    _imgWhite = addChild(std::move(white));
    setTouchable(false);
    UpdateParams(target);
}

void PlanetSystemMapMarker::UpdateParams(const std::shared_ptr<GameObject>& target) {
    _target = target;
    _imgRed->setVisible(false);
    _imgWhite->setVisible(false);
    _imgYellow->setVisible(false);
    // A target that is not a Ship, null included, leaves all three pictures hidden.
    auto* ship = dynamic_cast<Ship*>(target.get());
    if (!ship) return;
    const NPCType* b = ship->behaivor;
    if (b == &NPCType::Pirate || b == &NPCType::Enemy || b == &NPCType::Angler || b == &NPCType::Automaton) {
        _imgRed->setVisible(true);
    } else if (b == &NPCType::LawForces) {
        _imgWhite->setVisible(true);
    } else {
        _imgYellow->setVisible(true);
    }
}

void PlanetSystemMapMarker::Update(double dt) {
    (void)dt;
    auto t = _target.lock();
    if (!t || !t->rendered) {
        Destroy();
        return;
    }
    double ss = screen::systemScale != 0 ? screen::systemScale : 1;
    // The target's position is shrunk and centred on the screen: x 5000 at a system scale of 100
    // on a screen 800 wide gives 50 + 400 = 450, with _scaleX at 1.
    setX(t->x() / ss * _scaleX + screen::width / 2.0);
    setY(t->y() / ss * _scaleY + screen::height / 2.0);
}

void PlanetSystemMapMarker::Destroy() {
    _target.reset();
    if (killMe) return;   // already pooled
    // killMe marks a marker as pooled; without the check above, a second call would push it twice
    // and Get could hand the same marker to two targets.
    killMe = true;
    auto self = std::static_pointer_cast<PlanetSystemMapMarker>(shared_from_this());
    cache.push_back(self);
    if (parent()) removeFromParent(false);
}

std::shared_ptr<PlanetSystemMapMarker> PlanetSystemMapMarker::Get(const std::shared_ptr<GameObject>& target) {
    if (!cache.empty()) {
        auto m = cache.back();
        cache.pop_back();
        m->setVisible(true);
        m->UpdateParams(target);
        m->killMe = false;
        return m;
    }
    return std::make_shared<PlanetSystemMapMarker>(target);
}
