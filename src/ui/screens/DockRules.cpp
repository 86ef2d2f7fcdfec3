/*
 * Works out the dock's prices, refusals and compared figures from the arguments alone. Two parts
 * also change state: SupplyCost rewrites a module's ammunition counters, and Stepper remembers the
 * last change. Transfer costs pass the distance through TransferDistance and then TransferRate,
 * and the purchase checks return the first refusal they meet. CompareNumber brings the fitted
 * module's figure to its upgraded value with AddUpgradeBoost and takes the direction of its colour
 * from LowerIsBetter.
 */
#include "ui/screens/DockRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/io/NumberFormat.h"
#include "data/ShipPurposeType.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoRack.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/Fitting/Modules.h"

using engine::toInt32;

double DockRules::TransferDistance(double lightYears) {
    return lightYears == 0 ? 1 : lightYears;
}

// The band reached sets the rate for the whole distance, not just the part beyond the limit: 200
// light years give 200 x 0.1 = 20, while 201 give 201 x 0.053 = 10.653.
double DockRules::TransferRate(double lightYears) {
    if (lightYears > 1000) return 0.043;
    if (lightYears > 200) return 0.053;
    return 0.1;
}

int32_t DockRules::ShipTransferCost(double lightYears, int32_t baseCost, const ShipPurposeType* purpose) {
    const double d = TransferDistance(lightYears);
    int32_t price = toInt32(d * TransferRate(d) * std::sqrt(static_cast<double>(baseCost)));
    // An addition and not a minimum, made before the purpose factor: a price of 400 becomes 1400,
    // and an explorer then pays 840.
    if (price < 1000) price += 1000;
    double factor = 1;
    // Purposes are shared objects compared by address; null or another purpose keeps the factor at
    // 1.
    if (purpose == &ShipPurposeType::Combat) factor = 1.2;
    else if (purpose == &ShipPurposeType::Explorer) factor = 0.6;
    else if (purpose == &ShipPurposeType::Freighter) factor = 1.35;
    if (factor != 1) price = toInt32(price * factor);
    return price;
}

int32_t DockRules::ModuleTransferCost(double lightYears, double mass) {
    const double d = TransferDistance(lightYears);
    const int32_t tonnes = toInt32(mass);
    int32_t cost = toInt32(d * TransferRate(d) * std::sqrt(static_cast<double>(tonnes)));
    if (cost < 500) cost += 500;
    return cost;
}

int32_t DockRules::ModuleSalePrice(const Module& module) {
    if (!module.Type()) return 0;
    return toInt32(module.Type()->cost() * module.integrityPercent());
}

double DockRules::TradeInValue(const Module& module, int32_t slot) {
    if (!module.Type()) return 0;
    const double price = module.Type()->cost();
    return slot == 0 ? price : price * module.integrityPercent();
}

int64_t DockRules::ResaleValue(int32_t shipValue) {
    return shipValue < 0 ? 20000 : shipValue;
}

// The order decides which reason the player sees when several apply. Debug lifts the faction check
// alone, so cargo and money still refuse.
DockRules::ShipBuyRefusal DockRules::CheckShipPurchase(const ShipBuyFigures& f) {
    if (f.cargo > f.cargoRoom) return ShipBuyRefusal::Cargo;
    if (f.balance + f.resale < f.price) return ShipBuyRefusal::Money;
    if (f.standing < f.required && !f.debug) return ShipBuyRefusal::Faction;
    return ShipBuyRefusal::None;
}

bool DockRules::SingletonBlocked(bool singleton, int32_t sameCategoryAt, int32_t slot, bool slotHoldsModule) {
    if (!singleton || sameCategoryAt < 0) return false;
    // Replacing the module of its own category in its own slot is allowed;
    // into an empty slot any fitted copy blocks, the one in slot 0 too.
    return slotHoldsModule ? sameCategoryAt != slot : true;
}

DockRules::ModuleBuyRefusal DockRules::CheckModulePurchase(const ModuleBuyFigures& f) {
    if ((f.slot == 0 || f.buysHull) && f.hull < f.hullMax) return ModuleBuyRefusal::HullDamaged;
    if (SingletonBlocked(f.singleton, f.sameCategoryAt, f.slot, f.slotHoldsModule)) return ModuleBuyRefusal::Singleton;
    // The trade-in can carry a fraction, so truncation comes after the sum: 100 + 49.5 - 150 is
    // -0.5, which truncates to zero and passes.
    const double remaining = std::trunc(f.balance + f.tradeIn - f.price);
    if (remaining < 0) return ModuleBuyRefusal::Credits;
    if (f.slotSizeMax < f.size) return ModuleBuyRefusal::Size;
    return ModuleBuyRefusal::None;
}

bool DockRules::OfferStorage(double balance, double price, double oldPrice, bool buysHull) {
    return price <= balance && oldPrice > 0 && !buysHull;
}

bool DockRules::FitsSlotSize(int32_t size, int32_t minSize, int32_t maxSize) {
    return minSize <= size && size <= maxSize;
}

