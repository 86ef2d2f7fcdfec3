#pragma once
// One record of the station database: a named station in a named star system,
// its kind, faction, the body it orbits and its market categories.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

class StationType;
class MarketType;
class FactionType;
class RealStar;

class StationDBItem {
public:
    StationDBItem(const std::string& name, const std::string& system, const StationType* type,
                  const std::string& fraction, int32_t planetID);

    // The faction whose type name equals fraction; Independent when none does.
    const FactionType* fractionType() const;

    std::string Name;
    std::string system;
    const StationType* type = nullptr;
    std::string fraction;
    int32_t planetID = 0;
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    const MarketType* GoodsSelling = nullptr;
    const MarketType* GoodsBuyingHigh = nullptr;
    const MarketType* GoodsBuyingNeutral = nullptr;
    // The star record of the system, linked after loading.
    std::shared_ptr<RealStar> systemObject;
};
