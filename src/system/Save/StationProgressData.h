#pragma once
// The player's reputation at one station (0 to 100).
#include <string>

#include "engine/io/IExternalizable.h"

class StationProgressData : public engine::IExternalizable {
public:
    std::string Name;
    double Reputation = 0;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
