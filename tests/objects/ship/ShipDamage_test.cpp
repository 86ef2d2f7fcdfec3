// Damage by kind against shields and hull, the kill check and the kill rewards.
#include <cmath>

#include "ShipTestSupport.h"
#include "data/DamageType.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/modules/Hull.h"
#include "system/Fitting/Modules.h"

using namespace shiptest;

namespace {

// Hits ships with known damage and compares shield, hull, temperature and flags with figures
// worked out from the ship's own factors, so retuned ship data does not break the expectations.
// Damage goes through AddDamage, which drains the shield first and the hull once the shield is
// gone, and sets killMe when the hull falls below zero. Rewards come later, from Destroy, and
// depend on bountyForPlayer, which a hull hit by the player sets. Messages, sounds and rewards are
// read back from the fixture's shared log, so loops over several cases clear it before each one.
struct Koefs {
    double kin, therm, expl, armour, pip;
};

// Slot 0 must hold the hull module, because the cast result is used at once. The resistances
// belong to the module type, while armour and pip factors belong to this ship's info.
Koefs koefsOf(Ship& s) {
    const auto* h = dynamic_cast<const Hull*>(s.modules->at(0)->Type());
    // A resistance of NaN counts as 1.0, that is, no change to the damage; left as NaN it would
    // make every expected value NaN.
    auto k = [](double v) { return std::isnan(v) ? 1.0 : v; };
    return {k(h->KineticResistKoef), k(h->thermalResistKoef), k(h->ExplosionResistKoef), s.info->armorStrenght,
            s.info->ShieldsPipDmgKoefDecrease};
}

}  // namespace

class ShipDamage : public ShipTest {};

// The shield of 1000 is far above the hit, so nothing here reaches the break or overshoot rules.
// With pip and kinetic factors of 1, ThermoKinetic takes 75 * 0.7 = 52.5 from the shield and 75 *
// 0.3 = 22.5 from the hull.
TEST_F(ShipDamage, ShieldStageByKind) {
    // 100 raw damage is 75 effective; the table gives shield loss and hull loss in units of 75 * pip.
    struct Case {
        const DamageType* kind;
        double shieldLoss;       // times s
        double hullLossKin;      // times s * kinetic factor
        double tempPerHeatTherm; // temperature rise per heat, times thermal factor
        bool slowed;
    };
    // Hook is the odd one out: it leaves the shield alone, puts its full damage on the hull and
    // slows the ship. Thermo is the one kind that heats through a shield: heat 30 gives 30 / 3 =
    // 10 degrees times the thermal factor.
    const Case cases[] = {
        {&DamageType::Plasma, 1.0, 0, 0, false},      {&DamageType::Hook, 0.0, 1.0, 0, true},
        {&DamageType::Gauss, 1.0, 0, 0, false},       {&DamageType::Kinetic, 0.5, 0, 0, false},
        {&DamageType::ThermoKinetic, 0.7, 0.3, 0, false}, {&DamageType::Thermo, 1.0, 0, 1.0 / 3, false},
        {&DamageType::Explosion, 0.5, 0, 0, false},   {nullptr, 1.0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? c.kind->_typeName : "none");
        // A new ship for each kind keeps heat, slowing and hull loss from carrying over into the
        // next row.
        auto s = make(ShipType::HAWK, &NPCType::Explorer);
        s->info->Shield(1000);
        s->info->ShieldIsBroken(false);
        s->speedX = 10;
        s->speed = 10;
        const Koefs k = koefsOf(*s);
        const double hull0 = s->info->Hull(), temp0 = s->info->Temperature;
        s->AddDamage(100, c.kind, nullptr, 30);
        const double sDmg = 75 * k.pip;
        EXPECT_NEAR(s->info->Shield(), 1000 - sDmg * c.shieldLoss, 1e-9);
        EXPECT_NEAR(s->info->Hull(), hull0 - sDmg * c.hullLossKin * k.kin, 1e-9);
        EXPECT_NEAR(s->info->Temperature, temp0 + 30 * c.tempPerHeatTherm * k.therm, 1e-9);
        EXPECT_EQ(s->speedX < 10, c.slowed);
        EXPECT_FALSE(s->bountyForPlayer);
    }
}

