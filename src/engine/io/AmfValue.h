#pragma once
// One value of the runtime's object stream (AMF3). Objects, arrays, vectors,
// byte arrays and externalisable records are held by shared_ptr so that the
// same object written twice becomes a reference in the stream and reads back
// as one shared object.
//
// Numbers: Integer holds an int32 (written as an AMF3 integer when it fits in
// 29 bits, otherwise as a double, as the runtime does); Double holds a Number.
// Use fromUint for uint values.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/AmfVector.h"
#include "engine/io/IExternalizable.h"

namespace engine {

class AmfObject;
class ByteArray;
struct AmfArray;
struct AmfDate;

class AmfValue {
public:
    enum class Type {
        Undefined, Null, Boolean, Integer, Double, String, Date, Array, Object, External,
        ByteArray, IntVector, UintVector, DoubleVector, ObjectVector
    };

    AmfValue() = default;                       // undefined
    AmfValue(std::nullptr_t) : m_v(nullptr) {}
    AmfValue(bool v) : m_v(v) {}
    AmfValue(int32_t v) : m_v(v) {}
    AmfValue(uint32_t v);                       // same as fromUint
    AmfValue(int64_t v);                        // Integer when it fits an int32, else Double
    AmfValue(double v) : m_v(v) {}
    AmfValue(std::string v) : m_v(std::move(v)) {}
    AmfValue(std::string_view v) : m_v(std::string(v)) {}
    AmfValue(const char* v) : m_v(std::string(v ? v : "")) {}
    // A null pointer of any of these gives Null.
    AmfValue(std::shared_ptr<AmfDate> v);
    AmfValue(std::shared_ptr<AmfArray> v);
    AmfValue(std::shared_ptr<AmfObject> v);
    AmfValue(std::shared_ptr<ByteArray> v);
    AmfValue(std::shared_ptr<AmfVector<int32_t>> v);
    AmfValue(std::shared_ptr<AmfVector<uint32_t>> v);
    AmfValue(std::shared_ptr<AmfVector<double>> v);
    AmfValue(std::shared_ptr<AmfVector<AmfValue>> v);
    AmfValue(std::shared_ptr<IExternalizable> v);
    template <class T>
        requires std::derived_from<T, IExternalizable>
    AmfValue(std::shared_ptr<T> v) : AmfValue(std::static_pointer_cast<IExternalizable>(std::move(v))) {}

    static AmfValue null() { return AmfValue(nullptr); }
    static AmfValue fromUint(uint32_t v);
    static AmfValue newObject();                // anonymous dynamic object
    static AmfValue newArray();
    static AmfValue date(double time);
    static AmfValue bytes(ByteArray data);
    static AmfValue intVector(std::vector<int32_t> items, bool fixed = false);
    static AmfValue uintVector(std::vector<uint32_t> items, bool fixed = false);
    static AmfValue doubleVector(std::vector<double> items, bool fixed = false);
    static AmfValue objectVector(std::string typeName, std::vector<AmfValue> items = {}, bool fixed = false);
    static AmfValue stringVector(const std::vector<std::string>& items, bool fixed = false); // type "String"

    // An object vector of records (null entries stay null).
    template <class T>
    static AmfValue recordVector(std::string typeName, const std::vector<std::shared_ptr<T>>& records,
                                 bool fixed = false) {
        std::vector<AmfValue> items;
        items.reserve(records.size());
        for (const auto& r : records) items.push_back(r ? AmfValue(r) : AmfValue(nullptr));
        return objectVector(std::move(typeName), std::move(items), fixed);
    }

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullOrUndefined() const { return isUndefined() || isNull(); }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }

    // Typed access: the fallback (or nullptr) when the value is of another type.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0.0) const;   // Integer or Double
    int32_t asInt(int32_t fallback = 0) const;      // through toInt32 for a Double
    uint32_t asUint(uint32_t fallback = 0) const;   // through toUint32
    const std::string* asString() const;
    std::string asStringOr(std::string fallback = {}) const;
    std::shared_ptr<AmfDate> asDate() const;
    std::shared_ptr<AmfArray> asArray() const;
    std::shared_ptr<AmfObject> asObject() const;
    std::shared_ptr<ByteArray> asByteArray() const;
    std::shared_ptr<AmfVector<int32_t>> asIntVector() const;
    std::shared_ptr<AmfVector<uint32_t>> asUintVector() const;
    std::shared_ptr<AmfVector<double>> asDoubleVector() const;
    std::shared_ptr<AmfVector<AmfValue>> asObjectVector() const;
    std::shared_ptr<IExternalizable> asExternal() const;
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(asExternal());
    }

    // A list of records from an object vector: nullopt when this is not an
    // object vector or an entry is neither null nor a T.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> asRecordList() const;
    // A list of strings from an object vector of strings (nulls become "").
    std::optional<std::vector<std::string>> asStringList() const;

    // Identity of the object behind the value (nullptr for plain values).
    const void* identity() const;

private:
    using Storage = std::variant<std::monostate, std::nullptr_t, bool, int32_t, double, std::string,
                                 std::shared_ptr<AmfDate>, std::shared_ptr<AmfArray>, std::shared_ptr<AmfObject>,
                                 std::shared_ptr<IExternalizable>, std::shared_ptr<ByteArray>,
                                 std::shared_ptr<AmfVector<int32_t>>, std::shared_ptr<AmfVector<uint32_t>>,
                                 std::shared_ptr<AmfVector<double>>, std::shared_ptr<AmfVector<AmfValue>>>;
    template <class P>
    std::shared_ptr<P> get() const {
        const auto* p = std::get_if<std::shared_ptr<P>>(&m_v);
        return p ? *p : nullptr;
    }
    Storage m_v;
};

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> AmfValue::asRecordList() const {
    auto vec = asObjectVector();
    if (!vec) return std::nullopt;
    std::vector<std::shared_ptr<T>> out;
    out.reserve(vec->items.size());
    for (const AmfValue& item : vec->items) {
        if (item.isNullOrUndefined()) {
            out.push_back(nullptr);
            continue;
        }
        auto r = item.as<T>();
        if (!r) return std::nullopt;
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace engine
