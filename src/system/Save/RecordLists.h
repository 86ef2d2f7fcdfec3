#pragma once
// Helpers the save records share to write and read their lists as typed
// vectors of the object stream. A list that reads back as null becomes an
// empty list (the records never hand out null lists); a value of another kind
// either fails the read (`strict`) or is logged and dropped.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/DataError.h"

namespace saverecords {

inline void wrongList(const char* what, bool strict) {
    std::string msg = std::string("save: ") + what + " is not a list of the expected kind";
    if (strict) throw engine::DataError(msg);
    engine::Log::warning(msg + "; it is read as empty");
}

template <class T>
void writeRecords(engine::AmfWriter& out, const char* typeName, const std::vector<std::shared_ptr<T>>& list,
                  bool fixed = false) {
    out.writeObject(engine::AmfValue::recordVector(typeName, list, fixed));
}

// Null entries are dropped so that users never meet a null record, unless
// `keepNulls`: a row of slots keeps its empty places, so every record stays at
// its index.
template <class T>
std::vector<std::shared_ptr<T>> readRecords(engine::AmfReader& in, const char* what, bool strict,
                                            bool* fixed = nullptr, bool keepNulls = false) {
    engine::AmfValue v = in.readObject();
    if (fixed) *fixed = false;
    if (v.isNullOrUndefined()) return {};
    auto list = v.asRecordList<T>();
    if (!list) {
        wrongList(what, strict);
        return {};
    }
    if (fixed) *fixed = v.asObjectVector()->fixed;
    if (keepNulls) return *list;
    std::vector<std::shared_ptr<T>> out;
    out.reserve(list->size());
    for (auto& r : *list)
        if (r) out.push_back(std::move(r));
    return out;
}

inline void writeStrings(engine::AmfWriter& out, const std::vector<std::string>& list) {
    out.writeObject(engine::AmfValue::stringVector(list));
}

inline std::vector<std::string> readStrings(engine::AmfReader& in, const char* what, bool strict) {
    engine::AmfValue v = in.readObject();
    if (v.isNullOrUndefined()) return {};
    auto vec = v.asObjectVector();
    auto list = v.asStringList();
    if (!vec || !list || (vec->typeName != "String" && !vec->items.empty())) {
        wrongList(what, strict);
        return {};
    }
    return *list;
}

template <class T>
void writeNumbers(engine::AmfWriter& out, const std::vector<T>& list, bool fixed = false) {
    if constexpr (std::is_same_v<T, int32_t>) out.writeObject(engine::AmfValue::intVector(list, fixed));
    else if constexpr (std::is_same_v<T, uint32_t>) out.writeObject(engine::AmfValue::uintVector(list, fixed));
    else out.writeObject(engine::AmfValue::doubleVector(list, fixed));
}

template <class T>
std::vector<T> readNumbers(engine::AmfReader& in, const char* what, bool strict, bool* fixed = nullptr) {
    engine::AmfValue v = in.readObject();
    if (fixed) *fixed = false;
    if (v.isNullOrUndefined()) return {};
    std::shared_ptr<engine::AmfVector<T>> vec;
    if constexpr (std::is_same_v<T, int32_t>) vec = v.asIntVector();
    else if constexpr (std::is_same_v<T, uint32_t>) vec = v.asUintVector();
    else vec = v.asDoubleVector();
    if (!vec) {
        wrongList(what, strict);
        return {};
    }
    if (fixed) *fixed = vec->fixed;
    return vec->items;
}

// A fixed-length list: entries beyond `size` are dropped, missing ones are 0.
template <class T>
std::vector<T> fitLength(std::vector<T> list, size_t size) {
    list.resize(size, T{});
    return list;
}

} // namespace saverecords
