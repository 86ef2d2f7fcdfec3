/*
 * Decodes AMF3 values from a byte stream into AmfValue trees. readObject() clears the tables and
 * calls readValue(), which reads a marker byte and branches on it; containers call readValue()
 * again for their contents. Strings, objects and class traits have a table each, and a header can
 * name an earlier entry by index instead of repeating it, so entries must be added in exactly the
 * order in which the stream counts them. Malformed input throws, and tryReadObject() turns the
 * exception into an error text.
 */
#include "engine/io/AmfReader.h"

#include "engine/io/AmfArray.h"
#include "engine/io/AmfDate.h"
#include "engine/io/AmfMarker.h"
#include "engine/io/AmfObject.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"
#include "engine/io/EOFError.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
constexpr size_t kMinTextBudget = 16u << 20;

// Counts nested readValue() calls while it lives. A constructor that throws gets no destructor
// call, so the count is undone by hand before the throw; otherwise m_depth would stay too high and
// readObject() would take later top-level calls for nested ones.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > AmfReader::kMaxDepth) {
            --depth;
            throw DataError("object stream: values nested deeper than " + std::to_string(AmfReader::kMaxDepth));
        }
    }
    ~DepthGuard() { --depth; }
};

std::string hexByte(uint32_t b) {
    // The mask limits the text to four characters, which fit the buffer with their terminating
    // zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b & 0xFF);
    return buf;
}
} // namespace

void AmfReader::resetTables() {
    m_strings.clear();
    m_objects.clear();
    m_traits.clear();
    // The text budget is 64 times the input length but at least 16 MiB: an input of 1 MiB gets 64
    // MiB, one of 1 KiB gets 16 MiB.
    m_textBudget = std::max(kMinTextBudget, m_in.length() * 64);
}

AmfValue AmfReader::readObject() {
    // A record's readExternal() may call this for its members. Clearing the tables then would
    // break later references to entries read earlier in the same value.
    if (m_depth > 0) return readValue(); // inside a record body: shared tables
    resetTables();
    AmfValue value;
    try {
        value = readValue();
    } catch (...) {
        // Cleared on failure as well, so the tables do not hold on to half-read objects.
        resetTables();
        throw;
    }
    resetTables();
    return value;
}

AmfReadResult AmfReader::tryReadObject() {
    AmfReadResult result;
    // Kept for the error text alone: after a failure the stream stays where reading stopped.
    size_t start = m_in.position();
    try {
        result.value = readObject();
    } catch (const std::exception& e) {
        result.value = AmfValue();
        result.error = e.what();
        if (result.error.empty()) result.error = "object stream: unreadable value";
        // Catches what a record's readExternal() may throw that does not derive from
        // std::exception.
        result.error += " (value starting at offset " + std::to_string(start) + ")";
    } catch (...) {
        result.value = AmfValue();
        result.error = "object stream: a record reader failed (value starting at offset " + std::to_string(start) + ")";
    }
    return result;
}

// Plain reads for readExternal(): they pass straight to the stream, with no marker byte, and text
// read this way does not enter the string table.
int32_t AmfReader::readByte() { return m_in.readByte(); }
uint32_t AmfReader::readUnsignedByte() { return m_in.readUnsignedByte(); }
bool AmfReader::readBoolean() { return m_in.readBoolean(); }
int32_t AmfReader::readShort() { return m_in.readShort(); }
uint32_t AmfReader::readUnsignedShort() { return m_in.readUnsignedShort(); }
int32_t AmfReader::readInt() { return m_in.readInt(); }
uint32_t AmfReader::readUnsignedInt() { return m_in.readUnsignedInt(); }
float AmfReader::readFloat() { return m_in.readFloat(); }
double AmfReader::readDouble() { return m_in.readDouble(); }
std::string AmfReader::readUTF() { return m_in.readUTF(); }
std::string AmfReader::readUTFBytes(size_t count) { return m_in.readUTFBytes(count); }
size_t AmfReader::bytesAvailable() const { return m_in.bytesAvailable(); }

