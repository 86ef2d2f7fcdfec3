// Feeds arbitrary bytes to the object-stream reader: it must end every input
// with values or a clean error, never a crash, a hang or a runaway allocation.
// Values that read back are written again to exercise the writer on them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"

namespace {

// A record shaped like the game's: text, numbers and a nested list.
struct FuzzModule : engine::IExternalizable {
    std::string kind;
    int32_t ammo = 0;
    double fuel = 0;
    void writeExternal(engine::AmfWriter& out) override {
        out.writeUTF(kind);
        out.writeInt(ammo);
        out.writeDouble(fuel);
    }
    void readExternal(engine::AmfReader& in) override {
        kind = in.readUTF();
        ammo = in.readInt();
        fuel = in.readDouble();
    }
};

struct FuzzShip : engine::IExternalizable {
    std::string type;
    engine::AmfValue modules;
    void writeExternal(engine::AmfWriter& out) override {
        out.writeUTF(type);
        out.writeObject(modules);
    }
    void readExternal(engine::AmfReader& in) override {
        type = in.readUTF();
        modules = in.readObject();
        if (!modules.isNull() && !modules.asRecordList<FuzzModule>()) throw engine::DataError("bad module list");
    }
};

bool registerOnce() {
    engine::ClassAliasRegistry::registerExternalizable<FuzzModule>("Module");
    engine::ClassAliasRegistry::registerExternalizable<FuzzShip>("ShipData");
    engine::ClassAliasRegistry::registerPlainClass("Plain");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = registerOnce();
    (void)registered;
    engine::ByteArray in(data, size);
    engine::AmfReader reader(in);
    std::vector<engine::AmfValue> values;
    while (in.bytesAvailable() > 0 && values.size() < 64) {
        size_t before = in.position();
        engine::AmfReadResult r = reader.tryReadObject();
        if (!r.ok()) break;
        if (in.position() == before) __builtin_trap(); // a value must consume bytes
        values.push_back(std::move(r.value));
    }
    engine::ByteArray out;
    engine::AmfWriter writer(out);
    for (const auto& v : values) {
        try {
            writer.writeObject(v);
        } catch (const engine::DataError&) {
        }
    }
    return 0;
}
