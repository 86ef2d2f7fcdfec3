#pragma once
// The rules of the pilot log's actions: which star a mission is shown at on
// the galaxy map, the once-per-set payment of an expedition (the paid sets are
// kept as "seed;" entries in one text, matched as whole entries) and the
// reward materials, of which a full store reports what it could not take.
#include <cstdint>
#include <string>
#include <vector>

class CraftMaterial;
class ExtraData;
class MissionType;

class PilotLogRules {
public:
    PilotLogRules() = delete;

    // True when the mission is shown at its target star, false for its home star.
    static bool ShowsTarget(const MissionType* type, bool complete);
    // The "seed;" entry of an expedition set.
    static std::string ExpeditionKey(uint32_t seed);
    // Whether the text of paid sets holds this seed as a whole entry.
    static bool ExpeditionPaid(const std::string& paid, uint32_t seed);
    // Adds `units` of each material; returns the materials a full store could
    // not take whole, in order (each once).
    static std::vector<const CraftMaterial*> AddRewardMaterials(ExtraData& extra,
                                                                const std::vector<const CraftMaterial*>& materials,
                                                                int32_t units);
};
