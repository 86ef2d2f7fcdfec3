/*
 * Defines the five places as compile-time constants, so their addresses are valid before any
 * dynamic initialisation runs and other static tables, such as the event kinds, can point at them.
 */
#include "system/SystemEvents/StarSystemEventPlace.h"

constinit const StarSystemEventPlace StarSystemEventPlace::DeepSpace{"DeepSpace", 0.015};
constinit const StarSystemEventPlace StarSystemEventPlace::NearSpace{"NearSpace", 0.05};
constinit const StarSystemEventPlace StarSystemEventPlace::HabitableBubble{"HabitableBubble", 1};
constinit const StarSystemEventPlace StarSystemEventPlace::AnySpace{"AnySpace", 0.015};
constinit const StarSystemEventPlace StarSystemEventPlace::HandMade{"HandMade", 0};

constinit const std::array<const StarSystemEventPlace*, 5> StarSystemEventPlace::AllTypes = {
    &DeepSpace, &NearSpace, &HabitableBubble, &AnySpace, &HandMade};
