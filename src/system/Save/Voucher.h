#pragma once
// A bounty for a destroyed wanted pilot, paid by the stations of SystemName.
#include <cstdint>
#include <string>

#include "engine/io/IExternalizable.h"

class Voucher : public engine::IExternalizable {
public:
    std::string PirateName;
    int32_t Bounty = 0;
    std::string SystemName;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
