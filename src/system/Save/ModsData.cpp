/*
 * Stores the mod switches and names as a run of flag and text pairs without names or a version.
 * Both methods must keep the same order: a field added or moved in only one of them shifts
 * everything read after it, in this record and in those that follow.
 */
#include "system/Save/ModsData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void ModsData::writeExternal(engine::AmfWriter& out) {
    out.writeBoolean(isStoryOn);
    out.writeUTF(StoryName);
    out.writeBoolean(isStarsOn);
    out.writeUTF(StarsName);
    // This switch is the flag of the third pair, whose text is reserverName1.
    out.writeBoolean(isTexturesOn);
    out.writeUTF(reserverName1);
    out.writeBoolean(reserverOn2);
    out.writeUTF(reserverName2);
    out.writeBoolean(reserverOn3);
    out.writeUTF(reserverName3);
    out.writeBoolean(reserverOn4);
    out.writeUTF(reserverName4);
    out.writeBoolean(reserverOn5);
    out.writeUTF(reserverName5);
}

void ModsData::readExternal(engine::AmfReader& in) {
    isStoryOn = in.readBoolean();
    StoryName = in.readUTF();
    isStarsOn = in.readBoolean();
    StarsName = in.readUTF();
    isTexturesOn = in.readBoolean();
    reserverName1 = in.readUTF();
    reserverOn2 = in.readBoolean();
    reserverName2 = in.readUTF();
    reserverOn3 = in.readBoolean();
    reserverName3 = in.readUTF();
    reserverOn4 = in.readBoolean();
    reserverName4 = in.readUTF();
    reserverOn5 = in.readBoolean();
    reserverName5 = in.readUTF();
}
