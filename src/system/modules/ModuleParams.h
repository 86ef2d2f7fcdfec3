#pragma once
// The display parameters of a catalogue entry, in the order the entry adds
// them. The module screens label each key with "param_" + key and its unit
// with "Unit_" + key. A value is a number or a display text; a text that the
// language dictionary lacks is kept as an empty value.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class ModuleParams {
public:
    using Value = std::variant<std::monostate, double, std::string>;

    void add(std::string key, double value) { items.emplace_back(std::move(key), value); }
    void addText(std::string key, std::optional<std::string> text) {
        if (text) items.emplace_back(std::move(key), std::move(*text));
        else items.emplace_back(std::move(key), std::monostate{});
    }

    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // The number under `key`; empty when the key is missing or holds no number.
    std::optional<double> number(const std::string& key) const {
        const Value* v = find(key);
        if (v == nullptr || !std::holds_alternative<double>(*v)) return std::nullopt;
        return std::get<double>(*v);
    }
    const Value* find(const std::string& key) const {
        for (const auto& item : items)
            if (item.first == key) return &item.second;
        return nullptr;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        out.reserve(items.size());
        for (const auto& item : items) out.push_back(item.first);
        return out;
    }
    std::size_t size() const { return items.size(); }

    std::vector<std::pair<std::string, Value>> items;
};
