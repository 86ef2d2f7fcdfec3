/*
 * Keeps the jump gates in two forms, the stored text gatesData and the list GatesData that the
 * game searches and edits, along with the expedition texts and the module seed. LoadGatesData
 * rebuilds the list from the text, in the constructor and at the end of readExternal.
 * writeExternal stores the text as it stands, so a change made through GateAt is saved only if
 * SaveGatesData runs before it. Rebuilding the list invalidates pointers that GateAt returned
 * earlier.
 */
#include "system/Save/ExtraData2.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"

const std::string ExtraData2::defaultGatesData =
    "Wolf 1462:Isar:0:0:0:0;LP 157-32:Merida:0:0:0:0;PPM 41187:Terminus:0:0:0:0;";

namespace {

// Empty pieces are kept: "a;b;" gives "a", "b" and "", and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = text.find(sep, start);
        if (p == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

} // namespace

ExtraData2::ExtraData2() : gatesData(defaultGatesData) { LoadGatesData(); }

void ExtraData2::LoadGatesData() {
    GatesData.clear();
    for (const std::string& piece : split(gatesData, ';')) {
        auto f = split(piece, ':');
        // This drops the empty piece after the last ";" as well as any record without exactly six
        // fields. The last two fields must be present but aren't read.
        if (f.size() != 6) continue;
        GatesInfo g;
        g.station1 = f[0];
        g.station2 = f[1];
        g.repaired1 = f[2] != "0";
        g.repaired2 = f[3] != "0";
        GatesData.push_back(g);
    }
}

const GatesInfo* ExtraData2::GateAt(const std::string& system, bool* atFirstEnd, bool firstEndOnly) const {
    for (const GatesInfo& g : GatesData) {
        // The first end is tested first and the earliest matching record wins. When nothing
        // matches, atFirstEnd is left as the caller set it.
        const bool first = g.station1 == system;
        if (!first && (firstEndOnly || g.station2 != system)) continue;
        if (atFirstEnd) *atFirstEnd = first;
        return &g;
    }
    return nullptr;
}

GatesInfo* ExtraData2::GateAt(const std::string& system, bool* atFirstEnd, bool firstEndOnly) {
    // The static_cast selects the const overload; without it this method would call itself without
    // end. Casting the const away again is valid because the object here isn't const.
    return const_cast<GatesInfo*>(static_cast<const ExtraData2*>(this)->GateAt(system, atFirstEnd, firstEndOnly));
}

// A gate from A to B repaired at its first end becomes "A:B:1:0:0:0;". Nothing is escaped, so a
// system name must contain neither ":" nor ";".
void ExtraData2::SaveGatesData() {
    gatesData.clear();
    for (const GatesInfo& g : GatesData)
        gatesData += g.station1 + ":" + g.station2 + ":" + (g.repaired1 ? "1" : "0") + ":" + (g.repaired2 ? "1" : "0") +
                     ":0:0;";
}

void ExtraData2::writeExternal(engine::AmfWriter& out) {
    expeditionsData = ExtraData::capText(expeditionsData, "-", "expeditions");
    gatesData = ExtraData::capText(gatesData, defaultGatesData, "gates");
    expeditionSave = ExtraData::capText(expeditionSave, "-", "expedition");
    out.writeUTF(expeditionsData);
    out.writeUTF(gatesData);
    out.writeUTF(expeditionSave);
    out.writeUTF(reserved3);
    out.writeUTF(reserved4);
    out.writeUTF(reserved5);
    out.writeInt(experementalModuleRndSeed);
    out.writeInt(num1_uint);
    out.writeDouble(num2);
    out.writeDouble(num3);
    out.writeDouble(num4);
    out.writeDouble(num5);
    out.writeDouble(num6);
}

void ExtraData2::readExternal(engine::AmfReader& in) {
    expeditionsData = in.readUTF();
    gatesData = in.readUTF();
    // A record without gate data gets the default gates before the text is parsed below.
    if (gatesData == "-" || gatesData.empty()) gatesData = defaultGatesData;
    expeditionSave = in.readUTF();
    reserved3 = in.readUTF();
    reserved4 = in.readUTF();
    reserved5 = in.readUTF();
    experementalModuleRndSeed = in.readInt();
    if (experementalModuleRndSeed == 0) {
        experementalModuleRndSeed = Rndm::integer(0, 2147483647 * 0.5);
        // 0 means "not drawn yet": a draw of 0 (about one table entry in 256
        // reads as 0) would be drawn again at every load, and the experimental
        // modules would change their bonuses each time the game is loaded.
        if (experementalModuleRndSeed == 0) experementalModuleRndSeed = 1;
    }
    num1_uint = in.readInt();
    num2 = in.readDouble();
    num3 = in.readDouble();
    num4 = in.readDouble();
    num5 = in.readDouble();
    num6 = in.readDouble();
    // Replaces the list the constructor made from the default text, so it has to come after
    // gatesData is read.
    LoadGatesData();
}
