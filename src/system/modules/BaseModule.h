#pragma once
// One entry of the module catalogue: a module kind in one size class and
// grade (or, for hulls, one armour variant). Entries are made once, when the
// catalogue is built at start-up, and never change; fitted modules, ship types
// and shop lists point to them. The catalogue `Enum()` lists every entry of
// the 43 kinds in a fixed order that decides shop lists and the choice among
// equal candidates; (category type name, code) identifies an entry in saves.
//
// Each kind's entries are reached through its static constants
// (`PowerPlant::SecondE`), which are set when the catalogue is built. Kinds
// cannot be constructed anywhere else: the set of entries is closed.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/modules/ModuleParams.h"

class ModuleType;
class ModuleSubType;
class ModuleGrade;

class BaseModule {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // 50 degrees in radians, the default firing arc.
    static constexpr double DefaultFireAngle = 0.8726646259971648;
    // World units per star-system unit (the screen metrics' system scale); the
    // scanner entries keep their ranges in world units.
    static constexpr double SystemScale = 20;

    virtual ~BaseModule() = default;
    BaseModule(const BaseModule&) = delete;
    BaseModule& operator=(const BaseModule&) = delete;

    const ModuleType* type;
    const ModuleGrade* grade;
    bool switchable = true;
    const ModuleSubType* category;
    int32_t mClass = 1;
    std::string mClassName;
    double power = 0;
    double mass = 0;
    double _cost = NaN;
    double damage = NaN;
    bool singleton = false;
    double ammoCost = 0;
    double heatEfficiency = 0;
    int32_t fullAmmo = 0;
    double fireAngle = DefaultFireAngle;
    double integrity = 1;
    double weaponrange = 14;
    double bulletSpeed = 400;
    double speed = NaN;

    // Price in credits. A hull entry holds a share of a hull type's price: while
    // the player has a ship it costs that share of the ship type's baseCost.
    double cost() const;
    void cost(double value) { _cost = value; }

    // Display texts; the first three are empty when the language lacks the key.
    std::optional<std::string> ModuleSubTypeName() const;
    std::optional<std::string> ModuleSubTypeNameShort() const;
    std::optional<std::string> ModuleTypeName() const;
    // "ModuleClass" + code, or the code itself when the language lacks it.
    std::string ModuleClassName() const;

    // "mass" and "power", then the kind's own keys.
    virtual ModuleParams GetParams() const;
    std::string Name() const { return mClassName; }

    // --- the catalogue (built by ModuleCatalogue::Init) ---
    // Every entry of the 43 kinds in catalogue order; empty before the catalogue is built.
    static const std::vector<const BaseModule*>& Enum();
    // The first entry of the category (by type name) with this code, or nullptr.
    static const BaseModule* Find(const std::string& categoryName, const std::string& code);
    // Room for this many entries, before the kinds are built.
    static void reserveEntries(size_t count);
    // Drops every entry (the catalogue's reset; the kinds' constants are cleared there).
    static void clearEntries();
    // Whether every kind has made its entries; clearEntries forgets it.
    static bool entriesMade();
    static void markEntriesMade();
    // What points into the entries and goes with them: the ship-type table hands
    // its reset here when it is built on them; resetDependents runs it.
    static void setDependentReset(void (*clear)());
    static void resetDependents();

    // What hull prices are a share of: the base cost of the player's current
    // ship type, NaN while there is none; unset: none. The ship-type table
    // fills it (ShipType::setPlayerShipTypeSource).
    static void setHullCostBase(std::function<double()> source);
    static bool hasHullCostBase();

protected:
    BaseModule(const std::string& code, const ModuleSubType& category, const ModuleType& type,
               const ModuleGrade& grade);

    // Takes an entry built by a kind's initialiser into the catalogue.
    template <class Kind>
    static const Kind* adopt(std::unique_ptr<Kind> entry) {
        const Kind* raw = entry.get();
        adoptEntry(std::unique_ptr<BaseModule>(std::move(entry)));
        return raw;
    }

private:
    static void adoptEntry(std::unique_ptr<BaseModule> entry);
};
