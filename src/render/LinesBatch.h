#pragma once
// Lines, filled rectangles, circles, half-rings and polygons drawn into one mesh
// batch, so a whole diagram (map grids, routes, HUD rings) is one draw. Shapes
// cannot be removed one by one: clear() empties the batch and the owner redraws.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/geom/Point.h"

namespace engine {
class MeshBatch;
class Mesh;
class Quad;
}

class LinesBatch : public engine::Sprite {
public:
    LinesBatch();

    void lineStyle(double thickness = 1, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    // A segment from the pen to (x, y), thickness wide with square ends; alphas (at
    // least four) multiply the alpha of the corners: 0 and 1 at the end, 2 and 3 at
    // the start. A segment of no length, or one before any moveTo, draws nothing
    // but still moves the pen.
    void lineTo(double x, double y, const std::vector<double>* alphas = nullptr);
    void square(double x, double y, double width, double height, uint32_t color = 0, double alpha = 1);
    void circle(double x, double y, double radius, uint32_t color = 0, double alpha = 1, int sides = -1);
    void circlePart(double x, double y, double innerRadius, double outerRadius, uint32_t color = 0, double alpha = 1,
                    int quarter = -1, double verticalScale = 0.5);
    // alphas: none (all 1), one value for every vertex, or one per point.
    void polygon(const std::vector<engine::Point>& points, uint32_t color,
                 const std::vector<double>* alphas = nullptr);
    void clear();

    // Holds everything drawn; the only child.
    engine::MeshBatch* batch = nullptr;
    // The quad of the last segment drawn.
    engine::Quad* line() const { return line_.get(); }

private:
    void addShape(const std::vector<engine::Point>& outline, uint32_t color, double alpha,
                  const std::vector<double>* alphas);

    double _thickness = 1;
    uint32_t _color = 0;
    double _alpha = 1;
    double _fromX = std::numeric_limits<double>::quiet_NaN();
    double _fromY = std::numeric_limits<double>::quiet_NaN();
    double _toX = std::numeric_limits<double>::quiet_NaN();
    double _toY = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<engine::Quad> line_;
};
