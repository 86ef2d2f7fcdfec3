#pragma once
// Data of ROUTE_CHANGED: the planned galaxy route. The points belong to the
// galaxy map; hearers read the record while handling the event and keep nothing.
#include <utility>
#include <vector>

class RoutePoint;

class ROUTE_Data {
public:
    explicit ROUTE_Data(std::vector<RoutePoint*> route_ = {}) : route(std::move(route_)) {}

    std::vector<RoutePoint*> route;
};
