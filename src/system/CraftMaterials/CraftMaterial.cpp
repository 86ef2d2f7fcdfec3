/*
 * Holds the fixed material table, the pointers that give access to it, and the weighted draw used
 * on loot lists. Table, Enum and named pointers are constant-initialised, so they are ready before
 * any dynamic initialisation runs. The loot lists are ordinary vectors that stay empty until
 * MakeCategories fills them with pointers to table rows. GetRandomCraftMaterial then takes such a
 * list and picks an entry in proportion to its _rare.
 */
#include "system/CraftMaterials/CraftMaterial.h"

#include "engine/Random.h"
#include "base/lang.h"

// A row's position must equal its _id, since Enum and the named pointers below address rows by
// position. The last number is a relative weight, not a percentage: in a shared list a material of
// 100 is drawn ten times as often as one of 10.
constinit const CraftMaterial CraftMaterial::table_[CraftMaterial::COUNT] = {
    CraftMaterial(0, "WarpAnalysis", 30),
    CraftMaterial(1, "ShieldsAnalysis", 30),
    CraftMaterial(2, "LegacyFirmware", 20),
    CraftMaterial(3, "AutomatonData", 10),
    CraftMaterial(4, "SecurityFirmware", 20),
    CraftMaterial(5, "Sulphur", 100),
    CraftMaterial(6, "Nickel", 100),
    CraftMaterial(7, "Iron", 100),
    CraftMaterial(8, "Manganese", 80),
    CraftMaterial(9, "Chromium", 80),
    CraftMaterial(10, "Phosphorus", 80),
    CraftMaterial(11, "Carbon", 100),
    CraftMaterial(12, "Vanadium", 50),
    CraftMaterial(13, "Selenium", 50),
    CraftMaterial(14, "Cadmium", 40),
    CraftMaterial(15, "Polonium", 20),
    CraftMaterial(16, "Germanium", 30),
    CraftMaterial(17, "Tellurium", 20),
    CraftMaterial(18, "WeaponParts", 60),
    CraftMaterial(19, "SensorFragment", 60),
    CraftMaterial(20, "ChemicalProcessors", 40),
    CraftMaterial(21, "MicroResistors", 60),
    CraftMaterial(22, "HeatExchanger", 50),
    CraftMaterial(23, "NanoCapacitors", 30),
    CraftMaterial(24, "ChemicalManipulators", 25),
    CraftMaterial(25, "ConductiveCeramics", 25),
    CraftMaterial(26, "FocusCrystals", 20),
    CraftMaterial(27, "MilitaryAlloys", 15),
    CraftMaterial(28, "ConductivePolymers", 20),
    CraftMaterial(29, "ShieldEmitters", 15),
    CraftMaterial(30, "HeatDispersionPlate", 15),
    CraftMaterial(31, "AutomatonComponent", 10),
};

// Each slot needs its pointer written out. A slot left off the end would be null, and getByName
// dereferences every entry without a check.
constinit const std::array<const CraftMaterial*, CraftMaterial::COUNT> CraftMaterial::Enum = {
    &table_[0], &table_[1], &table_[2], &table_[3], &table_[4], &table_[5], &table_[6], &table_[7], &table_[8], &table_[9], &table_[10], &table_[11], &table_[12], &table_[13], &table_[14], &table_[15], &table_[16], &table_[17], &table_[18], &table_[19], &table_[20], &table_[21], &table_[22], &table_[23], &table_[24], &table_[25], &table_[26], &table_[27], &table_[28], &table_[29], &table_[30], &table_[31]};

