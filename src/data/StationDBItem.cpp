/*
 * Builds a station record and turns its faction text into a faction object by a fresh search on
 * each call.
 */
#include "data/StationDBItem.h"

#include "data/FactionType.h"

StationDBItem::StationDBItem(const std::string& name, const std::string& system_, const StationType* type_,
                             const std::string& fraction_, int32_t planetID_)
    : Name(name), system(system_), type(type_), fraction(fraction_), planetID(planetID_) {}

const FactionType* StationDBItem::fractionType() const {
    for (const FactionType* f : FactionType::Enum) {
        // Null list entries are skipped before their name is read.
        if (f && fraction == f->_typeName) return f;
    }
    return &FactionType::Independent;
}
