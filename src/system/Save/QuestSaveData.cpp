/*
 * Writes and reads one quest record as four bare values, so both methods must keep the same order
 * and the same types.
 */
#include "system/Save/QuestSaveData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void QuestSaveData::writeExternal(engine::AmfWriter& out) {
    out.writeUnsignedInt(ID);
    out.writeBoolean(isCompleted);
    out.writeInt(step);
    out.writeUnsignedInt(reserved);
}

void QuestSaveData::readExternal(engine::AmfReader& in) {
    ID = in.readUnsignedInt();
    isCompleted = in.readBoolean();
    step = in.readInt();
    reserved = in.readUnsignedInt();
}
