#pragma once
// The dock's rules of trade, kept apart from the pages that show them so that
// each can be checked on its own: what moving a parked ship or a stored module
// between stations costs, what a fitted module sells and trades in for, the
// checks that refuse a ship or module purchase, which stored modules suit a
// slot, the engineer's answer to a tapped recipe, the service prices (repair,
// ammunition, fuel, drones), the drone stepper that speeds up while it is
// pressed quickly, and how a paint colour is packed into the ship's colour word.
//
// Prices are whole credits, truncated toward zero where they are computed;
// credits themselves never wrap (CargoData::AddBalance saturates).
#include <cstdint>
#include <string>

class BaseModule;
class Module;
class ModuleUpgradeBoost;
class Modules;
class ModuleSubType;
class ModuleType;
class ShipPurposeType;

class DockRules {
public:
    // ------------------------------------------------------------ transfers
    // A distance of 0 (both stations in one system) counts as 1 light year.
    static double TransferDistance(double lightYears);
    // Price per light year: 0.1 up to 200, 0.053 up to 1000, 0.043 beyond.
    static double TransferRate(double lightYears);
    // Moving a parked ship: (d x rate) x sqrt(base price), below 1000 raised by
    // 1000, then the purpose factor (combat 1.2, explorer 0.6, freighter 1.35).
    static int32_t ShipTransferCost(double lightYears, int32_t baseCost, const ShipPurposeType* purpose);
    // Moving a stored module: d x rate x sqrt(whole tonnes), below 500 raised by 500.
    static int32_t ModuleTransferCost(double lightYears, double mass);

    // ---------------------------------------------------------- module money
    // What a fitted or stored module sells for: catalogue price x condition.
    static int32_t ModuleSalePrice(const Module& module);
    // What the module in `slot` brings toward a purchase: the sale value, and
    // in the hull slot the full catalogue price whatever its condition.
    static double TradeInValue(const Module& module, int32_t slot);

    // ---------------------------------------------------------- ship purchase
    enum class ShipBuyRefusal { None, Cargo, Money, Faction };
    struct ShipBuyFigures {
        int64_t price = 0;       // the type's base price
        int64_t balance = 0;     // the player's credits
        int64_t resale = 0;      // the flown ship's value (ResaleValue)
        int64_t cargoRoom = 0;   // cargo room of the new type's default fitting
        int64_t cargo = 0;       // cargo aboard
        int64_t standing = 0;    // reputation with the required faction
        int64_t required = 0;    // reputation the type requires
        bool debug = false;      // the faction check is skipped
    };
    static ShipBuyRefusal CheckShipPurchase(const ShipBuyFigures& f);
    // A value below 0 counts as 20000.
    static int64_t ResaleValue(int32_t shipValue);
    // Keeping the old ship is offered only when the credits alone pay.
    static bool CanKeepOldShip(const ShipBuyFigures& f) { return f.balance >= f.price; }

    // -------------------------------------------------------- module purchase
    enum class ModuleBuyRefusal { None, HullDamaged, Singleton, Credits, Size };
    struct ModuleBuyFigures {
        int32_t slot = -1;                 // the target slot
        bool slotHoldsModule = false;      // a module is fitted there
        bool buysHull = false;             // the new entry is a hull
        bool singleton = false;            // the new entry allows one fitted copy
        int32_t sameCategoryAt = -1;       // first slot holding the new entry's category, or -1
        double hull = 0, hullMax = 0;      // the ship's hull points
        double balance = 0, tradeIn = 0, price = 0;
        int32_t slotSizeMax = 0, size = 0; // the slot's largest size, the entry's size
    };
    static ModuleBuyRefusal CheckModulePurchase(const ModuleBuyFigures& f);
    // A single-copy entry is refused when its category is fitted in another
    // slot (any slot, the hull slot included, when the target slot is empty).
    static bool SingletonBlocked(bool singleton, int32_t sameCategoryAt, int32_t slot, bool slotHoldsModule);
    // Storage is offered for the old module when the credits alone pay, the
    // old entry has a price and the new one is no hull.
    static bool OfferStorage(double balance, double price, double oldPrice, bool buysHull);

    // ------------------------------------------------------------- the offer
    // A catalogue entry can go into the slot (size range and fighter hangar room).
    // `hangarMax` is the ship type's largest hangar size, or -1 for none; it is
    // looked at only for a fighter hangar when a ship exists.
    static bool FitsSlotSize(int32_t size, int32_t minSize, int32_t maxSize);
    static bool Buyable(const BaseModule& entry, int32_t minSize, int32_t maxSize, bool shipExists, int32_t hangarMax);
    // Removing a fitted cargo rack may not leave less room than the cargo aboard.
    static bool RackRemovalBlocked(const Module* fitted, int32_t fullCargo, int32_t cargoAboard);

    // ------------------------------------------------------------- storage
    // Whether a stored module of this entry is listed for a slot of this kind.
    static bool StorageListed(const BaseModule& entry, const ModuleSubType* categoryRestriction,
                              const ModuleType* slotKind);
    // A stored module can be fitted here without a transfer ("none" and "" lie everywhere).
    static bool StoredHere(const std::string& station, const std::string& here);
    // Greyed in the list: outside the size range, or lying at another station
    // ("" is greyed, though it can be fitted).
    static bool StorageGreyed(int32_t size, int32_t minSize, int32_t maxSize, const std::string& station,
                              const std::string& here);

