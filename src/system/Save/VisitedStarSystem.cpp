/*
 * Copies one system's exploration record and passes its three unsigned integers through a save
 * stream, read in the order they were written.
 */
#include "system/Save/VisitedStarSystem.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

// The copy is a separate object, so changing its masks leaves this one alone.
std::shared_ptr<VisitedStarSystem> VisitedStarSystem::Copy() const {
    auto c = std::make_shared<VisitedStarSystem>();
    c->systemId = systemId;
    c->discovered = discovered;
    c->scanned = scanned;
    return c;
}

void VisitedStarSystem::writeExternal(engine::AmfWriter& out) {
    out.writeUnsignedInt(systemId);
    out.writeUnsignedInt(discovered);
    out.writeUnsignedInt(scanned);
}

void VisitedStarSystem::readExternal(engine::AmfReader& in) {
    systemId = in.readUnsignedInt();
    discovered = in.readUnsignedInt();
    scanned = in.readUnsignedInt();
}
