/*
 * Keeps two tables behind one mutex: alias to kind and factory, used when reading a stream, and
 * C++ type to alias, used when writing one. Each public operation takes the lock itself, so none
 * may be called while it is held.
 */
#include "engine/io/ClassAliasRegistry.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
struct Entry {
    ClassAliasRegistry::Kind kind = ClassAliasRegistry::Kind::Unknown;
    ClassAliasRegistry::Factory factory;
};

struct Tables {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> byAlias;
    std::unordered_map<std::type_index, std::string> byType;
};

// Built on first use, so registrations that run during static initialisation find the tables ready
// whatever the order of the source files.
Tables& tables() {
    static Tables t;
    return t;
}
} // namespace

void ClassAliasRegistry::registerFactory(const std::string& alias, std::type_index type, Factory factory) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.byAlias[alias] = Entry{Kind::Externalizable, std::move(factory)};
    t.byType.insert_or_assign(type, alias);
}

void ClassAliasRegistry::registerPlainClass(const std::string& alias) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    // Only the alias table is touched, since a plain class has no C++ type to look up; create
    // answers null for it.
    t.byAlias[alias] = Entry{Kind::Plain, {}};
}

ClassAliasRegistry::Kind ClassAliasRegistry::kindOf(const std::string& alias) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    auto it = t.byAlias.find(alias);
    return it == t.byAlias.end() ? Kind::Unknown : it->second.kind;
}

std::shared_ptr<IExternalizable> ClassAliasRegistry::create(const std::string& alias) {
    // The factory is copied out and run after the lock is released. The mutex is not recursive, so
    // a factory that used the registry under the lock would deadlock.
    Factory factory;
    {
        Tables& t = tables();
        std::lock_guard lock(t.mutex);
        auto it = t.byAlias.find(alias);
        if (it == t.byAlias.end() || it->second.kind != Kind::Externalizable) return nullptr;
        factory = it->second.factory;
    }
    return factory ? factory() : nullptr;
}

std::optional<std::string> ClassAliasRegistry::aliasOf(const IExternalizable& record) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    auto it = t.byType.find(std::type_index(typeid(record)));
    if (it == t.byType.end()) return std::nullopt;
    return it->second;
}

void ClassAliasRegistry::reset() {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.byAlias.clear();
    t.byType.clear();
}

} // namespace engine
