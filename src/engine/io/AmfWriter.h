#pragma once
// Writes AMF3 values into a ByteArray at its position. Also the data output
// that externalisable records receive in writeExternal: the plain data calls
// go straight to the bytes, writeObject shares the reference tables of the
// value being written. Each top-level writeObject starts with fresh string,
// object and traits tables.
//
// Errors (a record class without an alias, a string too long, nesting too
// deep) throw engine::DataError; the bytes written so far stay in the array.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/io/AmfValue.h"

namespace engine {

class ByteArray;
class AmfObject;
struct AmfArray;

class AmfWriter {
public:
    static constexpr int kMaxDepth = 256;

    explicit AmfWriter(ByteArray& out) : m_out(out) {}

    void writeObject(const AmfValue& value);

    // Data calls (the record body of externalisable objects).
    void writeByte(int32_t value);
    void writeBoolean(bool value);
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);

    ByteArray& bytes() { return m_out; }

private:
    void writeValue(const AmfValue& value);
    void writeU29(uint32_t value);
    void writeString(std::string_view text);   // string without marker, with references
    // True when a reference was written; otherwise enters the value in the table.
    bool writeReference(const AmfValue& value);
    void writeTraits(const std::string& key, std::string_view className, uint32_t inlineHeader,
                     const std::vector<std::pair<std::string, AmfValue>>* sealed);
    void writeObjectBody(const AmfObject& object);
    void writeExternal(const std::shared_ptr<IExternalizable>& record);
    void resetTables();

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TextTable = std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>>;

    ByteArray& m_out;
    int m_depth = 0;
    TextTable m_strings;
    std::unordered_map<const void*, uint32_t> m_objects;
    // Holds every object in the table for the whole top-level write: records
    // often hand over a temporary vector, and a freed address that is reused
    // by the next temporary must not turn into a false reference.
    std::vector<AmfValue> m_keepAlive;
    TextTable m_traits;
};

} // namespace engine