bool DockRules::Buyable(const BaseModule& entry, int32_t minSize, int32_t maxSize, bool shipExists,
                        int32_t hangarMax) {
    bool ok = FitsSlotSize(entry.mClass, minSize, maxSize);
    if (entry.category == &ModuleSubType::FighterHangar && shipExists && (hangarMax < 0 || hangarMax < entry.mClass))
        ok = false;
    return ok;
}

bool DockRules::RackRemovalBlocked(const Module* fitted, int32_t fullCargo, int32_t cargoAboard) {
    if (!fitted || !fitted->Type()) return false;
    const auto* rack = dynamic_cast<const CargoRack*>(fitted->Type());
    // Other module types give a null rack and never block. With room for 64, a rack of 16 and 50
    // aboard, 48 < 50 blocks the removal; 48 aboard would pass.
    return rack && fullCargo - rack->capacity < cargoAboard;
}

bool DockRules::StorageListed(const BaseModule& entry, const ModuleSubType* categoryRestriction,
                              const ModuleType* slotKind) {
    // A restricted slot takes its exact category, main modules included; without a restriction
    // main modules are left out. The kind test below applies in both cases, and lets military
    // modules into optional slots but not the reverse.
    if (categoryRestriction) {
        if (entry.category != categoryRestriction) return false;
    } else if (entry.type == &ModuleType::MainModule) {
        return false;
    }
    return entry.type == slotKind || (slotKind == &ModuleType::Optional && entry.type == &ModuleType::Military);
}

bool DockRules::StoredHere(const std::string& station, const std::string& here) {
    return station == here || station == "none" || station.empty();
}

bool DockRules::StorageGreyed(int32_t size, int32_t minSize, int32_t maxSize, const std::string& station,
                              const std::string& here) {
    return !FitsSlotSize(size, minSize, maxSize) || (station != here && station != "none");
}

int32_t DockRules::RepairPrice(int32_t slot, double price, double condition, int32_t shipBaseCost) {
    const double wear = 1 - condition;
    int32_t e = toInt32(std::sqrt(price) * 3 * wear);
    // The + 1 keeps the product above zero for a hull without a price: with a ship price of
    // 1,000,000 and condition 0.5 this gives 1000 x 0.5 = 500, tripled below to 1500.
    if (slot == 0 && e == 0) e = toInt32(std::sqrt(static_cast<double>(shipBaseCost) * (price + 1)) * wear);
    if (slot == 0) e = engine::wrapMul(e, 3);
    // Applied after the tripling; a module at full condition stays at 0.
    if (e <= 9 && condition < 1) e = 10;
    return e;
}

int32_t DockRules::RowRepairPrice(double price, double condition) {
    return toInt32(std::sqrt(price) * 3 * (1 - condition));
}

int32_t DockRules::RepairTotal(int64_t sum) {
    // A sum of 0 stays 0, so a ship with nothing to repair is not charged the minimum.
    if (sum >= 1 && sum <= 99) return 100;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The counters are normalised even when only a price is asked. Filling returns 0, so a caller that
// charges must take the price first, with fill false.
int32_t DockRules::SupplyCost(Module& m, bool fill) {
    const BaseModule* t = m.Type();
    if (!t) return 0;
    const int32_t full = t->fullAmmo;
    const bool hangar = t->category == &ModuleSubType::FighterHangar;
    if (m.totalAmmo > full) m.totalAmmo = full;
    if (hangar && m.ammo >= 1) {
        // The cap at full drops any surplus fighters. Clearing ammo afterwards keeps them from
        // being counted twice in the sum below.
        m.totalAmmo = std::min(full, m.totalAmmo + m.ammo);
        m.ammo = 0;
    }
    int32_t cost = 0;
    if (static_cast<int64_t>(m.ammo) + m.totalAmmo < full) {
        if (fill) {
            m.totalAmmo = full;
            m.ammo = 0;
        } else {
            const double k = hangar ? 1 : t->mClass;
            // A unit costs at least 1 credit, times the module's class except for hangars: 2
            // missing at 0.5 each in class 3 cost 2 x 1 x 3 = 6.
            cost = toInt32(static_cast<double>(full - m.totalAmmo - m.ammo) * std::max(1.0, t->ammoCost) * k);
        }
    }
    // Outside the shortage test, because this category gets both counters full even when their sum
    // already reached full.
    if (fill && t->category == &ModuleSubType::CargoDroneController) {
        m.totalAmmo = full;
        m.ammo = full;
    }
    return cost;
}

int32_t DockRules::SupplyCost(Modules& modules, bool fill) {
    int32_t total = 0;
    for (auto& m : modules.ModulesBlocks)
        if (m) total = toInt32(static_cast<double>(total) + SupplyCost(*m, fill));
    return total;
}

double DockRules::FuelPrice(double fuelMax, double fuel) {
    return std::max(0.0, fuelMax - fuel) * kFuelUnitPrice;
}

int32_t DockRules::FuelCharge(double fuelMax, double fuel) { return toInt32(FuelPrice(fuelMax, fuel)); }

int32_t DockRules::DronesToBuy(double asked, double balance, int32_t freeCargo) {
    const int32_t affordable = toInt32(balance / kDronePrice);
    const int32_t n = toInt32(std::min(asked, static_cast<double>(affordable)));
    // The outer max turns negative room or a negative balance into 0. Asked 10 with 750 credits
    // and room for 5: 7 are affordable, 5 are bought.
    return std::max(0, std::min(n, freeCargo));
}

int32_t DockRules::Stepper::change(double nowMs) {
    int32_t step = 1;
    if (nowMs - lastChange < 100) {
        ++fastChanges;
        // The integer division comes first, so the step rises in jumps: the tenth fast change
        // gives 10 / 10 x 3 + 1 = 4, the twentieth 7.
        step = fastChanges / 10 * 3 + 1;
    } else {
        fastChanges = 0;
    }
    lastChange = nowMs;
    return step;
}

uint32_t DockRules::PackColor(double red, double green, double blue, double alpha) {
    // Clamping each channel to one byte keeps the additions from carrying into a neighbour: alpha
    // 192, red 255, green 128, blue 0 give 0xC0FF8000.
    auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(toInt32(v), 0, 255)); };
    return (channel(alpha) << 24) + (channel(red) << 16) + (channel(green) << 8) + channel(blue);
}

