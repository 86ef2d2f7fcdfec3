#pragma once
// Expedition texts, the jump gates (a packed text and its parsed list), the
// seed of experimental module stats and reserved values.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"
#include "system/Save/GatesInfo.h"

class ExtraData2 : public engine::IExternalizable {
public:
    static const std::string defaultGatesData;

    ExtraData2();

    std::vector<GatesInfo> GatesData;   // not stored; parsed from gatesData
    std::string expeditionsData = "-";
    std::string gatesData;
    std::string expeditionSave = "-";
    std::string reserved3 = "-";
    std::string reserved4 = "-";
    std::string reserved5 = "-";
    int32_t experementalModuleRndSeed = 0;
    int32_t num1_uint = 0;
    double num2 = 0, num3 = 0, num4 = 0, num5 = 0, num6 = 0;

    void LoadGatesData();
    void SaveGatesData();
    // The jump gate with an end in the named system: the first record whose
    // first end (station1) or second end lies there, and in `atFirstEnd`
    // whether that is its first end; with `firstEndOnly` only a first end
    // counts. Null when no gate has such an end.
    GatesInfo* GateAt(const std::string& system, bool* atFirstEnd = nullptr, bool firstEndOnly = false);
    const GatesInfo* GateAt(const std::string& system, bool* atFirstEnd = nullptr, bool firstEndOnly = false) const;

    void writeExternal(engine::AmfWriter& out) override;
    // A stored seed of 0 is replaced by one seeded draw of Rndm.
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