// Reads an integer of 1 to 4 bytes. The first three carry 7 bits each, with the high bit meaning
// that more follow; the fourth carries 8, which makes 29. The bytes 0x81 0x00 give (1 << 7) | 0 =
// 128.
uint32_t AmfReader::readU29() {
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        uint32_t b = m_in.readUnsignedByte();
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) return value;
    }
    return (value << 8) | m_in.readUnsignedByte();
}

// Refuses a count that the bytes left cannot hold, before memory is reserved for it. bytesEach is
// the least one entry can take, 1 where entries vary in size. A double vector of 1000 entries
// needs 8000 bytes, so it fails with 7999 left. Counts come from 29-bit headers, so the 64-bit
// product cannot overflow.
void AmfReader::checkCount(uint64_t count, uint64_t bytesEach, const char* what) const {
    if (count * bytesEach > m_in.bytesAvailable()) {
        throw EOFError(std::string("object stream: ") + what + " of " + std::to_string(count) +
                       " entries is longer than the " + std::to_string(m_in.bytesAvailable()) + " bytes left");
    }
}

// References are charged like new strings, because a header of a few bytes can copy a long string
// again and again. The budget covers the whole top-level value.
void AmfReader::chargeText(size_t bytes) {
    if (bytes > m_textBudget) throw DataError("object stream: string references expand beyond the size limit");
    m_textBudget -= bytes;
}

// The low bit of the header picks the form: 1 for a new string with its length in the other bits,
// 0 for a table index. Header 7 is a new string of 3 bytes, header 4 refers to string 2.
std::string AmfReader::readString() {
    uint32_t header = readU29();
    if ((header & 1) == 0) {
        uint32_t index = header >> 1;
        if (index >= m_strings.size()) {
            throw DataError("object stream: string reference " + std::to_string(index) + " out of range (" +
                            std::to_string(m_strings.size()) + " strings)");
        }
        chargeText(m_strings[index].size());
        return m_strings[index];
    }
    uint32_t length = header >> 1;
    // The empty string does not enter the table; adding it would shift the index of the strings
    // after it. It also serves as the end mark of key lists.
    if (length == 0) return {};
    checkCount(length, 1, "string");
    chargeText(length);
    std::string s = m_in.readUTFBytes(length);
    m_strings.push_back(s);
    return s;
}

// Returns false and leaves out alone when the header announces an inline value, which the caller
// must then read itself.
bool AmfReader::readReference(uint32_t header, AmfValue& out) {
    if (header & 1) return false;
    uint32_t index = header >> 1;
    if (index >= m_objects.size()) {
        throw DataError("object stream: object reference " + std::to_string(index) + " out of range (" +
                        std::to_string(m_objects.size()) + " objects)");
    }
    // An entry is incomplete while its contents are being read, so such a reference comes from
    // inside the object it names.
    if (!m_objects[index].complete) {
        throw DataError("object stream: object reference " + std::to_string(index) + " points to itself (cycle)");
    }
    out = m_objects[index].value;
    return true;
}

// A container must call this before it reads its contents, so that its index comes before theirs.
// It keeps the returned index to mark the entry complete later, since by then other entries may
// follow it.
size_t AmfReader::addObject(AmfValue value) {
    m_objects.push_back(ObjectEntry{std::move(value), false});
    return m_objects.size() - 1;
}

// Expects a header whose low bit is 1. Low bits 01 mean a traits index in header >> 2, 111 an
// externalisable class, and 011 inline traits with the dynamic flag in bit 3 and the member count
// above it. Header 0x2B (binary 101011) is thus a dynamic class with 43 >> 4 = 2 sealed members.
const AmfReader::Traits& AmfReader::readTraits(uint32_t header) {
    if ((header & 3) == 1) {
        uint32_t index = header >> 2;
        if (index >= m_traits.size()) {
            throw DataError("object stream: traits reference " + std::to_string(index) + " out of range (" +
                            std::to_string(m_traits.size()) + " traits)");
        }
        return m_traits[index];
    }
    Traits traits;
    if ((header & 7) == 7) {
        traits.externalizable = true;
        traits.className = readString();
    } else {
        traits.dynamic = (header & 8) != 0;
        uint32_t count = header >> 4;
        traits.className = readString();
        checkCount(count, 1, "sealed member list");
        traits.sealedNames.reserve(count);
        for (uint32_t i = 0; i < count; ++i) traits.sealedNames.push_back(readString());
    }
    m_traits.push_back(std::move(traits));
    return m_traits.back();
}

