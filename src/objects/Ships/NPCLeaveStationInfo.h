#pragma once
// The payload of NPC_LEAVE_STATION: the ship that has come to rest at a
// station and the station's name.
#include <memory>
#include <string>

class Ship;

struct NPCLeaveStationInfo {
    std::weak_ptr<Ship> ship;
    std::string stationName;
};
