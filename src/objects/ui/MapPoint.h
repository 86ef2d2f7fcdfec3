#pragma once
// A named point of the galaxy map: a small icon and its description, wrapped
// to a few lines beside it.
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
    // The description to the right of the icon (the usual side) or to its
    // left, its lines wrapped at `lineWidth` points (at the label's own size).
    void PlaceLabel(bool leftOfIcon, double lineWidth = kLabelWidth);
    bool labelOnLeft() const { return labelLeft_; }

    // The widest a description's line runs (points at the label's own size).
    static constexpr double kLabelWidth = 300;

    engine::Image* img = nullptr;
    Text* txt = nullptr;
    std::shared_ptr<MapMarkerItem> point;

private:
    bool labelLeft_ = false;
    double lineWidth_ = 0;
};
