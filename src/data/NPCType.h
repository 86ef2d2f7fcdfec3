#pragma once
// How a ship behaves and whose side it is on. A closed set of fifteen values,
// compared by identity; quest files choose one by its type name.
#include <array>
#include <cstdint>
#include <string>

class NPCType {
public:
    static const NPCType Player;
    static const NPCType TraderNoWeapons;
    static const NPCType Miner;
    static const NPCType Explorer;
    static const NPCType Trader;
    static const NPCType Pirate;
    static const NPCType LawForces;
    static const NPCType Fighter;
    static const NPCType Enemy;
    static const NPCType Ally;
    static const NPCType AllyAFK;
    static const NPCType Mercenary;
    static const NPCType Automaton;
    static const NPCType Zentarks;
    static const NPCType Angler;
    // Every behaviour in creation order.
    static const std::array<const NPCType*, 15> Enum;

    // The type name itself, in every language.
    std::string Name() const { return _typeName; }
    // The first behaviour whose type name equals `name`, or nullptr.
    static const NPCType* GetTypeByName(const std::string& name);

    const char* const _typeName;
    // 0 civilian, law and friendly; 1 the player and the player's fighters; 2 hostile.
    const int32_t BadNPCLevel;
    const bool FollowPlayer;
    const bool isMercenary;

    NPCType(const NPCType&) = delete;
    NPCType& operator=(const NPCType&) = delete;

private:
    constexpr NPCType(const char* typeName, int32_t badNPCLevel, bool followPlayer, bool mercenary)
        : _typeName(typeName), BadNPCLevel(badNPCLevel), FollowPlayer(followPlayer), isMercenary(mercenary) {}
};
