/*
 * Writes and reads the stored modules and then their station names in one fixed order; RepairLists
 * evens out the two lengths, which readExternal leaves as the record gave them.
 */
#include "system/Save/ModulesData.h"

#include "system/Save/Module.h"
#include "system/Save/RecordLists.h"

void ModulesData::writeExternal(engine::AmfWriter& out) {
    saverecords::writeRecords(out, "Module", Modules);
    saverecords::writeStrings(out, Station);
}

void ModulesData::readExternal(engine::AmfReader& in) {
    Modules = saverecords::readRecords<Module>(in, "ModulesStorage.Modules", true);
    Station = saverecords::readStrings(in, "ModulesStorage.Station", true);
}

void ModulesData::RepairLists() {
    if (Station.size() > Modules.size()) Station.clear();
    while (Station.size() < Modules.size()) Station.emplace_back("none");
}
