#pragma once
// A station shown in flight: its whole picture lives in one mesh batch, it
// knows its index among the system's stations and the body it belongs to, and
// a single touch ending on it sends STATION_SELECTED with its index.
#include <cstdint>

#include "objects/GameObject.h"

namespace engine {
class Event;
class MeshBatch;
}

class StationBase : public GameObject {
public:
    StationBase();
    ~StationBase() override;

    // Unregisters the touch handler, clears and disposes the picture, then the base teardown.
    void Destroy() override;

    engine::MeshBatch* meshBatch = nullptr;
    int32_t stationID = -1;
    int32_t planetID = -1;

protected:
    void onTouch(engine::Event& event);
};