// Raw damage 10 is 7.5 effective, then scaled by armour, the kind's factor and its resistance.
// With all ship factors at 1, Gauss takes 7.5 * 0.7 = 5.25 and Thermo 3.75, while Thermo's heat of
// 30 adds 30 / 1.5 = 20 degrees.
TEST_F(ShipDamage, HullStageByKind) {
    struct Case {
        const DamageType* kind;
        double factor;  // hull loss per h, resistances applied below
        // Index into the array r built after the hit, so the order there must match these numbers.
        int resist;     // 0 kinetic, 1 thermal, 2 explosion, 3 kinetic*thermal
        double tempPerHeat;
    };
    const Case cases[] = {
        {&DamageType::Hook, 1.0, 0, 0},        {&DamageType::Gauss, 0.7, 1, 0},
        {&DamageType::Plasma, 1.0, 1, 0},      {&DamageType::Kinetic, 1.0, 0, 0},
        {&DamageType::Thermo, 0.5, 1, 1 / 1.5}, {&DamageType::ThermoKinetic, 1.0, 3, 0},
        {&DamageType::Explosion, 1.0, 2, 0},   {nullptr, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? c.kind->_typeName : "none");
        auto player = makePlayer(ShipType::HAWK);
        auto s = make(ShipType::HAWK, &NPCType::Explorer);
        s->info->Shield(0);
        const Koefs k = koefsOf(*s);
        Module* hullMod = s->modules->at(0);
        const double hull0 = s->info->Hull();
        // Which slot the wear draw will hit (the draw happens after the loss).
        const uint32_t ptr = Rndm::pointer();
        // Makes the same draw that AddDamage will make for an explosion; putting the pointer back
        // afterwards lets the real call get the same slot. Other kinds get -1, which matches no
        // slot.
        const int32_t wearSlot = c.kind == &DamageType::Explosion ? Rndm::integer(0, s->modules->size()) : -1;
        Rndm::pointer(ptr);
        const double temp0 = s->info->Temperature;
        s->AddDamage(10, c.kind, player.get(), 30);
        const double r[] = {k.kin, k.therm, k.expl, k.kin * k.therm};
        double expected = hull0 - 7.5 * k.armour * c.factor * r[c.resist];
        // Wear on slot 0 lands on the hull module itself and lowers the hull by a further
        // thirtieth of its maximum integrity, for example 10 for a maximum of 300.
        if (wearSlot == 0) expected -= hullMod->integrityMax / 30;
        EXPECT_NEAR(s->info->Hull(), expected, 1e-6);
        EXPECT_NEAR(s->info->Temperature, temp0 + 30 * c.tempPerHeat * k.therm, 1e-9);
        // This holds for the row without a kind too, although its factor of 0 means the hull loses
        // nothing.
        EXPECT_TRUE(s->bountyForPlayer) << "a hull hit by the player marks the bounty";
        // Clears the shared player pointer before the next case makes its own player.
        ShipsManager::player_ship.reset();
    }
}

// The hit is 750 effective against a shield of 10. What is left over is dropped, not passed on to
// the hull.
TEST_F(ShipDamage, ShieldOvershootBreaksAndExcessIsLost) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->info->Shield(10);
    const double hull0 = s->info->Hull();
    s->AddDamage(1000, &DamageType::Plasma, nullptr, 0);
    EXPECT_EQ(s->info->Shield(), 0);
    EXPECT_TRUE(s->info->ShieldIsBroken());
    EXPECT_EQ(s->info->Hull(), hull0);
    EXPECT_EQ(count("sound", EffectsSound::PowerOff.Name()), 1u);
    // Broken shields send the next hit to the hull.
    s->AddDamage(10, &DamageType::Kinetic, nullptr, 0);
    EXPECT_LT(s->info->Hull(), hull0);
}

TEST_F(ShipDamage, GaussFromAutomatonHitsHarder) {
    auto atk = make(ShipType::AUTOMATON, &NPCType::Automaton);
    auto plain = make(ShipType::HAWK, &NPCType::Pirate);
    auto a = make(ShipType::HAWK, &NPCType::Explorer);
    auto b = make(ShipType::HAWK, &NPCType::Explorer);
    a->info->Shield(1000);
    b->info->Shield(1000);
    a->AddDamage(100, &DamageType::Gauss, atk.get(), 0);
    b->AddDamage(100, &DamageType::Gauss, plain.get(), 0);
    EXPECT_NEAR(1000 - a->info->Shield(), 1.5 * (1000 - b->info->Shield()), 1e-9);
}

