#pragma once
// The twelve kinds of mission a station board offers, each with its time
// limit in seconds of play, the reward at level 0 and its growth per level,
// the reputation it brings, its icon and its description. A closed set made
// once and compared by identity; saved cards name a kind by its type name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class MissionType {
public:
    static const MissionType PirateHunt;
    static const MissionType FindGoods;
    static const MissionType TransferGoods;
    static const MissionType Mining;
    static const MissionType Courier;
    static const MissionType Tourist;
    static const MissionType MoneyHelp;
    static const MissionType BugHunt;
    static const MissionType RescueMission;
    static const MissionType CaravanHunt;
    static const MissionType ContractMurder;
    static const MissionType Intimidate;
    static const std::array<const MissionType*, 12> AllTypes;

    const char* const _typeName;
    const int32_t _durationSeconds;
    const int32_t _baseCost;
    const double _costMultiplier;
    const double _reputationBase;
    const char* const _icon;

    std::string Name() const { return _typeName; }
    // The text of the type name followed by "Description", read once on the
    // first call and kept for the run; empty optional when the language lacks it.
    const std::optional<std::string>& _description() const;
    // The first kind whose name equals `name`, or nullptr.
    static const MissionType* GetTypeByName(const std::string& name);

    MissionType(const MissionType&) = delete;
    MissionType& operator=(const MissionType&) = delete;

private:
    constexpr MissionType(const char* name, int32_t duration, int32_t baseCost, double multiplier,
                          double reputation, const char* icon)
        : _typeName(name), _durationSeconds(duration), _baseCost(baseCost), _costMultiplier(multiplier),
          _reputationBase(reputation), _icon(icon) {}

    // The description once it has been looked up (the kinds are made before the language).
    mutable std::optional<std::optional<std::string>> description_;
};
