/*
 * Defines the 43 module sub-types, one constant object each, and a table of pointers to them all.
 * Module constructors pass these objects to BaseModule; MineWeapon, for example, hands over
 * ModuleSubType::MineWeapon. The objects are initialised at compile time, so static initialisers
 * elsewhere can use them whatever order the program's sources start up in.
 */
#include "system/modules/ModuleSubType.h"

// constinit turns an initialiser that is not a constant expression into a compile error, instead
// of letting it slip to start-up time.
constinit const ModuleSubType ModuleSubType::CargoRack{"CargoRack"};
constinit const ModuleSubType ModuleSubType::FuelTank{"FuelTank"};
constinit const ModuleSubType ModuleSubType::Hull{"Hull"};
constinit const ModuleSubType ModuleSubType::DeepSpaceDrive{"DeepSpaceDrive"};
constinit const ModuleSubType ModuleSubType::FuelScoop{"FuelScoop"};
constinit const ModuleSubType ModuleSubType::LifeSupport{"LifeSupport"};
constinit const ModuleSubType ModuleSubType::Sensors{"Sensors"};
constinit const ModuleSubType ModuleSubType::CargoScanner{"CargoScanner"};
constinit const ModuleSubType ModuleSubType::PirateScanner{"PirateScanner"};
// Spelled with a z, while the catalogue's class is PhaseAnalyser; a search for one spelling misses
// the other.
constinit const ModuleSubType ModuleSubType::PhaseAnalyzer{"PhaseAnalyzer"};
constinit const ModuleSubType ModuleSubType::PlanetaryVehicle{"PlanetaryVehicle"};
constinit const ModuleSubType ModuleSubType::PlanetScanner{"PlanetScanner"};
constinit const ModuleSubType ModuleSubType::PowerDistributor{"PowerDistributor"};
constinit const ModuleSubType ModuleSubType::PowerPlant{"PowerPlant"};
constinit const ModuleSubType ModuleSubType::Shields{"Shields"};
constinit const ModuleSubType ModuleSubType::Thrusters{"Thrusters"};
constinit const ModuleSubType ModuleSubType::LaserWeapon{"LaserWeapon"};
constinit const ModuleSubType ModuleSubType::GaussWeapon{"GaussWeapon"};
constinit const ModuleSubType ModuleSubType::RailgunWeapon{"RailgunWeapon"};
constinit const ModuleSubType ModuleSubType::SeismicCharges{"SeismicCharges"};
constinit const ModuleSubType ModuleSubType::HookWeapon{"HookWeapon"};
// Double n here, against CanonWeapon among the module classes.
constinit const ModuleSubType ModuleSubType::CannonWeapon{"CannonWeapon"};
// The text is shorter than the identifier, so neither can be worked out from the other.
constinit const ModuleSubType ModuleSubType::FragmentCannonWeapon{"FragmentCannon"};
constinit const ModuleSubType ModuleSubType::PulseLaserWeapon{"PulseLaserWeapon"};
constinit const ModuleSubType ModuleSubType::PlasmaGunWeapon{"PlasmaGunWeapon"};
constinit const ModuleSubType ModuleSubType::MissileWeapon{"MissileWeapon"};
constinit const ModuleSubType ModuleSubType::MiningWeapon{"MiningWeapon"};
constinit const ModuleSubType ModuleSubType::ShieldsBooster{"ShieldsBooster"};
// The text has an extra s after Shield; code that compares texts must use this exact form.
constinit const ModuleSubType ModuleSubType::ShieldCellBank{"ShieldsCellBank"};
constinit const ModuleSubType ModuleSubType::HullReinforcement{"HullReinforcement"};
constinit const ModuleSubType ModuleSubType::DefenceTurret{"DefenceTurret"};
constinit const ModuleSubType ModuleSubType::ChaffLauncher{"ChaffLauncher"};
constinit const ModuleSubType ModuleSubType::SpectrumAnalyzer{"SpectrumAnalyzer"};
constinit const ModuleSubType ModuleSubType::Heatsink{"Heatsink"};
constinit const ModuleSubType ModuleSubType::RepairModule{"RepairModule"};
constinit const ModuleSubType ModuleSubType::DeepSpaceDriveBooster{"DeepSpaceDriveBooster"};
constinit const ModuleSubType ModuleSubType::FighterHangar{"FighterHangar"};
constinit const ModuleSubType ModuleSubType::CargoDroneController{"CargoDroneController"};
constinit const ModuleSubType ModuleSubType::TorpedoWeapon{"TorpedoWeapon"};
constinit const ModuleSubType ModuleSubType::TitanLanceWeapon{"TitanLanceWeapon"};
constinit const ModuleSubType ModuleSubType::MineWeapon{"MineWeapon"};
constinit const ModuleSubType ModuleSubType::ExperimentalBooster{"ExperimentalBooster"};
constinit const ModuleSubType ModuleSubType::Experimental2Booster{"Experimental2Booster"};

// Holds the addresses of the objects above, in the order they are defined, which is not the
// catalogue's build order: this table starts with CargoRack, the catalogue with CanonWeapon. A new
// sub-type needs its definition, its pointer here and a larger size. One pointer too many fails to
// compile, but a size raised without a pointer compiles and leaves a nullptr at the end, which a
// loop over the table would meet.
constinit const std::array<const ModuleSubType*, 43> ModuleSubType::AllTypes = {
    &CargoRack,
    &FuelTank,
    &Hull,
    &DeepSpaceDrive,
    &FuelScoop,
    &LifeSupport,
    &Sensors,
    &CargoScanner,
    &PirateScanner,
    &PhaseAnalyzer,
    &PlanetaryVehicle,
    &PlanetScanner,
    &PowerDistributor,
    &PowerPlant,
    &Shields,
    &Thrusters,
    &LaserWeapon,
    &GaussWeapon,
    &RailgunWeapon,
    &SeismicCharges,
    &HookWeapon,
    &CannonWeapon,
    &FragmentCannonWeapon,
    &PulseLaserWeapon,
    &PlasmaGunWeapon,
    &MissileWeapon,
    &MiningWeapon,
    &ShieldsBooster,
    &ShieldCellBank,
    &HullReinforcement,
    &DefenceTurret,
    &ChaffLauncher,
    &SpectrumAnalyzer,
    &Heatsink,
    &RepairModule,
    &DeepSpaceDriveBooster,
    &FighterHangar,
    &CargoDroneController,
    &TorpedoWeapon,
    &TitanLanceWeapon,
    &MineWeapon,
    &ExperimentalBooster,
    &Experimental2Booster};
