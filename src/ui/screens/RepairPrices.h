#pragma once
// Prices and figures of the in-flight repairs: what servicing the escorts
// costs, how a damaged module reads in the field-repair list and how many
// repair parts a repair module holds after making a batch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Fleet;
class Module;
class Ship;

class RepairPrices {
public:
    RepairPrices() = delete;

    // Parts one unit of Coltan and one of Bouxite make.
    static constexpr int32_t partsPerBatch = 100;

    // Repairing and refilling one escort ship (repair price plus resupply price).
    static int64_t EscortPrice(Ship& ship);
    // The sum of `price` over the escorts that are with the player; away
    // escorts and empty entries cost nothing.
    static int64_t FleetTotal(const std::vector<std::shared_ptr<Fleet>>& fleet,
                              const std::function<int64_t(Ship&)>& price);
    // "37/60 [62%]": whole integrity, whole maximum, whole per cent (cut toward zero).
    static std::string IntegrityText(const Module& module);
    // Parts after making one batch: at most the module's capacity.
    static int32_t PartsAfterBatch(int32_t parts, int32_t capacity);
};
