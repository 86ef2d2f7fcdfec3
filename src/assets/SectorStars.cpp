/*
 * Belongs to the interface that lists a map sector's database stars.
 */
#include "assets/SectorStars.h"

std::function<const SectorStars::List&(double, double)> SectorStars::inSector;
