#include "system/Save/SaveStore.h"

void SaveStore::markSlot(int32_t slot, bool damaged) {
    if (damaged) damagedSlots_.insert(slot);
    else damagedSlots_.erase(slot);
}
