// Serialising and reading back a save-sized object stream: eleven top-level
// values, about 40 ships of 30 fitted modules each, lists of numbers and texts.
#include <benchmark/benchmark.h>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A fitted module as the save stream carries it. The fields go out as bare values without names,
// so readExternal must take them in exactly the order and widths writeExternal uses; a field added
// to one needs the same place in the other.
struct BenchModule : engine::IExternalizable {
    std::string category = "WEAPON", code = "LaserWeapon_3";
    double integrity = 87.5, fuel = 12345, shields = 0;
    int32_t ammo = 12;
    uint32_t groups = 9, totalAmmo = 100, packed = 0x00030002;
    bool needReset = false, broken = false, manual = true, automatic = true;
    void writeExternal(engine::AmfWriter& o) override {
        o.writeUTF(category);
        o.writeUTF(code);
        o.writeDouble(integrity);
        o.writeInt(ammo);
        // Sent as a short and read back unsigned, so groups and totalAmmo must stay within 0 to
        // 65535 to survive the round trip; 9 and 100 do.
        o.writeShort(static_cast<int32_t>(groups));
        o.writeShort(static_cast<int32_t>(totalAmmo));
        o.writeBoolean(needReset);
        o.writeDouble(fuel);
        o.writeDouble(shields);
        o.writeBoolean(broken);
        o.writeBoolean(manual);
        o.writeBoolean(automatic);
        o.writeUnsignedInt(packed);
    }
    void readExternal(engine::AmfReader& i) override {
        category = i.readUTF();
        code = i.readUTF();
        integrity = i.readDouble();
        ammo = i.readInt();
        groups = i.readUnsignedShort();
        totalAmmo = i.readUnsignedShort();
        needReset = i.readBoolean();
        fuel = i.readDouble();
        shields = i.readDouble();
        broken = i.readBoolean();
        manual = i.readBoolean();
        automatic = i.readBoolean();
        packed = i.readUnsignedInt();
    }
};

// A ship that nests its modules as a typed list inside its own record, so writing or reading one
// ship runs the module's methods 30 times over. The list sits between the station and the colour,
// and both directions keep that order.
struct BenchShip : engine::IExternalizable {
    std::string type = "ION", station = "Orvandel Prime";
    std::vector<std::shared_ptr<BenchModule>> modules;
    uint32_t color = 0xFFFFFFFF;
    void writeExternal(engine::AmfWriter& o) override {
        o.writeUTF(type);
        o.writeUTF(station);
        // The alias must be the one BenchModule is registered under in saveValues.
        o.writeObject(engine::AmfValue::recordVector("Module", modules));
        o.writeUnsignedInt(color);
    }
    void readExternal(engine::AmfReader& i) override {
        type = i.readUTF();
        station = i.readUTF();
        auto list = i.readObject().asRecordList<BenchModule>();
        // A value that is not a list of modules ends the read with an exception, before the ship's
        // old list is replaced.
        if (!list) throw engine::DataError("Modules");
        modules = std::move(*list);
        color = i.readUnsignedInt();
    }
};

// Builds the values both benchmarks use. The aliases are registered here, so this has to run
// before anything is written or read. The 40 ships hold 1,200 separate module objects.
std::vector<engine::AmfValue> saveValues() {
    engine::ClassAliasRegistry::registerExternalizable<BenchModule>("Module");
    engine::ClassAliasRegistry::registerExternalizable<BenchShip>("ShipData");
    std::vector<std::shared_ptr<BenchShip>> ships;
    for (int s = 0; s < 40; ++s) {
        auto ship = std::make_shared<BenchShip>();
        for (int m = 0; m < 30; ++m) ship->modules.push_back(std::make_shared<BenchModule>());
        ships.push_back(ship);
    }
    std::vector<engine::AmfValue> values;
    // The first ship is shared, not copied: the same object comes up here, in the list of all
    // ships and among the six single ships at the end.
    values.emplace_back(ships[0]);
    values.push_back(engine::AmfValue::uintVector(std::vector<uint32_t>(2000, 123456789u)));
    values.push_back(engine::AmfValue::recordVector("ShipData", ships));
    values.push_back(engine::AmfValue::doubleVector(std::vector<double>(10, 0.5), true));
    std::vector<std::string> names;
    // The remainder makes texts repeat: 300 names hold only 120 different ones, and name 120 is
    // "Station 0" again.
    for (int i = 0; i < 300; ++i) names.push_back("Station " + std::to_string(i % 120));
    values.push_back(engine::AmfValue::stringVector(names));
    for (int i = 0; i < 6; ++i) values.emplace_back(ships[static_cast<size_t>(i)]);
    return values;
}

void BM_WriteSaveStream(benchmark::State& state) {
    auto values = saveValues();
    size_t bytes = 0;
    for (auto _ : state) {
        // A new array and writer each time, so the buffer's growth is timed and nothing carries
        // over from the last stream.
        engine::ByteArray out;
        engine::AmfWriter writer(out);
        for (const auto& v : values) writer.writeObject(v);
        bytes = out.length();
        benchmark::DoNotOptimize(out.data().data());
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSaveStream);

// The stream is written once before the timing; each iteration then reads all of it, making new
// objects.
void BM_ReadSaveStream(benchmark::State& state) {
    auto values = saveValues();
    engine::ByteArray stream;
    engine::AmfWriter writer(stream);
    for (const auto& v : values) writer.writeObject(v);
    for (auto _ : state) {
        // The last pass left the position at the end, so without this rewind the loop below would
        // find no bytes to read.
        stream.setPosition(0);
        engine::AmfReader reader(stream);
        int count = 0;
        while (stream.bytesAvailable() > 0 && reader.tryReadObject().ok()) ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.length()));
}
BENCHMARK(BM_ReadSaveStream);

} // namespace
