#pragma once
// The fine the player owes in one star system.
#include <string>

#include "engine/io/IExternalizable.h"

class SystemProgressData : public engine::IExternalizable {
public:
    std::string Name;
    double Fine = 0;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
