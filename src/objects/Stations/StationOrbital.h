#pragma once
// The station the stations manager makes for each station record of a system:
// its picture is built once from the part image of its kind, one centred copy
// or three copies turned around a pivot, all in the station's mesh batch.
#include "objects/Stations/StationBase.h"

class StationType;

class StationOrbital : public StationBase {
public:
    explicit StationOrbital(const StationType* type);

    const StationType* type = nullptr;
};
