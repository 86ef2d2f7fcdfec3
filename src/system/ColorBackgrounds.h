#pragma once
// The fixed table of space-background palettes. Each palette is allowed for a
// set of star types (held as body-type ids, `_id` of the body-type table);
// GetBG picks one allowed palette with the shared seeded generator.
#include <cstdint>
#include <vector>

class Rndm;

class ColorBackgrounds {
public:
    ColorBackgrounds();

    // One palette for the star type id, or nullptr (no draw) when none allows it.
    // The palette is the table's own list; callers only read it.
    const std::vector<uint32_t>* GetBG(int32_t typeId) const;
    // The same for a body-type record (anything with an `_id`); null gives nullptr.
    template <typename Type>
    const std::vector<uint32_t>* GetBG(const Type* type) const {
        return type ? GetBG(static_cast<int32_t>(type->_id)) : nullptr;
    }
    // The same pick drawn from another generator (a prediction of the shared one's).
    const std::vector<uint32_t>* GetBG(int32_t typeId, Rndm& from) const;
    template <typename Type>
    const std::vector<uint32_t>* GetBG(const Type* type, Rndm& from) const {
        return type ? GetBG(static_cast<int32_t>(type->_id), from) : nullptr;
    }

    std::vector<std::vector<int32_t>> starTypes;
    std::vector<std::vector<uint32_t>> backgrounds;
};
