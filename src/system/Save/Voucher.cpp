/*
 * Saves and restores a voucher as text, number, text, in one fixed order.
 */
#include "system/Save/Voucher.h"

#include "engine/Convert.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

void Voucher::writeExternal(engine::AmfWriter& out) {
    out.writeUTF(PirateName);
    out.writeDouble(Bounty);
    out.writeUTF(SystemName);
}

void Voucher::readExternal(engine::AmfReader& in) {
    PirateName = in.readUTF();
    // Bounty travels as a double, which holds every int32_t exactly.
    Bounty = engine::toInt32(in.readDouble());
    SystemName = in.readUTF();
}
