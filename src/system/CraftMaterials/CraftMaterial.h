#pragma once
// The 32 craft materials that engineers turn into module upgrades: scan data
// and firmware, elements found on bodies, and parts salvaged from ships. Each
// has its index into the save's material counters (_id, creation order) and a
// rarity weight (_rare: higher is found more often). The loot lists say what
// kinds of wreck or help give which materials; MakeCategories fills them once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CraftMaterial {
public:
    static constexpr size_t COUNT = 32;

    const int32_t _id;
    const char* const _typeName;
    const double _rare;

    // Text of "Material" + type name, or the type name when the language lacks it.
    std::string Name() const;

    // All materials by index.
    static const std::array<const CraftMaterial*, COUNT> Enum;
    // The first material whose type name equals `name`, or nullptr.
    static const CraftMaterial* getByName(const std::string& name);
    // One material of the list drawn with the unseeded random source, weighted
    // by rarity; nullptr for an empty list.
    static const CraftMaterial* GetRandomCraftMaterial(const std::vector<const CraftMaterial*>& list);

    // Fills the loot lists below (later calls do nothing).
    static void MakeCategories();
    static std::vector<const CraftMaterial*> fromHyperion, fromAutomaton, fromNemesis, fromLawShip, fromPirate,
        fromNPC, fromNPCvsAngler, fromNPCvsPirate, fromShipWreck, fromRefuel, fromRepair;

    static const CraftMaterial* const WarpAnalysis;
    static const CraftMaterial* const ShieldsAnalysis;
    static const CraftMaterial* const LegacyFirmware;
    static const CraftMaterial* const AutomatonData;
    static const CraftMaterial* const SecurityFirmware;
    static const CraftMaterial* const Sulphur;
    static const CraftMaterial* const Nickel;
    static const CraftMaterial* const Iron;
    static const CraftMaterial* const Manganese;
    static const CraftMaterial* const Chromium;
    static const CraftMaterial* const Phosphorus;
    static const CraftMaterial* const Carbon;
    static const CraftMaterial* const Vanadium;
    static const CraftMaterial* const Selenium;
    static const CraftMaterial* const Cadmium;
    static const CraftMaterial* const Polonium;
    static const CraftMaterial* const Germanium;
    static const CraftMaterial* const Tellurium;
    static const CraftMaterial* const WeaponParts;
    static const CraftMaterial* const SensorFragment;
    static const CraftMaterial* const ChemicalProcessors;
    static const CraftMaterial* const MicroResistors;
    static const CraftMaterial* const HeatExchanger;
    static const CraftMaterial* const NanoCapacitors;
    static const CraftMaterial* const ChemicalManipulators;
    static const CraftMaterial* const ConductiveCeramics;
    static const CraftMaterial* const FocusCrystals;
    static const CraftMaterial* const MilitaryAlloys;
    static const CraftMaterial* const ConductivePolymers;
    static const CraftMaterial* const ShieldEmitters;
    static const CraftMaterial* const HeatDispersionPlate;
    static const CraftMaterial* const AutomatonComponent;

    CraftMaterial(const CraftMaterial&) = delete;
    CraftMaterial& operator=(const CraftMaterial&) = delete;

private:
    constexpr CraftMaterial(int32_t id, const char* typeName, double rare) : _id(id), _typeName(typeName), _rare(rare) {}
    static const CraftMaterial table_[COUNT];
};
