#pragma once
// A container of trade goods or of a crafting material floating in space after
// a drop, a ship's destruction or a mined asteroid. It drifts, slows while
// fast, may spin, and goes after 250 s unless collected. Every box handed out
// and not yet returned is listed in Boxes, where ships and cargo drones look
// for boxes to pick up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/ParticleBase.h"

class CargoBox : public ParticleBase {
public:
    CargoBox(const std::string& textureName, GameObject* parent, double x, double y, const std::string& name,
             int32_t count, bool isMaterial);

    static std::shared_ptr<CargoBox> Get(const std::string& textureName, GameObject* parent, double x, double y,
                                         const std::string& name, int32_t count, uint32_t color, bool isMaterial);
    void UpdateParams(GameObject* parent, double x, double y, const std::string& name, int32_t count,
                      bool isMaterial);
    void Update(double dt) override;
    void Destroy() override;

    std::string _cargoType;
    int32_t _cargoCount = 0;
    bool _isMaterial = false;
    bool _DroneSended = false;
    std::weak_ptr<GameObject> _parent;
    std::string textureName;
    double rotaionSpeed = 0;
    double aliveTimeMax = 250;
    double aliveTime = 0;

    static ParticleCache<CargoBox> cache;
    // Every box handed out by Get and not yet destroyed, in hand-out order.
    static std::vector<std::shared_ptr<CargoBox>> Boxes;
};