// The kill test is strict: a hull of exactly 0 survives.
TEST_F(ShipDamage, KillOnlyBelowZero) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->info->Shield(0);
    s->info->ShieldIsBroken(true);
    const Koefs k = koefsOf(*s);
    // Leave exactly 0: no kill.
    s->info->Hull(75 * k.armour * k.kin);
    s->AddDamage(100, &DamageType::Kinetic, nullptr, 0);
    EXPECT_NEAR(s->info->Hull(), 0, 1e-9);
    EXPECT_FALSE(s->killMe);
    // Removes any rounding residue, so the next small hit, 0.75 before the ship's factors, surely
    // goes below zero. The hull is then stored as 0, not as a negative number.
    s->info->Hull(0);
    s->AddDamage(1, &DamageType::Kinetic, nullptr, 0);
    EXPECT_TRUE(s->killMe);
    EXPECT_EQ(s->info->Hull(), 0);
    // A marked ship ignores further hits.
    s->AddDamage(1000, &DamageType::Kinetic, nullptr, 0);
    EXPECT_EQ(s->info->Hull(), 0);
}

// A hit by a fighter registers its MasterShip as well, in front of the fighter.
TEST_F(ShipDamage, AttackersAreRegisteredCarrierFirstAndLawCostsKarmaOnce) {
    auto player = makePlayer(ShipType::HAWK);
    auto carrier = make(ShipType::HAWK, &NPCType::Enemy, "carrier");
    auto fighter = make(ShipType::HAWK, &NPCType::Fighter, "fighter");
    fighter->MasterShip = carrier;
    auto victim = make(ShipType::HAWK, &NPCType::Explorer);
    victim->info->Shield(1000);
    victim->AddDamage(1, &DamageType::Kinetic, fighter.get(), 0);
    ASSERT_EQ(victim->info->MASS_LOCK.size(), 2u);
    EXPECT_EQ(victim->info->MASS_LOCK[0].lock(), carrier);
    EXPECT_EQ(victim->info->MASS_LOCK[1].lock(), fighter);

    auto cop = make(ShipType::HAWK, &NPCType::LawForces);
    cop->info->Shield(1000);
    const int32_t karma0 = Save::current->_extra->karma;
    cop->AddDamage(1, &DamageType::Kinetic, player.get(), 0);
    // The repeated hit by the same player must cost no further karma.
    cop->AddDamage(1, &DamageType::Kinetic, player.get(), 0);
    EXPECT_EQ(Save::current->_extra->karma, karma0 - 1);
}

