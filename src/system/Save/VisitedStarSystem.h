#pragma once
// Exploration data of one star system: which bodies were discovered and which
// were scanned (bit n for the body with index n).
#include <cstdint>
#include <memory>

#include "engine/io/IExternalizable.h"

class VisitedStarSystem : public engine::IExternalizable {
public:
    uint32_t systemId = 0;   // sector x in bits 20-31, sector y in 8-19, star index in 0-7
    uint32_t discovered = 0;
    uint32_t scanned = 0;

    static uint32_t GetSystemID(uint32_t x, uint32_t y, uint32_t index) {
        return (x << 20) + ((y & 0xFFFu) << 8) + (index & 0xFFu);
    }
    std::shared_ptr<VisitedStarSystem> Copy() const;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
