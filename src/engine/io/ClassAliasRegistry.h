#pragma once
// Process-wide map between class aliases (the names written into object
// streams) and the C++ classes behind them. Registering again is harmless; a
// later registration of an alias or a class replaces the earlier one.
// reset() forgets everything (tests).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/io/IExternalizable.h"

namespace engine {

class ClassAliasRegistry {
public:
    using Factory = std::function<std::shared_ptr<IExternalizable>()>;
    enum class Kind { Unknown, Plain, Externalizable };

    template <class T>
    static void registerExternalizable(const std::string& alias) {
        registerFactory(alias, std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }
    static void registerFactory(const std::string& alias, std::type_index type, Factory factory);
    // A typed object with sealed members that reads back as an AmfObject
    // keeping its class name. Unregistered typed objects read back as null.
    static void registerPlainClass(const std::string& alias);

    static Kind kindOf(const std::string& alias);
    // A new record for the alias, or nullptr when it is not an externalisable alias.
    static std::shared_ptr<IExternalizable> create(const std::string& alias);
    // The alias of the record's dynamic class.
    static std::optional<std::string> aliasOf(const IExternalizable& record);
    static void reset();
};

} // namespace engine
