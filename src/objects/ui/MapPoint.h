#pragma once
// A named point of the galaxy map: a small icon and its description.
#include <cstdint>
#include <memory>

#include "objects/GameObject.h"

namespace engine {
class Image;
}
class MapMarkerItem;
class Text;

class MapPoint : public GameObject {
public:
    MapPoint(const std::shared_ptr<MapMarkerItem>& point, uint32_t color);
    void Destroy() override;

    engine::Image* img = nullptr;
    Text* txt = nullptr;
    std::shared_ptr<MapMarkerItem> point;
};
