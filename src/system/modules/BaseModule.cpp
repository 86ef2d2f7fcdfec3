#include "system/modules/BaseModule.h"

#include "system/ShipType.h"
#include "base/lang.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

namespace {

struct Catalogue {
    std::vector<std::unique_ptr<BaseModule>> owned;
    std::vector<const BaseModule*> entries;
    bool inited = false;
    std::function<const ShipType*()> playerShipType;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

std::optional<std::string> lookUp(const std::string& key) {
    const auto it = lang::dic.find(key);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}

} // namespace

BaseModule::BaseModule(const std::string& code, const ModuleSubType& category_,
                       const ModuleType& type_, const ModuleGrade& grade_)
    : type(&type_), grade(&grade_), category(&category_), mClassName(code) {}

double BaseModule::cost() const {
    if (category == &ModuleSubType::Hull) {
        const auto& source = catalogue().playerShipType;
        const ShipType* playerType = source ? source() : nullptr;
        if (playerType != nullptr) return _cost * static_cast<double>(playerType->baseCost);
    }
    return _cost;
}

std::optional<std::string> BaseModule::ModuleSubTypeName() const {
    return lookUp(std::string("ModuleSubType") + category->_typeName);
}

std::optional<std::string> BaseModule::ModuleSubTypeNameShort() const {
    return lookUp(std::string("ModuleSubType") + category->_typeName + "S");
}

std::optional<std::string> BaseModule::ModuleTypeName() const {
    return lookUp(std::string("ModuleType") + type->_typeName);
}

std::string BaseModule::ModuleClassName() const {
    auto text = lookUp("ModuleClass" + mClassName);
    return text ? *text : mClassName;
}

ModuleParams BaseModule::GetParams() const {
    ModuleParams params;
    params.add("mass", mass);
    params.add("power", power);
    return params;
}

const std::vector<const BaseModule*>& BaseModule::Enum() { return catalogue().entries; }

bool BaseModule::isInited() { return catalogue().inited; }

void BaseModule::adoptEntry(std::unique_ptr<BaseModule> entry) {
    Catalogue& c = catalogue();
    c.entries.push_back(entry.get());
    c.owned.push_back(std::move(entry));
}

void BaseModule::Init(bool isDebug) {
    Catalogue& c = catalogue();
    if (c.inited) return;
    c.owned.reserve(448);
    c.entries.reserve(448);
    ModuleCatalogue::CreateAll(isDebug);
    c.inited = true;
}

const BaseModule* BaseModule::Find(const std::string& categoryName, const std::string& code) {
    for (const BaseModule* entry : catalogue().entries)
        if (entry->mClassName == code && categoryName == entry->category->_typeName) return entry;
    return nullptr;
}

void BaseModule::reset() {
    ShipType::reset();
    ModuleCatalogue::ClearAll();
    Catalogue& c = catalogue();
    c.entries.clear();
    c.owned.clear();
    c.inited = false;
}

void BaseModule::setPlayerShipTypeSource(std::function<const ShipType*()> source) {
    catalogue().playerShipType = std::move(source);
}
