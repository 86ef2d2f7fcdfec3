#pragma once
// What a part reads when it was handed no table of calls (or no record of
// shared things): one constant instance of the type, every call unset.
template <class Table>
const Table& orEmpty(const Table* table) {
    static const Table empty;
    return table ? *table : empty;
}
