/*
 * Reads the particle level afresh from the global settings on each call.
 */
#include "objects/ParticleFactory.h"

#include "base/GameGlobals.h"
#include "system/Save/SettingsSave.h"

double ParticleFactory::particleLevel() {
    return GameGlobals::save_settings ? GameGlobals::save_settings->_settings.graphics_particles : 3.0;
}
