#pragma once
// The save record of one ship: its type name, the station where it is parked
// ("" for the ship in use), its fitted modules and its hull colour. Used for
// the current ship, the parked ships and the own station's guards.
//
// `Modules` is a row of slots, one entry a slot, null for an empty one; it may
// be the live ship's own list (shared records). `ModulesFixed` is the
// fixed-length flag that list carries in the stream: set for a live ship's row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"

class Module;
class Ship;

class ShipData : public engine::IExternalizable {
public:
    std::string Type;
    std::string Station;
    std::vector<std::shared_ptr<Module>> Modules;
    bool ModulesFixed = false;
    uint32_t color = 0xFFFFFFFF;
    Ship* shipLink = nullptr;   // not stored; the live ship, when there is one

    // Takes a live ship's slot row (empty slots included) as a fixed-length list.
    void TakeSlots(const std::vector<std::shared_ptr<Module>>& slots);

    void writeExternal(engine::AmfWriter& out) override;
    // A module list of another kind, or a module of an unknown type, fails the read.
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
