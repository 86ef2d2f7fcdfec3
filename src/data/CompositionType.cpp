/*
 * Builds each material or gas as a static constant from a type name, a pointer to a number table
 * and that table's length. Name looks the type name up in the language dictionary, and AllTypes
 * lists the constants' addresses in a fixed order.
 */
#include "data/CompositionType.h"

#include "base/lang.h"

namespace {
// These tables have static storage, so pointers to them stay valid for the whole run; their
// lengths vary from 2 to 9.
constexpr uint32_t kRock[] = {800, 780, 690};
constexpr uint32_t kIron[] = {425, 515, 453};
constexpr uint32_t kArgon[] = {750, 765, 775};
constexpr uint32_t kIce[] = {740, 920, 1450, 1950};
constexpr uint32_t kHelium[] = {587, 686, 706, 667, 388, 501, 781, 447, 728};
constexpr uint32_t kMethane[] = {720, 618, 887, 865};
constexpr uint32_t kHydrogen[] = {655, 490, 435};
constexpr uint32_t kCarbonDioxide[] = {667, 720, 620};
constexpr uint32_t kOxygen[] = {560, 630};
constexpr uint32_t kNitrogen[] = {390, 750, 680};
constexpr uint32_t kSulphurDioxide[] = {1380, 760, 480};
constexpr uint32_t kWater[] = {836, 740};
constexpr uint32_t kAmmonia[] = {540, 790};
} // namespace

// Expands to two constructor arguments, the table and its element count: kRock gives 12 / 4 = 3.
// It needs a real array, as sizeof on a pointer would give a wrong count.
#define ORV_WAVE(a) a, static_cast<int>(sizeof(a) / sizeof(a[0]))
const CompositionType CompositionType::Rock{"Rock", ORV_WAVE(kRock)};
// The member and its type name differ here, so the text key is MaterialIron, not MaterialMetal.
const CompositionType CompositionType::Metal{"Iron", ORV_WAVE(kIron)};
const CompositionType CompositionType::Argon{"Argon", ORV_WAVE(kArgon)};
const CompositionType CompositionType::Ice{"Ice", ORV_WAVE(kIce)};
const CompositionType CompositionType::Helium{"Helium", ORV_WAVE(kHelium)};
const CompositionType CompositionType::Methane{"Methane", ORV_WAVE(kMethane)};
const CompositionType CompositionType::Hydrogen{"Hydrogen", ORV_WAVE(kHydrogen)};
const CompositionType CompositionType::CarbonDioxide{"CarbonDioxide", ORV_WAVE(kCarbonDioxide)};
const CompositionType CompositionType::Oxygen{"Oxygen", ORV_WAVE(kOxygen)};
const CompositionType CompositionType::Nitrogen{"Nitrogen", ORV_WAVE(kNitrogen)};
const CompositionType CompositionType::SulphurDioxide{"SulphurDioxide", ORV_WAVE(kSulphurDioxide)};
const CompositionType CompositionType::Water{"Water", ORV_WAVE(kWater)};
const CompositionType CompositionType::Ammonia{"Ammonia", ORV_WAVE(kAmmonia)};
#undef ORV_WAVE

// Without an entry for the key the bare type name is shown, such as "Ice" for MaterialIce.
std::string CompositionType::Name() const {
    return lang::textOr(std::string("Material") + _typeName, std::string(_typeName));
}

// Built on the first call and shared afterwards; a new constant must be added by hand to be
// listed.
const std::vector<const CompositionType*>& CompositionType::AllTypes() {
    static const std::vector<const CompositionType*> list{
        &Rock, &Metal, &Argon, &Ice, &Helium, &Methane, &Hydrogen,
        &CarbonDioxide, &Oxygen, &Nitrogen, &SulphurDioxide, &Water, &Ammonia};
    return list;
}
