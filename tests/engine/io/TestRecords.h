/*
 * Two records, one held in a list inside the other, are written to and read back from an object
 * stream. A reading method must take the fields in exactly the order its writing method put them,
 * since the calls name no field. The nested list goes through the alias registry, so
 * registerTestRecords has to run before records are streamed.
 */
#pragma once
// Small externalisable records for the object-stream tests, written the way
// game records write themselves: plain data calls plus nested writeObject.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"

namespace engine::testing {

struct TestModule : IExternalizable {
    std::string kind;
    int32_t ammo = 0;
    double integrity = 0;

    void writeExternal(AmfWriter& out) override {
        out.writeUTF(kind);
        out.writeInt(ammo);
        out.writeDouble(integrity);
    }
    void readExternal(AmfReader& in) override {
        kind = in.readUTF();
        // Checked before the other fields are read, so a record of this kind can be written but
        // throws on the way back in.
        if (kind == "unknown") throw DataError("Can't find module type");
        ammo = in.readInt();
        integrity = in.readDouble();
    }
};

struct TestShip : IExternalizable {
    std::string type;
    std::vector<std::shared_ptr<TestModule>> modules;
    uint32_t color = 0xFFFFFFFF;

    void writeExternal(AmfWriter& out) override {
        out.writeUTF(type);
        out.writeObject(AmfValue::recordVector("Module", modules));
        out.writeUnsignedInt(color);
    }
    void readExternal(AmfReader& in) override {
        type = in.readUTF();
        AmfValue list = in.readObject();
        auto records = list.asRecordList<TestModule>();
        // A null list is accepted and becomes an empty vector below; another value that is no list
        // of TestModule throws.
        if (!records && !list.isNull()) throw DataError("Modules is not a list of Module");
        modules = records.value_or(std::vector<std::shared_ptr<TestModule>>{});
        color = in.readUnsignedInt();
    }
};

inline void registerTestRecords() {
    // Starting from a reset registry keeps the result independent of earlier tests. "Module" must
    // stay the same name that TestShip::writeExternal passes to recordVector.
    ClassAliasRegistry::reset();
    ClassAliasRegistry::registerExternalizable<TestModule>("Module");
    ClassAliasRegistry::registerExternalizable<TestShip>("ShipData");
}

inline std::shared_ptr<TestModule> makeModule(std::string kind, int32_t ammo, double integrity) {
    auto m = std::make_shared<TestModule>();
    m->kind = std::move(kind);
    m->ammo = ammo;
    m->integrity = integrity;
    return m;
}

} // namespace engine::testing
