#pragma once
// The state of one side quest: the step reached and whether it is completed.
#include <cstdint>

#include "engine/io/IExternalizable.h"

class QuestSaveData : public engine::IExternalizable {
public:
    uint32_t ID = 4294967295u;
    bool isCompleted = false;
    int32_t step = -1;
    uint32_t reserved = 0;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
