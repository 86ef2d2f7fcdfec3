#pragma once
// Reads AMF3 values from a ByteArray at its position. Also the data input that
// externalisable records receive in readExternal: the plain data calls read the
// bytes directly, readObject shares the reference tables of the value being
// read. Each top-level readObject starts with fresh tables.
//
// The bytes are untrusted: every length is checked against the bytes left,
// every reference index against its table, nesting is capped at kMaxDepth and
// the text copied out of string references is capped, so a bad stream ends in
// a DataError, never a crash or an endless loop. A typed object whose alias is
// not registered reads as null (its body is skipped); an externalisable object
// whose alias is not registered cannot be skipped and fails the read. A
// reference to an object that is still being read (a cycle) is refused.
//
// readObject throws DataError; tryReadObject turns every failure (including
// errors thrown by a record's readExternal) into a result with a message.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/AmfValue.h"

namespace engine {

class ByteArray;

struct AmfReadResult {
    AmfValue value;
    std::string error;     // empty on success
    bool ok() const { return error.empty(); }
};

class AmfReader {
public:
    static constexpr int kMaxDepth = 128;

    explicit AmfReader(ByteArray& in) : m_in(in) {}

    AmfValue readObject();
    AmfReadResult tryReadObject();

    // Data calls (the record body of externalisable objects).
    int32_t readByte();
    uint32_t readUnsignedByte();
    bool readBoolean();
    int32_t readShort();
    uint32_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(size_t count);
    size_t bytesAvailable() const;

    ByteArray& bytes() { return m_in; }

private:
    struct Traits {
        std::string className;
        bool externalizable = false;
        bool dynamic = false;
        std::vector<std::string> sealedNames;
    };
    struct ObjectEntry {
        AmfValue value;
        bool complete = false;
    };

    AmfValue readValue();
    uint32_t readU29();
    std::string readString();
    // Returns true and sets `out` when the U29 header is a reference.
    bool readReference(uint32_t header, AmfValue& out);
    size_t addObject(AmfValue value);
    const Traits& readTraits(uint32_t header);
    AmfValue readObjectValue();
    void checkCount(uint64_t count, uint64_t bytesEach, const char* what) const;
    void chargeText(size_t bytes);
    void resetTables();

    ByteArray& m_in;
    int m_depth = 0;
    size_t m_textBudget = 0;
    std::vector<std::string> m_strings;
    std::vector<ObjectEntry> m_objects;
    std::vector<Traits> m_traits;
};

} // namespace engine
