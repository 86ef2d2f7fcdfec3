/*
 * Stores a station's name and reputation, read back in the order they were written.
 */
#include "system/Save/StationProgressData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void StationProgressData::writeExternal(engine::AmfWriter& out) {
    out.writeUTF(Name);
    out.writeDouble(Reputation);
}

void StationProgressData::readExternal(engine::AmfReader& in) {
    Name = in.readUTF();
    Reputation = in.readDouble();
}
