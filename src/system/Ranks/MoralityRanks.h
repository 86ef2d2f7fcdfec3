#pragma once
// The morality ranks: five bands of karma, from Despised to Idolized.
#include <array>
#include <cstdint>
#include <string>

class MoralityRanks {
public:
    static const MoralityRanks Despised, Disliked, Average, Liked, Idolized;
    static const std::array<const MoralityRanks*, 5> AllTypes;

    const char* const _typeName;
    // The rank holds for karma strictly above this bound.
    const double _valueFrom;

    // Text of "MoralityRank" + type name, or the type name.
    std::string Name() const;
    // The last rank whose lower bound the karma exceeds; the first when none does.
    static const MoralityRanks* GetRank(double karma);

    MoralityRanks(const MoralityRanks&) = delete;
    MoralityRanks& operator=(const MoralityRanks&) = delete;

private:
    constexpr MoralityRanks(const char* n, double from) : _typeName(n), _valueFrom(from) {}
};
