// The module catalogue: its order, counts, entry values and look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "system/ShipType.h"
#include "base/lang.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/CargoRack.h"
#include "system/modules/CargoScanner.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/DeepSpaceDriveBooster.h"
#include "system/modules/DefenceTurret.h"
#include "system/modules/ExperimentalModule.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FragmentCanonWeapon.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/FuelTank.h"
#include "system/modules/GaussWeapon.h"
#include "system/modules/Heatsink.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/MineWeapon.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/MissileWeapon.h"
#include "system/modules/PhaseAnalyser.h"
#include "system/modules/PirateScanner.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PlasmaGunWeapon.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/RailgunWeapon.h"
#include "system/modules/RepairModule.h"
#include "system/modules/SeismicCharges.h"
#include "system/modules/Sensors.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/SpectrumAnalyzer.h"
#include "system/modules/Thrusters.h"
#include "system/modules/TitanLanceWeapon.h"
#include "system/modules/TorpedoWeapon.h"
#include "system/modules/VehicleHangar.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

namespace {

// The catalogue is built once for the whole suite and its entries are shared by the tests, so a
// test that empties it must build it again before it ends. The language table and the player ship
// source are cleaned around each test instead.
class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModuleCatalogue::Init(); }
    void SetUp() override { lang::reset(); }
    void TearDown() override {
        lang::reset();
        // The hull price test installs a lambda that refers to one of its local variables. That
        // variable is gone once the test body returns, so the source has to be dropped here before
        // anything asks for a price again.
        ShipType::setPlayerShipTypeSource(nullptr);
    }
};

// The kinds in catalogue order with their entry counts.
const std::pair<const ModuleSubType*, int> kKinds[] = {
    {&ModuleSubType::CannonWeapon, 8},        {&ModuleSubType::CargoRack, 8},
    {&ModuleSubType::ChaffLauncher, 1},       {&ModuleSubType::DeepSpaceDrive, 35},
    {&ModuleSubType::DefenceTurret, 1},       {&ModuleSubType::FuelScoop, 40},
    {&ModuleSubType::FuelTank, 7},            {&ModuleSubType::Hull, 4},
    {&ModuleSubType::LaserWeapon, 7},         {&ModuleSubType::FragmentCannonWeapon, 3},
    {&ModuleSubType::PulseLaserWeapon, 8},    {&ModuleSubType::LifeSupport, 30},
    {&ModuleSubType::MiningWeapon, 2},        {&ModuleSubType::MissileWeapon, 4},
    {&ModuleSubType::PlanetScanner, 4},       {&ModuleSubType::PowerDistributor, 40},
    {&ModuleSubType::PowerPlant, 40},         {&ModuleSubType::Shields, 35},
    {&ModuleSubType::ShieldsBooster, 5},      {&ModuleSubType::SpectrumAnalyzer, 1},
    {&ModuleSubType::Thrusters, 35},          {&ModuleSubType::Heatsink, 1},
    {&ModuleSubType::Sensors, 42},            {&ModuleSubType::RepairModule, 8},
    {&ModuleSubType::ShieldCellBank, 8},      {&ModuleSubType::HullReinforcement, 10},
    {&ModuleSubType::PirateScanner, 5},       {&ModuleSubType::CargoScanner, 5},
    {&ModuleSubType::DeepSpaceDriveBooster, 3}, {&ModuleSubType::PlanetaryVehicle, 2},
    {&ModuleSubType::PhaseAnalyzer, 1},       {&ModuleSubType::GaussWeapon, 3},
    {&ModuleSubType::RailgunWeapon, 4},       {&ModuleSubType::TorpedoWeapon, 4},
    {&ModuleSubType::CargoDroneController, 8}, {&ModuleSubType::SeismicCharges, 1},
    {&ModuleSubType::ExperimentalBooster, 1}, {&ModuleSubType::Experimental2Booster, 1},
    {&ModuleSubType::FighterHangar, 7},       {&ModuleSubType::HookWeapon, 4},
    {&ModuleSubType::TitanLanceWeapon, 4},    {&ModuleSubType::MineWeapon, 2},
    {&ModuleSubType::PlasmaGunWeapon, 6},
};

// Walks the catalogue and the table above in step: entries 0 to 7 must be cannons, 8 to 15 cargo
// racks, 16 the chaff launcher, 17 to 51 deep space drives, and so on. Adding an entry means
// changing both its kind's count and the total of 448, which is the sum of the counts.
TEST_F(Catalogue, HoldsEveryKindInCatalogueOrderWithItsCount) {
    const auto& all = BaseModule::Enum();
    ASSERT_EQ(all.size(), 448u);
    std::size_t at = 0;
    for (const auto& [category, count] : kKinds) {
        for (int i = 0; i < count; ++i, ++at) {
            // Stops the test before it reads past the end, should the counts add up to more than
            // the catalogue holds.
            ASSERT_LT(at, all.size());
            EXPECT_EQ(all[at]->category, category) << "entry " << at << " of " << category->_typeName;
        }
    }
    // Equality here means the table accounts for the whole catalogue, with no entries left over
    // after the last kind.
    EXPECT_EQ(at, all.size());
    EXPECT_EQ(all.front(), CanonWeapon::FirstD);
    EXPECT_EQ(all.back(), PlasmaGunWeapon::FourE);
}

