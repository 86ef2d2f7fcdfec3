#pragma once
// The pooled icon that follows one ship on the star-system map: red for hostile
// ships, white for the police, yellow for everyone else. A marker whose ship is
// gone or no longer drawn puts itself back into the pool.
#include <memory>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Image;
}

class PlanetSystemMapMarker : public GameObject {
public:
    explicit PlanetSystemMapMarker(const std::shared_ptr<GameObject>& target);

    static std::shared_ptr<PlanetSystemMapMarker> Get(const std::shared_ptr<GameObject>& target);
    void UpdateParams(const std::shared_ptr<GameObject>& target);
    void Update(double dt) override;
    // Back into the pool: no target, killMe set, off its parent (not disposed).
    void Destroy() override;

    // The ship followed; a weak handle, so a removed ship reads as gone.
    std::shared_ptr<GameObject> target() const { return _target.lock(); }

    std::weak_ptr<GameObject> _target;
    engine::Image* _imgRed = nullptr;
    engine::Image* _imgWhite = nullptr;
    engine::Image* _imgYellow = nullptr;
    double _scaleX = 1;
    double _scaleY = 1;

    static std::vector<std::shared_ptr<PlanetSystemMapMarker>> cache;
};