    // ------------------------------------------------------------- engineer
    enum class EngineerAnswer { TopLevel, Limit, NoMaterials, AskNext, AskReplace, AskFirst };
    // installedKind: the module's upgrade kind (0 none); level: its level;
    // limit: the engineer's highest level for the category; materials(level):
    // whether the materials of that level's band are in stock.
    template <typename HasMaterials>
    static EngineerAnswer EngineerChoice(uint32_t installedKind, uint32_t recipeKind, uint32_t level, uint32_t limit,
                                         HasMaterials materials) {
        if (installedKind != 0 && installedKind == recipeKind) {
            if (level >= kTopLevel) return EngineerAnswer::TopLevel;
            if (level >= limit) return EngineerAnswer::Limit;
            return materials(level + 1) ? EngineerAnswer::AskNext : EngineerAnswer::NoMaterials;
        }
        if (!materials(1)) return EngineerAnswer::NoMaterials;
        return installedKind != 0 ? EngineerAnswer::AskReplace : EngineerAnswer::AskFirst;
    }
    static constexpr uint32_t kTopLevel = 25;

    // ------------------------------------------------------------- services
    // Repairing one module: sqrt(price) x 3 x wear, and for the hull slot the
    // hull formula when that is 0, tripled; at least 10 while worn.
    // `shipBaseCost` is the flown type's base price.
    static int32_t RepairPrice(int32_t slot, double price, double condition, int32_t shipBaseCost);
    // One module repaired on its own row: the plain sqrt(price) x 3 x wear,
    // whatever its slot, with no minimum (a cheap, slightly worn module is free).
    static int32_t RowRepairPrice(double price, double condition);
    // The full repair: a sum from 1 to 99 is raised to 100.
    static int32_t RepairTotal(int64_t sum);
    // Ammunition: normalises the counters (a hangar's fighters go back into
    // stock) and prices what is missing; with `fill` the stock is filled and
    // the result is 0.
    static int32_t SupplyCost(Module& module, bool fill);
    static int32_t SupplyCost(Modules& modules, bool fill);
    // Station fuel: one price per unit, shown and charged alike in whole
    // credits (the fraction of the last credit is not charged: a price shown
    // as 13 CR takes 13 CR, never 14).
    static constexpr double kFuelUnitPrice = 10;
    static double FuelPrice(double fuelMax, double fuel);
    static int32_t FuelCharge(double fuelMax, double fuel);
    // Drones (100 credits each): as many as asked, paid and stowed, never below 0.
    static constexpr int32_t kDronePrice = 100;
    static int32_t DronesToBuy(double asked, double balance, int32_t freeCargo);

    // The drone stepper: changes less than 100 ms apart speed it up
    // (1 for ten changes, then 4, 7, ...); a pause starts again at 1.
    struct Stepper {
        double lastChange = 0;
        int32_t fastChanges = 0;
        // Records a change at `nowMs`; returns the step of the next change.
        int32_t change(double nowMs);
    };

    // ------------------------------------------------------------- paint
    // The colour word of four channels (each truncated to 0..255 first).
    static uint32_t PackColor(double red, double green, double blue, double alpha);
    // The ship's colour word from its image: RGB plus int(alpha x 256) in the
    // top byte, so an alpha of 1 gives a top byte of 0.
    static uint32_t ShipColorWord(uint32_t rgb, double alpha);
    // The image alpha a colour word loads as: the top byte / 256, or 1 when it is 0.
    static double LoadedAlpha(uint32_t word);
    // The alpha slider's value of an image alpha (256 for 1, shown at 255).
    static int32_t AlphaSliderValue(double alpha);
    // A palette swatch is shown at 0.75, so a pick gives the alpha byte 192.
    static constexpr double kPaletteAlpha = 0.75;

    // ------------------------------------------------------------- parameters
    // A shown value with the module's installed upgrade: sixteen figures take
    // the delta (shield strength divides by it, the rest multiply), then every
    // value is floored to two decimals. A null delta changes nothing.
    static double AddUpgradeBoost(const ModuleUpgradeBoost* boost, const std::string& name, double value);
    // Colours of a compared figure.
    static constexpr uint32_t kNeutral = 0xFFADE1F9u, kBetter = 0xFFACEA9Eu, kWorse = 0xFFEC5555u;
    struct Compared {
        std::string text;
        uint32_t colour = kNeutral;
    };
    // A new figure against the fitted module's (with its upgrade): the value,
    // the change in percent and a colour by whether it improves ("mass",
    // "power" and a few more improve as they fall). `unit` is appended.
    static Compared CompareNumber(const std::string& name, double value, const double* old,
                                  const ModuleUpgradeBoost* oldBoost, const std::string& unit);
    // A figure whose smaller value is better.
    static bool LowerIsBetter(const std::string& name);

    // ------------------------------------------------------------- collection
    // Owned ships kept at stations from which the Collector honour is given.
    static constexpr size_t kCollectorShips = 6;
};
