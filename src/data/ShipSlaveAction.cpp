/*
 * Defines the two fighter orders as constants ready before dynamic initialisation.
 */
#include "data/ShipSlaveAction.h"

constinit const ShipSlaveAction ShipSlaveAction::Attack{"Attack"};
constinit const ShipSlaveAction ShipSlaveAction::Return{"Return"};