TEST_F(ShipDamage, PirateKillPaysBountyByRarityAndLevel) {
    struct Case {
        const ShipType* type;
        double extra;
    };
    for (const Case& c : {Case{ShipType::HAWK, 0}, Case{ShipType::TITAN, 150000}}) {
        SCOPED_TRACE(c.type->_typeName);
        log.clear();
        // A new save starts with no vouchers, so exactly one is expected in each case.
        Save::current = std::make_shared<Save>();
        auto player = makePlayer(ShipType::HAWK);
        auto pirate = make(c.type, &NPCType::Pirate, "Skull");
        pirate->Level = &ShipLevel::Level1;
        services->bountySystem = [] { return std::string("Sol"); };
        randomValue = 0;  // no random part, no karma
        pirate->info->Shield(0);
        pirate->info->ShieldIsBroken(true);
        // Nearly no hull is left, so a single hit kills; passing the player as attacker earns the
        // bounty.
        pirate->info->Hull(0.0001);
        pirate->AddDamage(100, &DamageType::Kinetic, player.get(), 0);
        ASSERT_TRUE(pirate->killMe);
        pirate->Destroy();
        // For example, rare 2 gives G = 100000; a level percentage of 0.8 would add 20000, and the
        // Titan's extra 150000 would make 270000. The cast drops any fraction.
        const double G = (12.0 - c.type->rare) * 10000;
        const int32_t expected = static_cast<int32_t>(G + G * (1 - ShipLevel::Level1._percentLevel) + c.extra);
        const auto& vouchers = Save::current->_progress->bounty;
        ASSERT_EQ(vouchers.size(), 1u);
        EXPECT_EQ(vouchers[0]->Bounty, expected);
        EXPECT_EQ(vouchers[0]->PirateName, "Skull");
        EXPECT_EQ(vouchers[0]->SystemName, "Sol");
        EXPECT_EQ(count("daily", "PiratesHunt"), 1u);
        EXPECT_EQ(count("daily", "RareCannonUser"), 1u);
        EXPECT_EQ(count(Events::SHIP_DESTROYED), 1u);
        EXPECT_EQ(count(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_SHIP_DESTROYED_Skull"), 1u);
        // Destroy releases info, so nothing may read the ship's hull or cargo after it.
        EXPECT_EQ(pirate->info, nullptr);
        ShipsManager::player_ship.reset();
    }
}

// Sets bountyForPlayer by hand instead of firing, so this covers Destroy's choice of reward alone.
TEST_F(ShipDamage, OtherKillRewards) {
    struct Case {
        const ShipType* type;
        const NPCType* behaviour;
        std::string entry, text;
    };
    const Case cases[] = {
        {ShipType::AUTOMATON, &NPCType::Automaton, "achievement", "AlienTech"},
        {ShipType::HAWK, &NPCType::LawForces, "daily", "GuardsHunter"},
        {ShipType::HAWK, &NPCType::Enemy, "daily", "PiratesHunt"},
        {ShipType::AUTOMATON, &NPCType::Pirate, "daily", "PiratesHunt"},  // the behaviour case comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        auto s = make(c.type, c.behaviour);
        s->bountyForPlayer = true;
        s->info->Hull(0);
        s->Destroy();
        EXPECT_EQ(count(c.entry, c.text), 1u);
        // An Automaton hull flown with Pirate behaviour must not also give the alien achievement.
        EXPECT_EQ(count("achievement", "AlienTech"), c.behaviour == &NPCType::Automaton ? 1u : 0u);
    }
    // Without the player's hit nothing is paid.
    log.clear();
    // Same behaviour as the third row, but with bountyForPlayer left unset.
    auto s = make(ShipType::HAWK, &NPCType::Enemy);
    s->info->Hull(-1);
    s->Destroy();
    EXPECT_EQ(count("daily"), 0u);
}

// Materials depend on both type and behaviour: HAWK and ROGUE differ under LawForces, and
// SARF_SCOUT drops none. The lists are compared in order, so the drop order counts as well.
TEST_F(ShipDamage, LootByKind) {
    struct Case {
        const ShipType* type;
        const NPCType* behaviour;
        std::vector<std::string> materials;
    };
    const Case cases[] = {
        {ShipType::HAWK, &NPCType::Pirate, {"WeaponParts", "HeatExchanger"}},
        {ShipType::HAWK, &NPCType::LawForces, {"ShieldEmitters", "NanoCapacitors"}},
        {ShipType::ROGUE, &NPCType::LawForces, {"SensorFragment", "MicroResistors"}},
        {ShipType::SARF_SCOUT, &NPCType::Pirate, {}},
        {ShipType::TITAN, &NPCType::Pirate, {"HeatDispersionPlate", "ConductivePolymers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->_typeName);
        log.clear();
        auto s = make(c.type, c.behaviour);
        s->info->cargo->AddCargoByName("Gold", 45);
        s->DropAllCargo();
        std::vector<std::string> mats;
        int32_t gold = 0;
        for (const auto& e : log) {
            if (e.what == "material") mats.push_back(e.text);
            if (e.what == "box" && e.text == "Gold") {
                // A box entry carries its amount as text in kind. Boxes hold 1 to 19 units, so 45
                // needs at least three, such as 19 + 19 + 7.
                const int32_t n = std::stoi(e.kind);
                EXPECT_GE(n, 1);
                EXPECT_LE(n, 19);
                gold += n;
            }
        }
        EXPECT_EQ(mats, c.materials);
        // The boxes must add up to the whole load, however the split falls, so no unit is lost or
        // doubled.
        EXPECT_EQ(gold, 45);
        EXPECT_EQ(s->info->cargo->cargoTotal(), 0);
    }
}