TEST_F(Catalogue, LateKindsArePresentWithoutFirstUse) {
    // A save that holds a mine layer or a plasma gun must load on a fresh start.
    EXPECT_EQ(BaseModule::Find("MineWeapon", "2D"), MineWeapon::SecondD);
    // The strings are a kind's type name and an entry's code, and the answer is the very entry the
    // named pointer refers to, so a pointer comparison is enough.
    EXPECT_EQ(BaseModule::Find("PlasmaGunWeapon", "4E"), PlasmaGunWeapon::FourE);
    EXPECT_EQ(BaseModule::Find("FighterHangar", "8C"), FighterHangar::FighterHangarEight);
}

TEST_F(Catalogue, CategoryAndCodeIdentifyEveryEntry) {
    // The key needs both parts, because a code alone is shared between kinds: 2D is a mine layer,
    // a cannon of the fragment kind and a cargo drone controller's neighbour in size alike.
    std::set<std::pair<std::string, std::string>> seen;
    for (const BaseModule* m : BaseModule::Enum()) {
        // emplace reports false when the pair is already there, so a duplicate fails at its second
        // appearance and the message names it.
        EXPECT_TRUE(seen.emplace(m->category->_typeName, m->mClassName).second)
            << m->category->_typeName << " " << m->mClassName;
        // Looking an entry up by its own two keys must lead back to the same object; a different
        // entry with equal keys would fail here.
        EXPECT_EQ(BaseModule::Find(m->category->_typeName, m->mClassName), m);
        const ModuleParams p = m->GetParams();
        // The next two checks index the list directly, so the test must stop if there are fewer
        // than two items.
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p.items[0].first, "mass");
        EXPECT_EQ(p.items[1].first, "power");
        EXPECT_EQ(m->Name(), m->mClassName);
    }
    // Look-ups go by the type name stored in the sub type, not by the C++ class name. For this
    // kind the two differ by one letter: ShieldsCellBank finds the entry and ShieldCellBank finds
    // nothing.
    EXPECT_EQ(BaseModule::Find("ShieldsCellBank", "6A"), ShieldCellBank::SixA);
    EXPECT_EQ(BaseModule::Find("ShieldCellBank", "6A"), nullptr);
    EXPECT_EQ(BaseModule::Find("FragmentCannon", "2D"), FragmentCanonWeapon::SecondD);
    // Hull codes are words instead of a size and a grade.
    EXPECT_EQ(BaseModule::Find("Hull", "Military"), Hull::Military);
    // An unknown code in a known kind gives null, so callers must test the result.
    EXPECT_EQ(BaseModule::Find("PulseLaserWeapon", "5D"), nullptr);
}

TEST_F(Catalogue, InitTwiceAndRebuildKeepTheCatalogue) {
    // The suite has already built the catalogue, so this is a second call. The size must stay 448
    // and not double.
    ModuleCatalogue::Init();
    EXPECT_EQ(BaseModule::Enum().size(), 448u);
    // Emptying the catalogue also clears the named entry pointers, so they have to be read again
    // after a rebuild and may not be followed in between.
    ModuleCatalogue::reset();
    EXPECT_TRUE(BaseModule::Enum().empty());
    EXPECT_EQ(PowerPlant::SecondE, nullptr);
    // Besides being tested, the rebuild is needed by the tests that follow: the suite's own set-up
    // runs only once and would not fill the catalogue again.
    ModuleCatalogue::Init();
    ASSERT_EQ(BaseModule::Enum().size(), 448u);
    // The pointer was null a moment ago, so it is checked before it is followed.
    ASSERT_NE(PowerPlant::SecondE, nullptr);
    EXPECT_EQ(PowerPlant::SecondE->integrity, 40);
}