AmfValue AmfReader::readObjectValue() {
    uint32_t header = readU29();
    AmfValue ref;
    if (readReference(header, ref)) return ref;
    // Copy: the traits table may grow (and move) while members are read.
    Traits traits = readTraits(header);
    // An anonymous object has no class name to look up and counts as plain.
    ClassAliasRegistry::Kind kind =
        traits.className.empty() ? ClassAliasRegistry::Kind::Plain : ClassAliasRegistry::kindOf(traits.className);

    if (traits.externalizable) {
        // The stream gives no length for such a body, so without the class there is no way to find
        // where the next value starts.
        if (kind != ClassAliasRegistry::Kind::Externalizable) {
            throw DataError("object stream: externalisable class '" + traits.className +
                            "' is not registered; its body cannot be skipped");
        }
        auto record = ClassAliasRegistry::create(traits.className);
        if (!record) throw DataError("object stream: class '" + traits.className + "' could not be created");
        // The slot is taken first, because readExternal() gets this reader and may add objects of
        // its own.
        size_t slot = addObject(AmfValue(record));
        record->readExternal(*this);
        m_objects[slot].complete = true;
        return AmfValue(record);
    }
    if (kind == ClassAliasRegistry::Kind::Externalizable) {
        throw DataError("object stream: class '" + traits.className +
                        "' is externalisable but the stream holds it as a plain object");
    }
    const bool known = kind == ClassAliasRegistry::Kind::Plain;
    auto object = std::make_shared<AmfObject>();
    object->className = traits.className;
    object->dynamic = traits.dynamic;
    // An unknown class still takes a slot, holding null, so later indices stay right and
    // references to it give null too.
    size_t slot = addObject(known ? AmfValue(object) : AmfValue(nullptr));
    object->sealed.reserve(traits.sealedNames.size());
    // Sealed values come without names, in the order of the traits, and are read even for an
    // unknown class so that the stream moves past them.
    for (const auto& name : traits.sealedNames) {
        AmfValue v = readValue();
        object->sealed.emplace_back(name, std::move(v));
    }
    if (traits.dynamic) {
        // Name and value pairs run until an empty name. set() replaces, so a repeated name keeps
        // its last value.
        for (;;) {
            std::string name = readString();
            if (name.empty()) break;
            AmfValue v = readValue();
            object->set(std::move(name), std::move(v));
        }
    }
    m_objects[slot].complete = true;
    if (!known) return AmfValue(nullptr); // unknown alias: body skipped, value is null
    return AmfValue(object);
}

