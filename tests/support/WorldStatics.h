#pragma once
// The statics of the in-flight world back to their start, for fixtures that
// build a headless Universe: bus listeners, world root, renderer, managers,
// particle pools, the escort records, the databases and the save in play.
#include <memory>

class WorldHooks;

namespace testsupport {

// The table the fixtures hand the worlds they make (the game root's in play);
// resetWorldStatics empties it.
WorldHooks& worldHooks();
std::shared_ptr<WorldHooks> sharedWorldHooks();

void resetWorldStatics();

// Fresh settings and save, a save that takes nothing from the world, and a
// Universe built without renderer or sound: what a headless world fixture sets
// before it makes its Universe.
void useHeadlessWorldHooks();

} // namespace testsupport
