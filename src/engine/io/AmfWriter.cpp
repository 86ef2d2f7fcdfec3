#include "engine/io/AmfWriter.h"

#include "engine/io/AmfArray.h"
#include "engine/io/AmfDate.h"
#include "engine/io/AmfMarker.h"
#include "engine/io/AmfObject.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"

namespace engine {

namespace {
constexpr uint32_t kU29Max = 0x1FFFFFFF;
constexpr int32_t kInt29Min = -(1 << 28);
constexpr int32_t kInt29Max = (1 << 28) - 1;

// Keeps the depth balanced when a write throws.
struct WriteDepthGuard {
    int& depth;
    explicit WriteDepthGuard(int& d) : depth(d) {
        if (++depth > AmfWriter::kMaxDepth) {
            --depth;
            throw DataError("object stream: values nested deeper than " + std::to_string(AmfWriter::kMaxDepth));
        }
    }
    ~WriteDepthGuard() { --depth; }
};
} // namespace

void AmfWriter::resetTables() {
    m_strings.clear();
    m_objects.clear();
    m_keepAlive.clear();
    m_traits.clear();
}

void AmfWriter::writeObject(const AmfValue& value) {
    if (m_depth > 0) { // inside a record body: share the tables of the outer value
        writeValue(value);
        return;
    }
    resetTables();
    try {
        writeValue(value);
    } catch (...) {
        resetTables();
        throw;
    }
    resetTables();
}

void AmfWriter::writeByte(int32_t value) { m_out.writeByte(value); }
void AmfWriter::writeBoolean(bool value) { m_out.writeBoolean(value); }
void AmfWriter::writeShort(int32_t value) { m_out.writeShort(value); }
void AmfWriter::writeInt(int32_t value) { m_out.writeInt(value); }
void AmfWriter::writeUnsignedInt(uint32_t value) { m_out.writeUnsignedInt(value); }
void AmfWriter::writeFloat(float value) { m_out.writeFloat(value); }
void AmfWriter::writeDouble(double value) { m_out.writeDouble(value); }
void AmfWriter::writeUTF(std::string_view text) { m_out.writeUTF(text); }
void AmfWriter::writeUTFBytes(std::string_view text) { m_out.writeUTFBytes(text); }
void AmfWriter::writeBytes(std::span<const uint8_t> bytes) { m_out.writeBytes(bytes); }

void AmfWriter::writeU29(uint32_t v) {
    if (v > kU29Max) throw DataError("object stream: count or length " + std::to_string(v) + " too large");
    if (v < 0x80) {
        m_out.writeByte(static_cast<int32_t>(v));
    } else if (v < 0x4000) {
        m_out.writeByte(static_cast<int32_t>(((v >> 7) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(v & 0x7F));
    } else if (v < 0x200000) {
        m_out.writeByte(static_cast<int32_t>(((v >> 14) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(((v >> 7) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(v & 0x7F));
    } else {
        m_out.writeByte(static_cast<int32_t>(((v >> 22) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(((v >> 15) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(((v >> 8) & 0x7F) | 0x80));
        m_out.writeByte(static_cast<int32_t>(v & 0xFF));
    }
}

void AmfWriter::writeString(std::string_view text) {
    if (text.empty()) {
        m_out.writeByte(0x01); // the empty string never enters the table
        return;
    }
    auto it = m_strings.find(text);
    if (it != m_strings.end()) {
        writeU29(it->second << 1);
        return;
    }
    if (text.size() > (kU29Max >> 1)) throw DataError("object stream: string too long");
    uint32_t index = static_cast<uint32_t>(m_strings.size());
    m_strings.emplace(std::string(text), index);
    writeU29((static_cast<uint32_t>(text.size()) << 1) | 1);
    m_out.writeUTFBytes(text);
}

bool AmfWriter::writeReference(const AmfValue& value) {
    const void* identity = value.identity();
    auto it = m_objects.find(identity);
    if (it != m_objects.end()) {
        writeU29(it->second << 1);
        return true;
    }
    uint32_t index = static_cast<uint32_t>(m_objects.size());
    m_objects.emplace(identity, index);
    m_keepAlive.push_back(value);
    return false;
}

void AmfWriter::writeTraits(const std::string& key, std::string_view className, uint32_t inlineHeader,
                            const std::vector<std::pair<std::string, AmfValue>>* sealed) {
    auto it = m_traits.find(key);
    if (it != m_traits.end()) {
        writeU29((it->second << 2) | 1);
        return;
    }
    uint32_t index = static_cast<uint32_t>(m_traits.size());
    m_traits.emplace(key, index);
    writeU29(inlineHeader);
    writeString(className);
    if (sealed)
        for (const auto& member : *sealed) writeString(member.first);
}

void AmfWriter::writeObjectBody(const AmfObject& object) {
    std::string key = "S";
    key += object.className;
    key += '\0';
    key += object.dynamic ? '1' : '0';
    for (const auto& member : object.sealed) {
        key += '\0';
        key += member.first;
    }
    if (object.sealed.size() > (kU29Max >> 4)) throw DataError("object stream: too many sealed members");
    uint32_t header = (static_cast<uint32_t>(object.sealed.size()) << 4) | (object.dynamic ? 0x08u : 0u) | 0x03u;
    writeTraits(key, object.className, header, &object.sealed);
    for (const auto& member : object.sealed) writeValue(member.second);
    if (object.dynamic) {
        for (const auto& [name, value] : object.dynamicMembers) {
            if (name.empty()) continue; // an empty key would end the member list
            writeString(name);
            writeValue(value);
        }
        writeString("");
    }
}

void AmfWriter::writeExternal(const std::shared_ptr<IExternalizable>& record) {
    auto alias = ClassAliasRegistry::aliasOf(*record);
    if (!alias || alias->empty()) {
        const IExternalizable& r = *record;
        throw DataError(std::string("object stream: record class ") + typeid(r).name() +
                        " has no registered class alias");
    }
    writeTraits("E" + *alias, *alias, 0x07, nullptr);
    record->writeExternal(*this);
}

void AmfWriter::writeValue(const AmfValue& value) {
    WriteDepthGuard guard(m_depth);
    using T = AmfValue::Type;
    switch (value.type()) {
    case T::Undefined:
        m_out.writeByte(AmfMarker::Undefined);
        return;
    case T::Null:
        m_out.writeByte(AmfMarker::Null);
        return;
    case T::Boolean:
        m_out.writeByte(value.asBool() ? AmfMarker::True : AmfMarker::False);
        return;
    case T::Integer: {
        int32_t v = value.asInt();
        if (v >= kInt29Min && v <= kInt29Max) {
            m_out.writeByte(AmfMarker::Integer);
            writeU29(static_cast<uint32_t>(v) & kU29Max);
        } else {
            m_out.writeByte(AmfMarker::Double);
            m_out.writeDouble(v);
        }
        return;
    }
    case T::Double:
        m_out.writeByte(AmfMarker::Double);
        m_out.writeDouble(value.asNumber());
        return;
    case T::String:
        m_out.writeByte(AmfMarker::String);
        writeString(*value.asString());
        return;
    case T::Date: {
        auto d = value.asDate();
        m_out.writeByte(AmfMarker::Date);
        if (writeReference(value)) return;
        m_out.writeByte(0x01);
        m_out.writeDouble(d->time);
        return;
    }
    case T::Array: {
        auto a = value.asArray();
        m_out.writeByte(AmfMarker::Array);
        if (writeReference(value)) return;
        if (a->dense.size() > (kU29Max >> 1)) throw DataError("object stream: array too long");
        writeU29((static_cast<uint32_t>(a->dense.size()) << 1) | 1);
        for (const auto& [k, v] : a->associative) {
            if (k.empty()) continue;
            writeString(k);
            writeValue(v);
        }
        writeString("");
        for (const auto& v : a->dense) writeValue(v);
        return;
    }
    case T::Object: {
        auto o = value.asObject();
        m_out.writeByte(AmfMarker::Object);
        if (writeReference(value)) return;
        writeObjectBody(*o);
        return;
    }
    case T::External: {
        auto r = value.asExternal();
        m_out.writeByte(AmfMarker::Object);
        if (writeReference(value)) return;
        writeExternal(r);
        return;
    }
    case T::ByteArray: {
        auto b = value.asByteArray();
        m_out.writeByte(AmfMarker::ByteArray);
        if (writeReference(value)) return;
        if (b->length() > (kU29Max >> 1)) throw DataError("object stream: byte array too long");
        writeU29((static_cast<uint32_t>(b->length()) << 1) | 1);
        m_out.writeBytes(b->view());
        return;
    }
    case T::IntVector: {
        auto v = value.asIntVector();
        m_out.writeByte(AmfMarker::VectorInt);
        if (writeReference(value)) return;
        if (v->items.size() > (kU29Max >> 1)) throw DataError("object stream: vector too long");
        writeU29((static_cast<uint32_t>(v->items.size()) << 1) | 1);
        m_out.writeByte(v->fixed ? 1 : 0);
        for (int32_t x : v->items) m_out.writeInt(x);
        return;
    }
    case T::UintVector: {
        auto v = value.asUintVector();
        m_out.writeByte(AmfMarker::VectorUint);
        if (writeReference(value)) return;
        if (v->items.size() > (kU29Max >> 1)) throw DataError("object stream: vector too long");
        writeU29((static_cast<uint32_t>(v->items.size()) << 1) | 1);
        m_out.writeByte(v->fixed ? 1 : 0);
        for (uint32_t x : v->items) m_out.writeUnsignedInt(x);
        return;
    }
    case T::DoubleVector: {
        auto v = value.asDoubleVector();
        m_out.writeByte(AmfMarker::VectorDouble);
        if (writeReference(value)) return;
        if (v->items.size() > (kU29Max >> 1)) throw DataError("object stream: vector too long");
        writeU29((static_cast<uint32_t>(v->items.size()) << 1) | 1);
        m_out.writeByte(v->fixed ? 1 : 0);
        for (double x : v->items) m_out.writeDouble(x);
        return;
    }
    case T::ObjectVector: {
        auto v = value.asObjectVector();
        m_out.writeByte(AmfMarker::VectorObject);
        if (writeReference(value)) return;
        if (v->items.size() > (kU29Max >> 1)) throw DataError("object stream: vector too long");
        writeU29((static_cast<uint32_t>(v->items.size()) << 1) | 1);
        m_out.writeByte(v->fixed ? 1 : 0);
        writeString(v->typeName);
        for (const auto& x : v->items) writeValue(x);
        return;
    }
    }
}

} // namespace engine
