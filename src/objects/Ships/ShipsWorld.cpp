/*
 * Gives the ships' shared state its storage: null pointers, empty name, zero clock.
 */
#include "objects/Ships/ShipsWorld.h"

std::shared_ptr<Ship> ShipsWorld::player_ship;
std::shared_ptr<ShipTarget> ShipsWorld::hiddenTarget;
std::string ShipsWorld::currSystem;
double ShipsWorld::currentTime = 0;
ShipsWorld* ShipsWorld::_instance = nullptr;