// Module kinds keep their entries in one grid of size by grade:
// each cell holds the entry whose code is its size and grade, the named
// entries read the same cells, and empty cells stay empty.
template <class Kind>
void expectGridMatchesCodes(const char* kind, const std::vector<std::pair<const Kind* const*, const char*>>& named) {
    // The same checks run for many kinds; the trace adds the kind to a failure message, which
    // would otherwise show only a line in this template.
    SCOPED_TRACE(kind);
    int32_t filled = 0;
    for (int32_t size = 1; size <= 9; ++size)
        for (char grade : {'E', 'D', 'C', 'B', 'A'}) {
            // The loops probe 9 sizes by 5 grades, 45 cells. No kind has to fill them all, so an
            // empty cell is skipped and not counted.
            const Kind* e = Kind::grid.at(size, grade);
            if (!e) continue;
            ++filled;
            // The code is rebuilt from the cell's position: size 2 and grade E give "2E".
            EXPECT_EQ(e->mClassName, std::to_string(size) + grade);
        }
    // If the grid were empty, the loop above would skip each cell and pass, so at least one entry
    // must have been seen.
    EXPECT_GT(filled, 0);
    // Sizes just outside 1 to 9 and a letter after E must answer null instead of reading outside
    // the grid.
    EXPECT_EQ(Kind::grid.at(0, 'E'), nullptr);
    EXPECT_EQ(Kind::grid.at(10, 'E'), nullptr);
    EXPECT_EQ(Kind::grid.at(2, 'F'), nullptr);
    // The table holds the addresses of the named pointers, hence the double dereference to reach
    // an entry.
    for (const auto& [entry, code] : named) {
        ASSERT_NE(*entry, nullptr) << code;
        EXPECT_EQ((*entry)->mClassName, code);
        // Subtracting '0' turns the digit into the size: "9A" asks for size 9 and grade A, and
        // must return the same object as the named pointer.
        EXPECT_EQ(Kind::grid.at(code[0] - '0', code[1]), *entry);
    }
}

// The named entries are mostly the first and last cells of a kind, so a grid shifted by one size
// or grade shows up at its edges.
TEST_F(Catalogue, SizeAndGradeKindsKeepTheirEntriesInOneGrid) {
    expectGridMatchesCodes<PowerPlant>("PowerPlant", {{&PowerPlant::SecondE, "2E"}, {&PowerPlant::NineA, "9A"}});
    expectGridMatchesCodes<Thrusters>("Thrusters", {{&Thrusters::SecondE, "2E"}, {&Thrusters::EightA, "8A"}});
    expectGridMatchesCodes<PowerDistributor>("PowerDistributor",
                                             {{&PowerDistributor::FirstE, "1E"}, {&PowerDistributor::EightA, "8A"}});
    expectGridMatchesCodes<DeepSpaceDrive>("DeepSpaceDrive",
                                           {{&DeepSpaceDrive::SecondE, "2E"}, {&DeepSpaceDrive::EightA, "8A"}});
    expectGridMatchesCodes<LifeSupport>("LifeSupport", {{&LifeSupport::FirstE, "1E"}, {&LifeSupport::SixA, "6A"}});
    expectGridMatchesCodes<Sensors>("Sensors", {{&Sensors::FirstE, "1E"}, {&Sensors::NineD, "9D"}});
    expectGridMatchesCodes<Shields>("Shields", {{&Shields::SecondE, "2E"}, {&Shields::EightA, "8A"}});
    expectGridMatchesCodes<FuelScoop>("FuelScoop", {{&FuelScoop::FirstE, "1E"}, {&FuelScoop::EightA, "8A"}});
    EXPECT_EQ(Sensors::grid.at(9, 'A'), nullptr);  // the largest sensors stop at grade D
    expectGridMatchesCodes<CargoRack>("CargoRack", {{&CargoRack::FirstD, "1D"}, {&CargoRack::EightD, "8D"}});
    expectGridMatchesCodes<PulseLaserWeapon>("PulseLaserWeapon", {{&PulseLaserWeapon::FirstD, "1D"}});
    expectGridMatchesCodes<DeepSpaceDriveBooster>("DeepSpaceDriveBooster",
                                                  {{&DeepSpaceDriveBooster::ThirdC, "3C"},
                                                   {&DeepSpaceDriveBooster::FiveC, "5C"}});
}

// Entries cannot be made outside the catalogue builder.
static_assert(!std::is_copy_constructible_v<PowerPlant>);
// These checks are made by the compiler, so a constructor that becomes public breaks the build and
// not a test run.
static_assert(!std::is_default_constructible_v<PowerPlant>);
// The trait is also false for arguments that no constructor takes. The list therefore has to be
// kept in step with the constructor it guards when the parameters change.
static_assert(!std::is_constructible_v<PowerPlant, const std::string&, const ModuleGrade&, double, double, int32_t,
                                       double, int32_t>);
static_assert(!std::is_constructible_v<Hull, const std::string&, double, double, double, double, double, double>);
// Sub types and grades are compared by address throughout these tests; a second object with the
// same name would count as a different kind.
static_assert(!std::is_constructible_v<ModuleSubType, const char*>);
static_assert(!std::is_constructible_v<ModuleType, const char*>);
static_assert(!std::is_constructible_v<ModuleGrade, const char*, int32_t>);