AmfValue AmfReader::readValue() {
    // Besides limiting recursion, a depth above 0 tells readObject() that it was called from
    // within a value.
    DepthGuard guard(m_depth);
    uint32_t marker = m_in.readUnsignedByte();
    switch (marker) {
    case AmfMarker::Undefined:
        return AmfValue();
    case AmfMarker::Null:
        return AmfValue(nullptr);
    case AmfMarker::False:
        return AmfValue(false);
    case AmfMarker::True:
        return AmfValue(true);
    case AmfMarker::Integer: {
        uint32_t u = readU29();
        // The integer is 29-bit two's complement with its sign in bit 28. 0x1FFFFFFF gets its top
        // three bits filled in and becomes -1, while 0x0FFFFFFF stays 268435455.
        int32_t v = (u & 0x10000000u) ? static_cast<int32_t>(u | 0xE0000000u) : static_cast<int32_t>(u);
        return AmfValue(v);
    }
    case AmfMarker::Double:
        return AmfValue(m_in.readDouble());
    case AmfMarker::String:
        return AmfValue(readString());
    case AmfMarker::Date: {
        uint32_t header = readU29();
        AmfValue ref;
        if (readReference(header, ref)) return ref;
        auto d = std::make_shared<AmfDate>();
        size_t slot = addObject(AmfValue(d));
        d->time = m_in.readDouble();
        m_objects[slot].complete = true;
        return AmfValue(d);
    }
    case AmfMarker::Array: {
        uint32_t header = readU29();
        AmfValue ref;
        if (readReference(header, ref)) return ref;
        uint32_t count = header >> 1;
        auto a = std::make_shared<AmfArray>();
        size_t slot = addObject(AmfValue(a));
        // The keyed pairs come before the dense items although the count precedes both, so the
        // count is checked after this loop, against the bytes then left.
        for (;;) {
            std::string key = readString();
            if (key.empty()) break;
            AmfValue v = readValue();
            a->set(std::move(key), std::move(v));
        }
        checkCount(count, 1, "array");
        a->dense.reserve(count);
        for (uint32_t i = 0; i < count; ++i) a->dense.push_back(readValue());
        m_objects[slot].complete = true;
        return AmfValue(a);
    }
    case AmfMarker::Object:
        return readObjectValue();
    case AmfMarker::ByteArray: {
        uint32_t header = readU29();
        AmfValue ref;
        if (readReference(header, ref)) return ref;
        uint32_t length = header >> 1;
        checkCount(length, 1, "byte array");
        auto b = std::make_shared<ByteArray>(m_in.readBytes(length));
        // A byte array holds no nested values, so adding it after the read gives the same index,
        // and it is complete at once.
        addObject(AmfValue(b));
        m_objects.back().complete = true;
        return AmfValue(b);
    }
    case AmfMarker::VectorInt:
    case AmfMarker::VectorUint:
    case AmfMarker::VectorDouble: {
        uint32_t header = readU29();
        AmfValue ref;
        if (readReference(header, ref)) return ref;
        uint32_t count = header >> 1;
        bool fixed = m_in.readUnsignedByte() != 0;
        if (marker == AmfMarker::VectorDouble) {
            // Vector numbers have no markers, so an entry takes exactly 8 bytes here and 4 in the
            // integer vectors below.
            checkCount(count, 8, "double vector");
            std::vector<double> items(count);
            for (auto& x : items) x = m_in.readDouble();
            AmfValue v = AmfValue::doubleVector(std::move(items), fixed);
            addObject(v);
            m_objects.back().complete = true;
            return v;
        }
        checkCount(count, 4, "int vector");
        if (marker == AmfMarker::VectorInt) {
            std::vector<int32_t> items(count);
            for (auto& x : items) x = m_in.readInt();
            AmfValue v = AmfValue::intVector(std::move(items), fixed);
            addObject(v);
            m_objects.back().complete = true;
            return v;
        }
        std::vector<uint32_t> items(count);
        for (auto& x : items) x = m_in.readUnsignedInt();
        AmfValue v = AmfValue::uintVector(std::move(items), fixed);
        addObject(v);
        m_objects.back().complete = true;
        return v;
    }
    case AmfMarker::VectorObject: {
        uint32_t header = readU29();
        AmfValue ref;
        if (readReference(header, ref)) return ref;
        uint32_t count = header >> 1;
        bool fixed = m_in.readUnsignedByte() != 0;
        std::string typeName = readString();
        checkCount(count, 1, "object vector");
        // Starts empty so that it can enter the table before its items, then is filled through
        // vec; objects among the items get later indices.
        AmfValue v = AmfValue::objectVector(std::move(typeName), {}, fixed);
        auto vec = v.asObjectVector();
        size_t slot = addObject(v);
        vec->items.reserve(count);
        for (uint32_t i = 0; i < count; ++i) vec->items.push_back(readValue());
        m_objects[slot].complete = true;
        return v;
    }
    case AmfMarker::XmlDocument:
    case AmfMarker::Xml:
        throw DataError("object stream: XML values are not supported");
    case AmfMarker::Dictionary:
        throw DataError("object stream: dictionary values are not supported");
    default:
        // The marker has already been read, so its own offset is one back.
        throw DataError("object stream: unknown type marker " + hexByte(marker) + " at offset " +
                        std::to_string(m_in.position() - 1));
    }
}

} // namespace engine
