/*
 * Defines two shared action constants, initialised before any dynamic initialiser runs.
 */
#include "objects/Ships/ShipSlaveAction.h"

constinit const ShipSlaveAction ShipSlaveAction::Attack{"Attack"};
constinit const ShipSlaveAction ShipSlaveAction::Return{"Return"};