// One checked value. Both numbers are double so that whole and fractional fields fit in one table;
// a 32-bit integer converts to double without loss.
struct FieldCase {
    const char* what;
    double actual;
    double expected;
};

TEST_F(Catalogue, EntriesCarryTheirExactValues) {
    // The table must be local to the test: it follows the entry pointers, which are null until the
    // catalogue is built. Fields such as fullAmmo and hull carry a cast, since braces do not allow
    // an integer variable to turn into a double silently. The fire angles are in radians:
    // 0.8726646259971648 is 50 degrees, 1.5707963267948966 is 90 and 6.283185307179586 is a full
    // circle.
    const FieldCase cases[] = {
        {"PowerPlant 2E integrity", PowerPlant::SecondE->integrity, 40},
        {"PowerPlant 9A integrity", PowerPlant::NineA->integrity, 302},
        {"PowerPlant 2E power", PowerPlant::SecondE->power, 0},
        {"PowerPlant 9C price", PowerPlant::NineC->cost(), 41700460},
        {"PowerDistributor 1E integrity", PowerDistributor::FirstE->integrity, 4.8},
        {"PowerDistributor 1E sys store", PowerDistributor::FirstE->powerCapacitySys, 8},
        {"PowerDistributor 1E eng rate", PowerDistributor::FirstE->powerDistEng, 0.4},
        {"PowerDistributor 8A wep store", PowerDistributor::EightA->powerCapacityWep, 72},
        {"Thrusters 2E integrity", Thrusters::SecondE->integrity, 38},
        {"Thrusters 6B maxShipMass", Thrusters::SixB->maxShipMass, 1989},
        {"DeepSpaceDrive 2E integrity", DeepSpaceDrive::SecondE->integrity, 28.799999999999997},
        {"DeepSpaceDrive 8A integrity", DeepSpaceDrive::EightA->integrity, 160},
        {"DeepSpaceDrive 4B optimalMass", DeepSpaceDrive::FourB->optimalMass, 438},
        {"DeepSpaceDrive 5C subClassMultiplier", DeepSpaceDrive::FiveC->subClassMultiplier, 8},
        {"DeepSpaceDrive 7A bootTime", DeepSpaceDrive::SevenA->bootTime, 6},
        {"DriveBooster 3C integrity", DeepSpaceDriveBooster::ThirdC->integrity, 125.60000000000001},
        {"DriveBooster 3C jumpRange", DeepSpaceDriveBooster::ThirdC->jumpRange, 7.75},
        {"LifeSupport 1E integrity", LifeSupport::FirstE->integrity, 32},
        {"LifeSupport 6A integrity", LifeSupport::SixA->integrity, 147},
        {"LifeSupport 6A fullAmmo", static_cast<double>(LifeSupport::SixA->fullAmmo), 1500},
        {"LifeSupport 2B power", LifeSupport::SecondB->power, 0.451},
        {"FuelTank 7C integrity", FuelTank::SevenC->integrity, 1},
        {"FuelScoop 1E integrity", FuelScoop::FirstE->integrity, 2.8000000000000003},
        {"FuelScoop 7C integrity", FuelScoop::SevenC->integrity, 11.799999999999999},
        {"Sensors 1E distance", Sensors::FirstE->distance, 180},
        {"Sensors 1E integrity", Sensors::FirstE->integrity, 1620},
        {"Sensors 2E distance", Sensors::SecondE->distance, 187.20000000000002},
        {"Sensors 9D distance", Sensors::NineD->distance, 316.8},
        {"Sensors 9D integrity", Sensors::NineD->integrity, 5385.6},
        {"Shields 2E integrity", Shields::SecondE->integrity, 26.099999999999998},
        {"Shields 6B mass", Shields::SixB->mass, 32},
        {"ShieldsBooster A integrity", ShieldsBooster::BoosterA->integrity, 47},
        {"ShieldCellBank 5A integrity", ShieldCellBank::FiveA->integrity, 115},
        {"ShieldCellBank 6D heatEfficiency", ShieldCellBank::SixD->heatEfficiency, 640},
        {"Heatsink integrity", Heatsink::HeatsinkE->integrity, 4},
        {"Heatsink ammoCost", Heatsink::HeatsinkE->ammoCost, 100},
        {"RepairModule 6A mass", RepairModule::SixA->mass, 0},
        {"RepairModule 6A fullAmmo", static_cast<double>(RepairModule::SixA->fullAmmo), 9200},
        {"HullReinforcement 5D hull", static_cast<double>(HullReinforcement::FiveD->hull), 390},
        {"CargoDrone 7D integrity", CargoDroneController::SevenD->integrity, 11.6},
        {"CargoDrone 1E integrity", CargoDroneController::FirstE->integrity, 2.8000000000000003},
        {"VehicleHangar 2D integrity", VehicleHangar::VehicleHangarTwoLight->integrity, 7.5},
        {"VehicleHangar 2E ammoCost", VehicleHangar::VehicleHangarTwo->ammoCost, 15300},
        {"FighterHangar 8C ammoCost", FighterHangar::FighterHangarEight->ammoCost, 90000},
        {"FighterHangar 7D ammoCost", FighterHangar::FighterHangarSevenD->ammoCost, 0},
        {"Canon 3D integrity", CanonWeapon::ThirdD->integrity, 140},
        {"Canon 3D fireAngle", CanonWeapon::ThirdD->fireAngle, 0.8726646259971648},
        {"Canon 1E fireAngle", CanonWeapon::FirstE->fireAngle, 6.283185307179586},
        {"Canon 4E ammoCost", CanonWeapon::FourE->ammoCost, 0.3},
        {"Railgun 5D fullAmmo", static_cast<double>(RailgunWeapon::FiveD->fullAmmo), 200},
        {"Gauss 4D fullAmmo", static_cast<double>(GaussWeapon::FourD->fullAmmo), 0},
        {"Gauss 4D integrity", GaussWeapon::FourD->integrity, 360},
        {"Laser 3D integrity", LaserWeapon::ThirdD->integrity, 64},
        {"Laser 3D fireAngle", LaserWeapon::ThirdD->fireAngle, 1.0471975511965976},
        {"Laser 1D ammoCost", LaserWeapon::FirstD->ammoCost, 0},
        {"PulseLaser 4E price", PulseLaserWeapon::FourE->cost(), 575000},
        {"Plasma 4D integrity", PlasmaGunWeapon::FourD->integrity, 4400},
        {"Missile 1D integrity", MissileWeapon::FirstD->integrity, 105},
        {"Mine 3D integrity", MineWeapon::ThirdD->integrity, 1280},
        {"Mine 3D price", MineWeapon::ThirdD->cost(), 1200199},
        {"Torpedo fireAngle", TorpedoWeapon::FirstD->fireAngle, 1.5707963267948966},
        {"Mine fireAngle", MineWeapon::SecondD->fireAngle, 6.283185307179586},
        {"Missile fireAngle", MissileWeapon::FourD->fireAngle, 0.8726646259971648},
        {"Mining 1D integrity", MiningWeapon::FirstD->integrity, 35},
        {"Mining 2D integrity", MiningWeapon::SecondD->integrity, 50},
        {"Mining fireAngle", MiningWeapon::FirstD->fireAngle, 0.5235987755982988},
        {"Titan fireAngle", TitanLanceWeapon::FiveD->fireAngle, 0.017453292519943295},
        {"Titan 5D integrity", TitanLanceWeapon::FiveD->integrity, 1050},
        {"Hook 4D price", HookWeapon::FourD->cost(), 830450},
        {"Seismic fullAmmo", static_cast<double>(SeismicCharges::SecondD->fullAmmo), 200},
        {"Chaff integrity", ChaffLauncher::ChaffE->integrity, 2},
        {"Chaff timeSec", ChaffLauncher::ChaffE->timeSec, 12},
        {"Turret integrity", DefenceTurret::TurretE->integrity, 4},
        {"Turret weaponrange", DefenceTurret::TurretE->weaponrange, 14},
        {"CargoScanner E distance", CargoScanner::FirstE->distance, 700},
        {"CargoScanner E integrity", CargoScanner::FirstE->integrity, 6300},
        {"PirateScanner E integrity", PirateScanner::FirstE->integrity, 23.400000000000002},
        {"PirateScanner C distance", PirateScanner::FirstC->distance, 1200},
        {"PlanetScanner A integrity", PlanetScanner::A->integrity, 6.3},
        {"Spectrum integrity", SpectrumAnalyzer::SpectrumAnalyzerE->integrity, 1.8},
        {"Experimental integrity", ExperimentalModule::ModuleE->integrity, 37},
        {"Experimental2 integrity", ExperimentalModule2::ModuleE->integrity, 37},
        {"Hull Mirrored thermal factor", Hull::Mirrored->thermalResistKoef, 0.6},
        {"Hull Military kinetic factor", Hull::Military->KineticResistKoef, 0.7},
        {"Hull Light integrity", Hull::Light->integrity, 0},
    };
    // The comparison is exact, with no tolerance. Expected values such as 28.799999999999997
    // include the rounding of the calculation behind them; writing 28.8 would fail, and so may
    // reordering that arithmetic.
    for (const FieldCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// One entry with the two flags it should have. The flags are independent of each other, and the
// cases below include all four combinations.
struct FlagCase {
    const BaseModule* entry;
    bool singleton;
    bool switchable;
};

TEST_F(Catalogue, SingletonAndSwitchableFlagsFollowTheKind) {
    // One entry stands for its kind. Hull is singleton only, CargoRack neither, ShieldsBooster
    // switchable only and MineWeapon both.
    const FlagCase cases[] = {
        {Hull::Light, true, false},          {FuelTank::FirstC, true, false},
        {CargoRack::FirstD, false, false},   {HullReinforcement::FirstE, false, false},
        {ShieldsBooster::BoosterE, false, true}, {Heatsink::HeatsinkE, false, true},
        {MineWeapon::SecondD, true, true},   {SeismicCharges::SecondD, true, true},
        {ExperimentalModule2::ModuleE, false, true}, {RepairModule::FirstD, true, true},
        {PulseLaserWeapon::FirstD, false, true}, {PlanetScanner::D, true, true},
    };
    // Hulls and boosters do not share a code scheme, so the message names the kind of the entry
    // that failed.
    for (const FlagCase& c : cases) {
        EXPECT_EQ(c.entry->singleton, c.singleton) << c.entry->category->_typeName;
        EXPECT_EQ(c.entry->switchable, c.switchable) << c.entry->category->_typeName;
    }
}

TEST_F(Catalogue, GradesAndSizeClassesFollowTheCodes) {
    EXPECT_EQ(ModuleGrade::GradeC.Name(), "C");
    EXPECT_EQ(ModuleGrade::GradeC._gradeMultiplier, 3);
    EXPECT_EQ(ModuleGrade::FromLetter('A'), &ModuleGrade::GradeA);
    // An unknown letter gives null, which the exception count below relies on: a code ending in
    // such a letter would be counted as a mismatch.
    EXPECT_EQ(ModuleGrade::FromLetter('F'), nullptr);
    // The three entries whose grade differs from their code's letter.
    EXPECT_EQ(PulseLaserWeapon::ThirdE->grade, &ModuleGrade::GradeD);
    EXPECT_EQ(MineWeapon::SecondD->grade, &ModuleGrade::GradeE);
    EXPECT_EQ(MineWeapon::ThirdD->grade, &ModuleGrade::GradeE);
    // Three entries are named above as exceptions. Counting the mismatches over the whole
    // catalogue and finding exactly three shows that there are no others.
    int exceptions = 0;
    for (const BaseModule* m : BaseModule::Enum()) {
        const std::string& code = m->mClassName;
        // A hull's code is a word, so its last letter says nothing about a grade. Hulls have a
        // fixed class 1 and grade E and skip the checks on the code.
        if (m->category == &ModuleSubType::Hull) {
            EXPECT_EQ(m->mClass, 1);
            EXPECT_EQ(m->grade, &ModuleGrade::GradeE);
            continue;
        }
        // Taking the last character works both for a size with a grade, as in "2D", and for a code
        // without a size.
        const char letter = code.back();
        if (ModuleGrade::FromLetter(letter) != m->grade) ++exceptions;
        // With two characters the first is the size, so "7C" must have class 7. A code of another
        // length names no size and its entry has class 1.
        if (code.size() == 2) EXPECT_EQ(m->mClass, code[0] - '0') << m->category->_typeName << " " << code;
        else EXPECT_EQ(m->mClass, 1) << m->category->_typeName << " " << code;
    }
    EXPECT_EQ(exceptions, 3);
    // No 3E pulse laser of grade E exists: a look-up by grade and size finds none.
    int gradeEThree = 0;
    // The entry called 3E has grade D, as checked above, so searching by grade E and size 3 must
    // come up empty even though the code exists.
    for (const BaseModule* m : BaseModule::Enum())
        if (m->category == &ModuleSubType::PulseLaserWeapon && m->grade == &ModuleGrade::GradeE && m->mClass == 3)
            ++gradeEThree;
    EXPECT_EQ(gradeEThree, 0);
}

// The parameter list is a view made for reading and not a copy of the fields: it can convert a
// value, leave it out or give it another key. The checks below pin those differences kind by kind.
TEST_F(Catalogue, ParametersListTheKindsKeys) {
    const ModuleParams canon = CanonWeapon::ThirdD->GetParams();
    // The field holds 0.8726646259971648 radians, while the list gives whole degrees.
    EXPECT_EQ(canon.number("fireangle"), 50);
    EXPECT_EQ(canon.number("weaponrange"), 1500);
    EXPECT_EQ(CanonWeapon::FirstE->GetParams().number("fireangle"), 360);
    // The conversion lands just below 60 and the fraction is cut off. The angles of 50, 360 and 1
    // degree come out unchanged.
    EXPECT_EQ(LaserWeapon::ThirdD->GetParams().number("fireangle"), 59); // 60 degrees round down
    EXPECT_EQ(LaserWeapon::ThirdE->GetParams().number("fireangle"), 360);
    EXPECT_EQ(TitanLanceWeapon::SecondD->GetParams().number("fireangle"), 1);
    const ModuleParams fragment = FragmentCanonWeapon::FirstD->GetParams();
    EXPECT_EQ(fragment.number("speedfire"), 24);
    // A value that a kind does not list is absent, not zero, so readers must ask for the key
    // first.
    EXPECT_FALSE(fragment.contains("fireangle"));
    const ModuleParams rail = RailgunWeapon::SecondD->GetParams();
    // Railguns do have ammunition, with 200 in the field of the 5D entry, yet their list leaves
    // both ammunition keys out.
    EXPECT_FALSE(rail.contains("fullAmmo"));
    EXPECT_FALSE(rail.contains("ammoPack"));
    EXPECT_EQ(MissileWeapon::ThirdD->GetParams().number("weaponrange"), 2500);
    EXPECT_EQ(TorpedoWeapon::ThirdD->GetParams().number("weaponrange"), 4500);
    EXPECT_EQ(MineWeapon::ThirdD->GetParams().number("weaponrange"), 500);
    // Comparing the keys as a vector fixes their order as well as their names, so inserting a key
    // in the middle fails too.
    EXPECT_EQ(HookWeapon::FirstD->GetParams().keys(),
              (std::vector<std::string>{"mass", "power", "damage", "speedfire", "temperatureIncr", "powerDraw"}));
    EXPECT_EQ(DeepSpaceDrive::ThirdC->GetParams().keys(),
              (std::vector<std::string>{"mass", "power", "maxFuel", "optimalMass", "bootTime"}));
    const ModuleParams shields = Shields::SecondE->GetParams();
    EXPECT_EQ(shields.number("shieldStrength"), 1);
    EXPECT_EQ(shields.number("maxShipMass"), 138);
    EXPECT_EQ(Shields::EightA->GetParams().number("shieldStrength"), 5);
    EXPECT_EQ(ShieldCellBank::SixA->GetParams().number("timeSec"), 8);
    EXPECT_EQ(ShieldCellBank::SixA->GetParams().number("shieldPerSec"), 46);
    EXPECT_EQ(Sensors::FirstA->GetParams().number("distance"), 270);
    // The same entry's distance field is 700, so the listed number is a twentieth of it.
    EXPECT_EQ(CargoScanner::FirstE->GetParams().number("distance"), 35);
    EXPECT_EQ(PlanetScanner::A->GetParams().number("scanDist"), 390);
    // Planet scanners list their reach under scanDist only, so a search for distance finds
    // nothing.
    EXPECT_FALSE(PlanetScanner::A->GetParams().contains("distance"));
    // Two items are the minimum that each entry has: mass and power, and nothing of its own.
    EXPECT_EQ(SpectrumAnalyzer::SpectrumAnalyzerE->GetParams().size(), 2u);
    EXPECT_EQ(ExperimentalModule2::ModuleE->GetParams().size(), 2u);
    EXPECT_EQ(FuelTank::SevenC->GetParams().number("tank"), 128);
    // The entry's integrity field is 0, so the 100 listed here is not taken from it.
    EXPECT_EQ(Hull::Light->GetParams().number("hull"), 100);
    EXPECT_EQ(Hull::Military->GetParams().number("ExplosionResist"), 30);
    EXPECT_EQ(HullReinforcement::FiveD->GetParams().number("hullPoints"), 390);
    EXPECT_EQ(RepairModule::SixA->GetParams().number("repairPerOneMaterial"), 0.028);
    EXPECT_EQ(CargoDroneController::SevenD->GetParams().number("dronesCount"), 4);
    EXPECT_EQ(VehicleHangar::VehicleHangarTwoLight->GetParams().number("fighters"), 1);
    // The light variant has no ammunition key, and its count of vehicles is listed as fighters.
    EXPECT_EQ(VehicleHangar::VehicleHangarTwoLight->GetParams().keys(),
              (std::vector<std::string>{"mass", "power", "fighters"}));
    EXPECT_EQ(ChaffLauncher::ChaffE->GetParams().keys(),
              (std::vector<std::string>{"mass", "power", "fullAmmo", "timeSec"}));
}

// Texts are looked up by a prefix followed by a name or code. Only the keys set here exist,
// because the table is reset before the test, so missing texts can be checked next to present
// ones.
TEST_F(Catalogue, DisplayNamesUseTheirKeys) {
    lang::dic["ModuleSubTypeFragmentCannon"] = "Fragment cannon";
    // The final S marks the short form of the sub type's name. The middle part is the stored type
    // name, ShieldsCellBank, as in the look-ups.
    lang::dic["ModuleSubTypeShieldsCellBankS"] = "Cells";
    lang::dic["ModuleTypeMain"] = "Main";
    // Two similar prefixes lead to different texts: an entry's ModuleTypeName reads ModuleTypeMain
    // and gives "Main", while the type's own Name reads ModuleTypeNameMain and gives "Main slot".
    lang::dic["ModuleTypeNameMain"] = "Main slot";
    lang::dic["ModuleClass2D"] = "Class 2 D";
    lang::dic["ShipTypeThorn"] = "Thorn fighter";
    EXPECT_EQ(FragmentCanonWeapon::SecondD->ModuleSubTypeName(), "Fragment cannon");
    EXPECT_EQ(ShieldCellBank::FirstD->ModuleSubTypeNameShort(), "Cells");
    EXPECT_EQ(PowerPlant::SecondE->ModuleTypeName(), "Main");
    EXPECT_EQ(ModuleType::MainModule.Name(), "Main slot");
    EXPECT_EQ(FragmentCanonWeapon::SecondD->ModuleClassName(), "Class 2 D");
    EXPECT_EQ(Thrusters::FourC->ModuleClassName(), "4C"); // falls back to the code
    // Unlike the class name, a sub type or type name has no fallback: a missing text gives an
    // empty optional that the caller must handle.
    EXPECT_EQ(Thrusters::FourC->ModuleSubTypeName(), std::nullopt);
    EXPECT_EQ(ShieldsBooster::BoosterE->ModuleTypeName(), std::nullopt);
    const ModuleParams thorn = FighterHangar::FighterHangarFiveD->GetParams();
    // find returns a pointer that is null for an absent key, so it is checked before being
    // followed.
    ASSERT_NE(thorn.find("fightersType"), nullptr);
    EXPECT_EQ(std::get<std::string>(*thorn.find("fightersType")), "Thorn fighter");
    const ModuleParams rogue = FighterHangar::FighterHangarFive->GetParams();
    ASSERT_NE(rogue.find("fightersType"), nullptr);
    // The key is present here although it has no text to show; its value is then monostate. Code
    // that reads it must test which alternative is held, because std::get for a string would
    // throw.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*rogue.find("fightersType")));
}

// A hull's cost is a factor multiplied by the base cost of the player's current ship type. Without
// a ship type the factor itself comes back, as if the base cost were 1.
TEST_F(Catalogue, HullPriceIsAShareOfThePlayersShipType) {
    // The ship table must be filled before ShipType::ION is read below; this suite does not load
    // it elsewhere.
    ShipType::Init();
    EXPECT_EQ(Hull::Military->cost(), 0.5);
    EXPECT_EQ(Hull::Mirrored->cost(), 0.35);
    const ShipType* playerType = ShipType::ION; // baseCost 32000
    // The lambda refers to the local variable, so assigning to playerType later changes what the
    // source returns without installing it again.
    ShipType::setPlayerShipTypeSource([&] { return playerType; });
    EXPECT_EQ(Hull::Military->cost(), 16000);
    // Written as a product so that the expected number is rounded like the calculated one; it
    // comes to about 11200.
    EXPECT_EQ(Hull::Mirrored->cost(), 0.35 * 32000);
    // 4800 of 32000 is a factor of 0.15.
    EXPECT_EQ(Hull::Reinforced->cost(), 4800);
    EXPECT_EQ(Hull::Light->cost(), 0);
    // Other modules keep their own fixed price whatever ship the player has.
    EXPECT_EQ(PowerPlant::SecondE->cost(), 2000);
    playerType = nullptr; // no ship loaded yet
    // A source that returns null must give the same price as no source at all, so the cost can be
    // asked for before a ship is there.
    EXPECT_EQ(Hull::Military->cost(), 0.5);
}

// Stands outside the fixture and so builds its own catalogue. Building with true adds 500 to the
// jump range of the boosters: 7.75 becomes 507.75.
TEST(CatalogueDebug, DebugBuildBoostersReachFurther) {
    // Init does not add to a catalogue that is already filled, so it has to be emptied before the
    // flag can take effect.
    ModuleCatalogue::reset();
    ModuleCatalogue::Init(true);
    EXPECT_EQ(DeepSpaceDriveBooster::ThirdC->jumpRange, 507.75);
    EXPECT_EQ(DeepSpaceDriveBooster::FiveC->jumpRange, 510.5);
    // The catalogue is shared by the whole process, so the ordinary values are put back for
    // whatever test runs next. The last check confirms that nothing of the larger range remains.
    ModuleCatalogue::reset();
    ModuleCatalogue::Init();
    EXPECT_EQ(DeepSpaceDriveBooster::ThirdC->jumpRange, 7.75);
}

} // namespace
