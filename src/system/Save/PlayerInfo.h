#pragma once
// Where the player is on the galaxy map, and whether saving is allowed.
#include "engine/io/IExternalizable.h"

class PlayerInfo : public engine::IExternalizable {
public:
    bool canSave = true;   // not stored
    double secXf = 1025;
    double secYf = 1591;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