// These name the same objects that Enum points to, and materials cannot be copied, so two pointers
// can be compared by address to tell whether they mean the same material. Moving a table row means
// changing the index here too.
constinit const CraftMaterial* const CraftMaterial::WarpAnalysis = &table_[0];
constinit const CraftMaterial* const CraftMaterial::ShieldsAnalysis = &table_[1];
constinit const CraftMaterial* const CraftMaterial::LegacyFirmware = &table_[2];
constinit const CraftMaterial* const CraftMaterial::AutomatonData = &table_[3];
constinit const CraftMaterial* const CraftMaterial::SecurityFirmware = &table_[4];
constinit const CraftMaterial* const CraftMaterial::Sulphur = &table_[5];
constinit const CraftMaterial* const CraftMaterial::Nickel = &table_[6];
constinit const CraftMaterial* const CraftMaterial::Iron = &table_[7];
constinit const CraftMaterial* const CraftMaterial::Manganese = &table_[8];
constinit const CraftMaterial* const CraftMaterial::Chromium = &table_[9];
constinit const CraftMaterial* const CraftMaterial::Phosphorus = &table_[10];
constinit const CraftMaterial* const CraftMaterial::Carbon = &table_[11];
constinit const CraftMaterial* const CraftMaterial::Vanadium = &table_[12];
constinit const CraftMaterial* const CraftMaterial::Selenium = &table_[13];
constinit const CraftMaterial* const CraftMaterial::Cadmium = &table_[14];
constinit const CraftMaterial* const CraftMaterial::Polonium = &table_[15];
constinit const CraftMaterial* const CraftMaterial::Germanium = &table_[16];
constinit const CraftMaterial* const CraftMaterial::Tellurium = &table_[17];
constinit const CraftMaterial* const CraftMaterial::WeaponParts = &table_[18];
constinit const CraftMaterial* const CraftMaterial::SensorFragment = &table_[19];
constinit const CraftMaterial* const CraftMaterial::ChemicalProcessors = &table_[20];
constinit const CraftMaterial* const CraftMaterial::MicroResistors = &table_[21];
constinit const CraftMaterial* const CraftMaterial::HeatExchanger = &table_[22];
constinit const CraftMaterial* const CraftMaterial::NanoCapacitors = &table_[23];
constinit const CraftMaterial* const CraftMaterial::ChemicalManipulators = &table_[24];
constinit const CraftMaterial* const CraftMaterial::ConductiveCeramics = &table_[25];
constinit const CraftMaterial* const CraftMaterial::FocusCrystals = &table_[26];
constinit const CraftMaterial* const CraftMaterial::MilitaryAlloys = &table_[27];
constinit const CraftMaterial* const CraftMaterial::ConductivePolymers = &table_[28];
constinit const CraftMaterial* const CraftMaterial::ShieldEmitters = &table_[29];
constinit const CraftMaterial* const CraftMaterial::HeatDispersionPlate = &table_[30];
constinit const CraftMaterial* const CraftMaterial::AutomatonComponent = &table_[31];

std::vector<const CraftMaterial*> CraftMaterial::fromHyperion, CraftMaterial::fromAutomaton,
    CraftMaterial::fromNemesis, CraftMaterial::fromLawShip, CraftMaterial::fromPirate, CraftMaterial::fromNPC,
    CraftMaterial::fromNPCvsAngler, CraftMaterial::fromNPCvsPirate, CraftMaterial::fromShipWreck,
    CraftMaterial::fromRefuel, CraftMaterial::fromRepair;

std::string CraftMaterial::Name() const {
    // For Iron the key is "MaterialIron" and the fallback is "Iron".
    return lang::textOr(std::string("Material") + _typeName, std::string(_typeName));
}

const CraftMaterial* CraftMaterial::getByName(const std::string& name) {
    // The comparison is by text and case-sensitive, so "iron" finds nothing.
    for (const CraftMaterial* m : Enum)
        if (name == m->_typeName) return m;
    return nullptr;
}

const CraftMaterial* CraftMaterial::GetRandomCraftMaterial(const std::vector<const CraftMaterial*>& list) {
    if (list.empty()) return nullptr;
    // The first pass sums the weights that count. Null entries and weights of zero or less are
    // left out, and the second pass must skip exactly the same ones or the draw would no longer
    // fit the total.
    double total = 0;
    for (const CraftMaterial* m : list)
        if (m && m->_rare > 0) total += m->_rare;
    // With no usable weight the first entry is returned without a draw; it can itself be null if
    // the list starts with one.
    if (!(total > 0)) return list.front();
    // The draw is a point on a line made of the weights laid end to end. For fromPirate,
    // WeaponParts 60 and HeatExchanger 50 give a total of 110: a point of 55 is below 60 and picks
    // WeaponParts, while 70 is not, leaves 10, and picks HeatExchanger.
    double r = engine::Random::next() * total;
    const CraftMaterial* last = nullptr;
    for (const CraftMaterial* m : list) {
        if (!m || !(m->_rare > 0)) continue;
        // Remembers the latest usable entry, so that if rounding in the subtractions leaves r just
        // outside the last weight, the draw still yields a material and not null.
        last = m;
        if (r < m->_rare) return m;
        r -= m->_rare;
    }
    return last;
}

// Each list is assigned whole, so its contents are replaced and never doubled. Until this has run,
// a draw from any of these lists returns nullptr.
void CraftMaterial::MakeCategories() {
    fromHyperion = {HeatDispersionPlate, ConductivePolymers};
    // With a single entry the draw is certain, whatever its weight.
    fromAutomaton = {AutomatonComponent};
    fromNemesis = {ChemicalManipulators, ConductivePolymers};
    fromLawShip = {ShieldEmitters, NanoCapacitors};
    fromPirate = {WeaponParts, HeatExchanger};
    fromNPC = {SensorFragment, MicroResistors};
    // Weights 20 and 60 make FocusCrystals come up one time in four.
    fromNPCvsAngler = {FocusCrystals, SensorFragment};
    fromNPCvsPirate = {WeaponParts, MilitaryAlloys};
    fromShipWreck = {LegacyFirmware, ChemicalProcessors};
    fromRefuel = {ConductiveCeramics};
    fromRepair = {MicroResistors, HeatExchanger};
}