uint32_t DockRules::ShipColorWord(uint32_t rgb, double alpha) {
    // An alpha of 0.75 gives 192, and 1 gives 256, whose bit is shifted out. Alpha 0 leaves the
    // same zero byte as 1, which LoadedAlpha reads as 1.
    const uint32_t top = static_cast<uint32_t>(engine::shl(toInt32(alpha * 256), 24));
    return (rgb & 0xFFFFFFu) + top;
}

double DockRules::LoadedAlpha(uint32_t word) {
    const uint32_t top = word >> 24;
    return top == 0 ? 1.0 : top / 256.0;
}

int32_t DockRules::AlphaSliderValue(double alpha) {
    return toInt32(alpha * 256);
}

double DockRules::AddUpgradeBoost(const ModuleUpgradeBoost* boost, const std::string& name, double value) {
    if (boost) {
        const ModuleUpgradeBoost& b = *boost;
        const std::pair<const char*, double> deltas[] = {
            {"mass", b.mass},           {"power", b.power},         {"reg_broken", b.reg_broken},
            {"reg", b.reg},             {"bootTime", b.bootTime},   {"distance", b.distance},
            {"maxFuel", b.maxFuel},     {"optimalMass", b.optimalMass}, {"powerDraw", b.powerDraw},
            {"powerGen", b.powerGen},   {"damage", b.damage},       {"speedfire", b.speedfire},
            {"temperatureIncr", b.temperatureIncr}, {"weaponrange", b.weaponrange},
            {"bulletSpeed", b.bulletSpeed},
        };
        // Shield strength goes the other way: 100 with a delta of 0.25 becomes 100 / 1.25 = 80,
        // while a damage of 100 with 0.5 becomes 150. A name not in the table is only floored.
        if (name == "shieldStrength") {
            value = value / (1 + b.shieldStrength);
        } else {
            for (const auto& [key, d] : deltas)
                if (name == key) {
                    value = value * (1 + d);
                    break;
                }
        }
    }
    return std::floor(value * 100) / 100;
}

bool DockRules::LowerIsBetter(const std::string& name) {
    for (const char* n : {"mass", "power", "temperatureIncr", "powerDraw", "bootTime", "massMultiplier"})
        if (name == n) return true;
    return false;
}

DockRules::Compared DockRules::CompareNumber(const std::string& name, double value, const double* old,
                                             const ModuleUpgradeBoost* oldBoost, const std::string& unit) {
    using engine::NumberFormat;
    if (!old) return {NumberFormat::toString(value) + unit, kNeutral};
    // Floored like the old figure, so that digits beyond the second decimal don't show up as a
    // change.
    const double n = std::floor(value * 100) / 100;
    const double o = AddUpgradeBoost(oldBoost, name, *old);
    // An old figure of 0 can't be divided by: a positive new one counts as +100 percent, otherwise
    // there is no change.
    const double p = o == 0 ? (n > 0 ? 100 : 0) : (n - o) / o * 100;
    Compared c;
    c.text = NumberFormat::toString(n) + " (" + (p > 0 ? "+" : "") + NumberFormat::toString(std::floor(p)) + "%)" + unit;
    // The colour uses the unfloored change, so a rise of 0.4 percent reads as +0% and is still
    // coloured. A mass going from 120 to 90 gives -25, turned to a score of 25: better.
    const double score = LowerIsBetter(name) ? -p : p;
    c.colour = score > 0 ? kBetter : score < 0 ? kWorse : kNeutral;
    return c;
}
