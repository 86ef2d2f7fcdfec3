/*
 * Holds the small counters, discovery bits and packed texts of a saved game and moves them to and
 * from the AMF stream. The stream carries no field names or versions, so writeExternal and
 * readExternal must handle the same fields in the same order and be changed together. Materials
 * and karma are clamped as they change in play, which keeps them within the one byte each gets
 * when stored. The texts are cut or replaced just before writing, because writeUTF can't take a
 * longer one. Gameplay changes are announced through optional callbacks that are tested before
 * each call.
 */
#include "system/Save/ExtraData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

namespace {
constexpr size_t kUtfLimit = 65535;
}

bool ExtraData::AddMaterial(uint32_t k, const std::string& materialTypeName, int32_t amount) {
    if (notices.materialCollected) notices.materialCollected(materialTypeName);
    if (k >= materials.size()) return false;
    if (materials[k] >= materialCountMax) return false;
    // The sum is made in 64 bits so that a large amount can't wrap before the clamp: 48 + 5 is
    // stored as 50, and 3 - 10 as 0.
    const int64_t next = static_cast<int64_t>(materials[k]) + amount;
    materials[k] = static_cast<uint32_t>(std::clamp<int64_t>(next, 0, materialCountMax));
    if (notices.materialAdded) notices.materialAdded(materialTypeName);
    return true;
}

void ExtraData::AddKarma(int32_t change, const std::string&) {
    // Karma stays within -100..100. The message below shows the change asked for, not the one
    // applied: at karma 95 a change of 10 shows "+10" while karma rises by 5.
    karma = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(karma) + change, -100, 100));
    const bool up = change > 0;
    // to_string writes the minus sign itself, so only a gain needs its sign added; a change of 0
    // shows as "0" with up false.
    const std::string text = up ? "+" + std::to_string(change) : std::to_string(change);
    if (notices.karmaMessage) notices.karmaMessage(text, up);
}

// The 64 star bits lie in two words: star 40 is bit 8 of starDiscover2. The range tests also keep
// the shift below 32, beyond which it would be undefined; a larger number reads as undiscovered
// and is ignored by the setter.
bool ExtraData::GetStarDiscover(uint32_t n) const {
    if (n < 32) return (starDiscover1 >> n) & 1u;
    if (n < 64) return (starDiscover2 >> (n - 32)) & 1u;
    return false;
}

void ExtraData::SetStarDiscover(uint32_t n) {
    if (n < 32) starDiscover1 |= 1u << n;
    else if (n < 64) starDiscover2 |= 1u << (n - 32);
}

bool ExtraData::GetPlanetDiscover(uint32_t n) const { return n < 32 && ((planetsDiscover1 >> n) & 1u); }

void ExtraData::SetPlanetDiscover(uint32_t n) {
    if (n < 32) planetsDiscover1 |= 1u << n;
}

std::string ExtraData::saveTimeString() const {
    // saveTime counts milliseconds, time_t seconds.
    const std::time_t t = static_cast<std::time_t>(saveTime / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Only the hour is changed: the date printed with hour 24 is that of the day just begun.
    const int hour = tm.tm_hour == 0 ? 24 : tm.tm_hour;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d.%02d.%02d", hour, tm.tm_min, tm.tm_sec, tm.tm_mday,
                  tm.tm_mon + 1, (tm.tm_year + 1900) % 100);
    return buf;
}

