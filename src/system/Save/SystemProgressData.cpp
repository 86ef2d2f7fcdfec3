/*
 * Writes and reads Name, then Fine, in the same order, because the stream carries no field names.
 */
#include "system/Save/SystemProgressData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void SystemProgressData::writeExternal(engine::AmfWriter& out) {
    out.writeUTF(Name);
    out.writeDouble(Fine);
}

void SystemProgressData::readExternal(engine::AmfReader& in) {
    Name = in.readUTF();
    Fine = in.readDouble();
}
