// The save stream through the game's own records: any bytes give a game the
// world can take (every record present, lists the game indexes in step, a
// current ship with a type), marked damaged exactly when something could not
// be read, and that game writes and reads back unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/io/ByteArray.h"
#include "system/Save/Save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareGameTables();
    fuzz::startInput();
    engine::ByteArray bytes(data, size);
    fuzz::checkUsableGame(Save::GetSaveFromBytes(&bytes));
    return 0;
}
