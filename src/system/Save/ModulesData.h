#pragma once
// The modules the player keeps in station storage; entry i of Station names
// the station where entry i of Modules lies ("none" where none is recorded).
// Stored under the alias "ModulesStorage".
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"

class Module;

class ModulesData : public engine::IExternalizable {
public:
    std::vector<std::shared_ptr<Module>> Modules;
    std::vector<std::string> Station;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    // Makes the two lists parallel: a station list longer than the module list
    // is emptied, then "none" pads it to the module list's length.
    void RepairLists();
    void Print() const {}
};