std::string ExtraData::capBookmarks(const std::string& packed) {
    if (packed.size() <= kUtfLimit) return packed;
    // Entries end with an unescaped "|"; an escaped list starts with a lone "|".
    const bool escaped = !packed.empty() && packed[0] == '|';
    // The lone leading bar marks the format and is no entry, so it is stepped over here and put
    // back in front of what remains.
    size_t start = escaped ? 1 : 0;
    size_t pos = start;
    size_t dropped = 0;
    // The leading bar counts towards the size. An escaped text of 65,540 bytes whose first entry
    // takes 10 leaves 65,529 + 1 bytes after one pass, which fits.
    while (pos < packed.size() && (packed.size() - pos) + start > kUtfLimit) {
        // Skip one entry.
        while (pos < packed.size()) {
            // A backslash and the byte after it are skipped as a pair, so an escaped bar doesn't
            // end the entry.
            if (escaped && packed[pos] == '\\') {
                pos += 2;
                continue;
            }
            if (packed[pos++] == '|') break;
        }
        ++dropped;
    }
    // A backslash as the last byte takes pos one past the end, where substr would throw; min
    // prevents that.
    std::string out = (escaped ? std::string("|") : std::string()) + packed.substr(std::min(pos, packed.size()));
    engine::Log::warning("save: the map bookmarks passed the size limit; dropped the " + std::to_string(dropped) +
                         " oldest");
    return out;
}

std::string ExtraData::capText(const std::string& text, const std::string& fallback, const char* what) {
    if (text.size() <= kUtfLimit) return text;
    engine::Log::warning(std::string("save: the packed ") + what + " text passed the size limit (" +
                         std::to_string(text.size()) + " bytes); it is stored as \"" + fallback + "\"");
    return fallback;
}

void ExtraData::writeExternal(engine::AmfWriter& out) {
    // No count is written and the reader takes exactly 32 bytes, so the vector must keep its
    // length.
    for (uint32_t m : materials) out.writeByte(static_cast<int32_t>(m & 0xFFu));
    out.writeByte(karma);
    // This byte and the next two are read back unsigned, so 0..255 survives the trip.
    out.writeByte(static_cast<int32_t>(drunk & 0xFFu));
    out.writeByte(static_cast<int32_t>(fleetMode & 0xFFu));
    out.writeByte(static_cast<int32_t>(arenaLVL & 0xFFu));
    out.writeUnsignedInt(arenaLastBattleTimeSec);
    out.writeDouble(saveTime);
    out.writeUnsignedInt(planetsDiscover1);
    out.writeUnsignedInt(starDiscover1);
    out.writeUnsignedInt(starDiscover2);
    out.writeUnsignedInt(marketCounter);
    out.writeBoolean(restoredUnknownSave);
    out.writeBoolean(reservedBool2);
    out.writeBoolean(reservedBool3);
    out.writeBoolean(reservedBool4);
    // The grown texts are capped in place so that the game in play matches what is stored.
    lastVisitedSystem = capText(lastVisitedSystem, "-", "last system");
    MapBookmarks = capBookmarks(MapBookmarks);
    Fleet = capText(Fleet, "", "fleet");
    dailyTaskData = capText(dailyTaskData, "?", "daily task");
    out.writeUTF(lastVisitedSystem);
    out.writeUTF(MapBookmarks);
    out.writeUTF(Fleet);
    out.writeUTF(dailyTaskData);
}

void ExtraData::readExternal(engine::AmfReader& in) {
    materials.assign(materialSlots, 0);
    for (auto& m : materials) {
        // readByte is signed: a stored -1 turns into 4294967295 here and the test below brings it
        // down to 50.
        m = static_cast<uint32_t>(in.readByte());
        if (m > materialCountMax) m = materialCountMax;
    }
    karma = in.readByte();
    drunk = in.readUnsignedByte();
    fleetMode = in.readUnsignedByte();
    arenaLVL = in.readUnsignedByte();
    arenaLastBattleTimeSec = in.readUnsignedInt();
    saveTime = in.readDouble();
    planetsDiscover1 = in.readUnsignedInt();
    starDiscover1 = in.readUnsignedInt();
    starDiscover2 = in.readUnsignedInt();
    marketCounter = in.readUnsignedInt();
    restoredUnknownSave = in.readBoolean();
    reservedBool2 = in.readBoolean();
    reservedBool3 = in.readBoolean();
    reservedBool4 = in.readBoolean();
    lastVisitedSystem = in.readUTF();
    MapBookmarks = in.readUTF();
    Fleet = in.readUTF();
    dailyTaskData = in.readUTF();
}
