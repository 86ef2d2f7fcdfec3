/*
 * Stores the two map coordinates as doubles, X before Y; readExternal depends on that order.
 */
#include "system/Save/PlayerInfo.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void PlayerInfo::writeExternal(engine::AmfWriter& out) {
    out.writeDouble(secXf);
    out.writeDouble(secYf);
}

void PlayerInfo::readExternal(engine::AmfReader& in) {
    secXf = in.readDouble();
    secYf = in.readDouble();
}
