#include "root/ConsoleMethods.h"

#include "engine/console/Console.h"

void ConsoleMethods::GC() {
    // Memory is released as it goes out of use here; there is nothing to collect.
    engine::Console::getInstance().trace("GC is running now!", engine::Console::DATA);
}
