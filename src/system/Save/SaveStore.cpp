/*
 * Remembers damaged slots and reports the first failed write of each kind; later failures stay
 * silent until a success removes the kind from told_.
 */
#include "system/Save/SaveStore.h"

void SaveStore::markSlot(int32_t slot, bool damaged) {
    if (damaged) damagedSlots_.insert(slot);
    else damagedSlots_.erase(slot);
}

void SaveStore::noteWrite(Write kind, bool written, const std::string& reasonKey, const std::string& detail) const {
    if (written) {
        told_.erase(kind);
        return;
    }
    if (!told_.insert(kind).second) return;
    if (writeFailed)
        writeFailed(kind == Write::Autosave ? "AutosaveFailed" : "SettingsSaveFailed", reasonKey, detail);
}
