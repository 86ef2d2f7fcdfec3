/*
 * Builds the five slot classes at compile time and looks up their display text in the language
 * dictionary.
 */
#include "system/modules/ModuleType.h"

#include "base/lang.h"

constinit const ModuleType ModuleType::Weapon{"Weapon"};
constinit const ModuleType ModuleType::External{"External"};
// The type name is shorter than the member name, so the text key is "ModuleTypeNameMain".
constinit const ModuleType ModuleType::MainModule{"Main"};
constinit const ModuleType ModuleType::Optional{"Optional"};
constinit const ModuleType ModuleType::Military{"Military"};

constinit const std::array<const ModuleType*, 5> ModuleType::AllTypes = {
    &Weapon, &External, &MainModule, &Optional, &Military};

std::optional<std::string> ModuleType::Name() const {
    const auto it = lang::dic.find(std::string("ModuleTypeName") + _typeName);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}
