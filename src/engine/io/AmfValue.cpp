#include "engine/io/AmfValue.h"

#include "engine/Convert.h"
#include "engine/io/AmfArray.h"
#include "engine/io/AmfDate.h"
#include "engine/io/AmfObject.h"
#include "engine/io/ByteArray.h"

namespace engine {

namespace {
template <class P, class V>
void assignOrNull(V& storage, std::shared_ptr<P> p) {
    if (p) storage = std::move(p);
    else storage = nullptr;
}
} // namespace

AmfValue::AmfValue(uint32_t v) {
    if (v <= 0x7FFFFFFFu) m_v = static_cast<int32_t>(v);
    else m_v = static_cast<double>(v);
}

AmfValue::AmfValue(int64_t v) {
    if (v >= INT32_MIN && v <= INT32_MAX) m_v = static_cast<int32_t>(v);
    else m_v = static_cast<double>(v);
}

AmfValue::AmfValue(std::shared_ptr<AmfDate> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfArray> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfObject> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<ByteArray> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfVector<int32_t>> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfVector<uint32_t>> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfVector<double>> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<AmfVector<AmfValue>> v) { assignOrNull(m_v, std::move(v)); }
AmfValue::AmfValue(std::shared_ptr<IExternalizable> v) { assignOrNull(m_v, std::move(v)); }

AmfValue AmfValue::fromUint(uint32_t v) { return AmfValue(v); }

AmfValue AmfValue::newObject() { return AmfValue(std::make_shared<AmfObject>()); }

AmfValue AmfValue::newArray() { return AmfValue(std::make_shared<AmfArray>()); }

AmfValue AmfValue::date(double time) {
    auto d = std::make_shared<AmfDate>();
    d->time = time;
    return AmfValue(std::move(d));
}

AmfValue AmfValue::bytes(ByteArray data) { return AmfValue(std::make_shared<ByteArray>(std::move(data))); }

AmfValue AmfValue::intVector(std::vector<int32_t> items, bool fixed) {
    auto v = std::make_shared<AmfVector<int32_t>>();
    v->items = std::move(items);
    v->fixed = fixed;
    return AmfValue(std::move(v));
}

AmfValue AmfValue::uintVector(std::vector<uint32_t> items, bool fixed) {
    auto v = std::make_shared<AmfVector<uint32_t>>();
    v->items = std::move(items);
    v->fixed = fixed;
    return AmfValue(std::move(v));
}

AmfValue AmfValue::doubleVector(std::vector<double> items, bool fixed) {
    auto v = std::make_shared<AmfVector<double>>();
    v->items = std::move(items);
    v->fixed = fixed;
    return AmfValue(std::move(v));
}

AmfValue AmfValue::objectVector(std::string typeName, std::vector<AmfValue> items, bool fixed) {
    auto v = std::make_shared<AmfVector<AmfValue>>();
    v->items = std::move(items);
    v->fixed = fixed;
    v->typeName = std::move(typeName);
    return AmfValue(std::move(v));
}

AmfValue AmfValue::stringVector(const std::vector<std::string>& items, bool fixed) {
    std::vector<AmfValue> values;
    values.reserve(items.size());
    for (const auto& s : items) values.emplace_back(s);
    return objectVector("String", std::move(values), fixed);
}

bool AmfValue::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&m_v);
    return b ? *b : fallback;
}

double AmfValue::asNumber(double fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&m_v)) return *i;
    if (const double* d = std::get_if<double>(&m_v)) return *d;
    return fallback;
}

int32_t AmfValue::asInt(int32_t fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&m_v)) return *i;
    if (const double* d = std::get_if<double>(&m_v)) return toInt32(*d);
    return fallback;
}

uint32_t AmfValue::asUint(uint32_t fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&m_v)) return static_cast<uint32_t>(*i);
    if (const double* d = std::get_if<double>(&m_v)) return toUint32(*d);
    return fallback;
}

const std::string* AmfValue::asString() const { return std::get_if<std::string>(&m_v); }

std::string AmfValue::asStringOr(std::string fallback) const {
    const std::string* s = asString();
    return s ? *s : std::move(fallback);
}

std::shared_ptr<AmfDate> AmfValue::asDate() const { return get<AmfDate>(); }
std::shared_ptr<AmfArray> AmfValue::asArray() const { return get<AmfArray>(); }
std::shared_ptr<AmfObject> AmfValue::asObject() const { return get<AmfObject>(); }
std::shared_ptr<ByteArray> AmfValue::asByteArray() const { return get<ByteArray>(); }
std::shared_ptr<AmfVector<int32_t>> AmfValue::asIntVector() const { return get<AmfVector<int32_t>>(); }
std::shared_ptr<AmfVector<uint32_t>> AmfValue::asUintVector() const { return get<AmfVector<uint32_t>>(); }
std::shared_ptr<AmfVector<double>> AmfValue::asDoubleVector() const { return get<AmfVector<double>>(); }
std::shared_ptr<AmfVector<AmfValue>> AmfValue::asObjectVector() const { return get<AmfVector<AmfValue>>(); }
std::shared_ptr<IExternalizable> AmfValue::asExternal() const { return get<IExternalizable>(); }

std::optional<std::vector<std::string>> AmfValue::asStringList() const {
    auto vec = asObjectVector();
    if (!vec) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(vec->items.size());
    for (const AmfValue& item : vec->items) {
        if (item.isNullOrUndefined()) {
            out.emplace_back();
        } else if (const std::string* s = item.asString()) {
            out.push_back(*s);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

const void* AmfValue::identity() const {
    return std::visit(
        [](const auto& v) -> const void* {
            if constexpr (requires { v.get(); }) return static_cast<const void*>(v.get());
            else return nullptr;
        },
        m_v);
}

} // namespace engine
