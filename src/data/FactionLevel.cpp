/*
 * Turns a summed reputation into one of five fixed levels; lookups return pointers to these shared
 * objects, which cannot be copied.
 */
#include "data/FactionLevel.h"

#include "base/lang.h"

// One station at full standing is worth 100; the top level asks for a dozen.
constinit const FactionLevel FactionLevel::Level1{"Level1", 0};
constinit const FactionLevel FactionLevel::Level2{"Level2", 100};
constinit const FactionLevel FactionLevel::Level3{"Level3", 250};
constinit const FactionLevel FactionLevel::Level4{"Level4", 500};
constinit const FactionLevel FactionLevel::Level5{"Level5", 1200};
constinit const std::array<const FactionLevel*, 5> FactionLevel::AllTypes = {&Level1, &Level2, &Level3, &Level4,
                                                                             &Level5};

std::string FactionLevel::Name() const {
    return lang::textOr(std::string("FactionLevel") + _typeName, std::string(_typeName));
}

// Keeps overwriting the match without stopping, so AllTypes must stay in ascending order: 300
// passes 0, 100 and 250 and ends at Level3. Negative or NaN input keeps the starting Level1.
const FactionLevel* FactionLevel::GetLevel(double value) {
    const FactionLevel* level = AllTypes.front();
    for (const FactionLevel* l : AllTypes)
        if (l->reputation <= value) level = l;
    return level;
}

const FactionLevel* FactionLevel::getByName(const std::string& name) {
    for (const FactionLevel* l : AllTypes)
        if (name == l->_typeName) return l;
    return nullptr;
}
