#pragma once
// One rock of an asteroid field in open space. Real rocks can be touched,
// targeted and mined: while the mining beam holds one it throws smoke toward
// the player's ship, yields one mined item per second of full-power mining
// while it still holds items, and announces the end of mining one second
// after the beam has left it. Background rocks are smaller, blurred, slower
// and untouchable.
//
// Its position is relative to the player's ship (the particle layer moves it
// with the camera). The neighbours it talks to (player ship, particle manager,
// current asteroid belt, goods, sound, messages, settings) are reached through
// the table of calls its maker hands it; an empty call means the neighbour is
// not there.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Event;
class Image;
class Texture;
} // namespace engine

class AsteroidSpace : public GameObject {
public:
    struct PlayerShip {
        double x = 0, y = 0;
        bool killMe = false;
    };
    struct World {
        // The player's ship, or false when there is none.
        std::function<bool(PlayerShip&)> playerShip;
        // A smoke puff at a system position, or nullptr (particles switched off).
        std::function<GameObject*(double x, double y)> AddSimpleSmokeToPos;
        // Goods names of the current asteroid belt; nullptr when no belt is current.
        std::function<const std::vector<std::string>*()> currentBeltMaterials;
        // A goods kind picked from a materials list; "" when none is picked.
        std::function<std::string(const std::vector<std::string>&)> GetRandomGoods;
        // A floating cargo box, or nullptr.
        std::function<GameObject*(const std::string& goods, double x, double y, int count, uint32_t tint)>
            AddAsteroidCargo;
        std::function<std::string(const std::string& goods)> goodsDisplayName;
        // Message for the HUD: text, seconds shown, message type.
        std::function<void(const std::string& text, double seconds, const std::string& type)> showMessage;
        std::function<void()> stopMiningSound;
        // First texture of the vector atlas whose name starts with a prefix.
        std::function<std::shared_ptr<engine::Texture>(const std::string&)> vectorSprite;
        // The player's stick-control setting: touches then pass through the rocks.
        std::function<bool()> stickControl;
        double miningOneItemSec = 1;
    };
    // `world`: the table the particle field that makes the rock hands it (none:
    // an empty one); it outlives the rock.
    explicit AsteroidSpace(bool isBGSteroid, const World* world = nullptr);
    const World& world() const { return *world_; }

    void Update(double dt) override;
    void Destroy() override;
    void onTouch(engine::Event& e);

    double rotationSpeed = 2;
    bool isBGSteroid = false;
    double realWidth = 0, realHeight = 0;
    double realRadius = 0;
    double miningPower = 0;
    bool touched = false;
    double miningTime = 0;
    double particleTimer = 0;
    double particleSpawnTime = 0.1;
    double smokeBaseSpeed = 1;
    double smokeAngleDelta = 0.5235987755982988;
    int32_t availableMaterials = 0;
    int32_t deepMaterials = 0;
    double angleTemp = std::numeric_limits<double>::quiet_NaN();
    double speedXTemp = 0, speedYTemp = 0;
    double miningPowerAtZeroTime = 0;

    // The image and drift of the particle layer's rocks.
    std::shared_ptr<engine::Image> _image;
    double _x_speed = 0, _y_speed = 0;
    uint32_t imageColor = 0xFFFFFF;

    static const std::vector<std::string> img_names;
    static const std::vector<std::string> img_names_blur;

private:
    const World* world_;
};
