#pragma once
// The galaxy map's sector listing as the databases see it: the database stars
// shown in one sector of the map. The galaxy's star tables are one; whoever
// asks the databases for a pick the map must show hands them in.
#include <memory>
#include <vector>

class RealStar;

class SectorStars {
public:
    using List = std::vector<std::shared_ptr<RealStar>>;
    virtual ~SectorStars() = default;
    // The database stars shown in the sector at (x, y); the list stands until the next call.
    virtual const List& inSector(double x, double y) = 0;
};
