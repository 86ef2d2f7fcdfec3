/*
 * Defines the four kinds of volcanism and gives their display texts and a shared list.
 */
#include "data/VulcanismType.h"

#include "base/lang.h"

const VulcanismType VulcanismType::No_Vulcanism{"No_Vulcanism"};
const VulcanismType VulcanismType::Iron_Magma{"Iron_Magma"};
// The type name has an underscore that the member name lacks, so the text key is
// "VulcSilicate_Magma".
const VulcanismType VulcanismType::SilicateMagma{"Silicate_Magma"};
const VulcanismType VulcanismType::Geysers{"Geysers"};

std::string VulcanismType::Name() const {
    return lang::textOr(std::string("Vulc") + _typeName, std::string(_typeName));
}

const std::vector<const VulcanismType*>& VulcanismType::all() {
    // Built once, on the first call.
    static const std::vector<const VulcanismType*> list{&No_Vulcanism, &Iron_Magma, &SilicateMagma, &Geysers};
    return list;
}
