/*
 * Holds the module catalogue and the behaviour its entries share: price, display texts and basic
 * parameters. Kinds hand over finished entries through adoptEntry; lookups then return plain
 * pointers into storage the catalogue owns. Those pointers die with clearEntries, so whatever was
 * built on them has to be dropped first through resetDependents.
 */
#include "system/modules/BaseModule.h"

#include <cmath>

#include "base/lang.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

namespace {

struct Catalogue {
    std::vector<std::unique_ptr<BaseModule>> owned;
    // Same objects and order as owned, without ownership; this is the list handed out by Enum.
    std::vector<const BaseModule*> entries;
    std::function<double()> hullCostBase;
    // Every kind has made its entries (ModuleCatalogue::Init); cleared with them.
    bool made = false;
    // What is built on the entries and goes with them, dropped before they are.
    void (*dependentReset)() = nullptr;
};

Catalogue& catalogue() {
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static Catalogue c;
    return c;
}

std::optional<std::string> lookUp(const std::string& key) {
    // Uses find because indexing a map would insert an empty text for a missing key.
    const auto it = lang::dic.find(key);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}

} // namespace

// Keeps the addresses of the three descriptors, so they must outlive the entry.
BaseModule::BaseModule(const std::string& code, const ModuleSubType& category_,
                       const ModuleType& type_, const ModuleGrade& grade_)
    : type(&type_), grade(&grade_), category(&category_), mClassName(code) {}

double BaseModule::cost() const {
    if (category == &ModuleSubType::Hull) {
        const auto& base = catalogue().hullCostBase;
        const double share = base ? base() : NaN;
        // A share of 0.1 with a base cost of 50000 gives 5000. Without a source, or when it yields
        // NaN, the bare share is returned.
        if (!std::isnan(share)) return _cost * share;
    }
    return _cost;
}

std::optional<std::string> BaseModule::ModuleSubTypeName() const {
    return lookUp(std::string("ModuleSubType") + category->_typeName);
}

std::optional<std::string> BaseModule::ModuleSubTypeNameShort() const {
    return lookUp(std::string("ModuleSubType") + category->_typeName + "S");
}

std::optional<std::string> BaseModule::ModuleTypeName() const {
    return lookUp(std::string("ModuleType") + type->_typeName);
}

std::string BaseModule::ModuleClassName() const {
    auto text = lookUp("ModuleClass" + mClassName);
    return text ? *text : mClassName;
}

ModuleParams BaseModule::GetParams() const {
    ModuleParams params;
    params.add("mass", mass);
    params.add("power", power);
    return params;
}

const std::vector<const BaseModule*>& BaseModule::Enum() { return catalogue().entries; }

void BaseModule::adoptEntry(std::unique_ptr<BaseModule> entry) {
    Catalogue& c = catalogue();
    c.entries.push_back(entry.get());
    c.owned.push_back(std::move(entry));
}

void BaseModule::reserveEntries(size_t count) {
    Catalogue& c = catalogue();
    c.owned.reserve(count);
    c.entries.reserve(count);
}

const BaseModule* BaseModule::Find(const std::string& categoryName, const std::string& code) {
    // Linear search in catalogue order, so the earliest entry wins if a category repeats a code.
    for (const BaseModule* entry : catalogue().entries)
        if (entry->mClassName == code && categoryName == entry->category->_typeName) return entry;
    return nullptr;
}

void BaseModule::clearEntries() {
    Catalogue& c = catalogue();
    // The plain pointers go before their owners, so the list never holds dangling entries. The
    // hull price source and the dependent reset stay registered.
    c.entries.clear();
    c.owned.clear();
    c.made = false;
}

bool BaseModule::entriesMade() { return catalogue().made; }

void BaseModule::markEntriesMade() { catalogue().made = true; }

void BaseModule::setDependentReset(void (*clear)()) { catalogue().dependentReset = clear; }

void BaseModule::resetDependents() {
    // The callback is kept after running, so it also serves the next rebuild.
    if (auto clear = catalogue().dependentReset) clear();
}

void BaseModule::setHullCostBase(std::function<double()> source) { catalogue().hullCostBase = std::move(source); }

bool BaseModule::hasHullCostBase() { return static_cast<bool>(catalogue().hullCostBase); }
