#pragma once
// The galaxy map's sector listing as the databases see it: the database stars
// shown in one sector of the map. The galaxy's star tables point it at
// themselves while they live; unset, there is no map to ask.
#include <functional>
#include <memory>
#include <vector>

class RealStar;

class SectorStars {
public:
    using List = std::vector<std::shared_ptr<RealStar>>;
    static std::function<const List&(double x, double y)> inSector;
};
