/*
 * Stores one ship as type, station, module row and colour, in that order; the row's fixed-length
 * flag travels with it.
 */
#include "system/Save/ShipData.h"

#include "system/Save/Module.h"
#include "system/Save/RecordLists.h"

void ShipData::writeExternal(engine::AmfWriter& out) {
    out.writeUTF(Type);
    out.writeUTF(Station);
    saverecords::writeRecords(out, "Module", Modules, ModulesFixed);
    out.writeUnsignedInt(color);
}

void ShipData::readExternal(engine::AmfReader& in) {
    Type = in.readUTF();
    Station = in.readUTF();
    // A row of slots: an empty slot stays a null in its place.
    Modules = saverecords::readRecords<Module>(in, "ShipData.Modules", true, &ModulesFixed, true);
    color = in.readUnsignedInt();
}

void ShipData::TakeSlots(const std::vector<std::shared_ptr<Module>>& slots) {
    // Copies the row but shares its modules: a change to a module shows in both, a swapped slot
    // does not.
    Modules = slots;
    ModulesFixed = true;
}
