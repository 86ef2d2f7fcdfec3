#pragma once
// The entries of one module kind by size (1 to 9) and grade letter ('E' to
// 'A'); a kind fills the cells of the sizes and grades it comes in, when the
// catalogue is built, and clears them with the catalogue. Its named entries
// (SecondE, ThirdA, ...) are read-only views of the cells, so they read nullptr
// while there is no catalogue.
#include <array>
#include <cstddef>
#include <cstdint>

template <class Kind>
class ModuleGrid {
public:
    static constexpr int32_t kSizes = 9;
    static constexpr int32_t kGrades = 5;

    // The cell itself, for the kind's named views; size and grade must be in range.
    constexpr const Kind* const& cell(int32_t size, char grade) const { return cells_[index(size, grade)]; }
    // The entry of this size and grade; nullptr out of range or before the catalogue.
    const Kind* at(int32_t size, char grade) const {
        return inRange(size, grade) ? cells_[index(size, grade)] : nullptr;
    }
    void put(int32_t size, char grade, const Kind* entry) { cells_[index(size, grade)] = entry; }
    void clear() { cells_.fill(nullptr); }

    static constexpr bool inRange(int32_t size, char grade) {
        return size >= 1 && size <= kSizes && gradeIndex(grade) < kGrades;
    }

private:
    static constexpr int32_t gradeIndex(char grade) {
        constexpr char letters[kGrades] = {'E', 'D', 'C', 'B', 'A'};
        for (int32_t i = 0; i < kGrades; ++i)
            if (letters[i] == grade) return i;
        return kGrades;
    }
    static constexpr std::size_t index(int32_t size, char grade) {
        return static_cast<std::size_t>((size - 1) * kGrades + gradeIndex(grade));
    }

    std::array<const Kind*, static_cast<std::size_t>(kSizes * kGrades)> cells_{};
};
