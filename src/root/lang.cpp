/*
 * Defines the one dictionary that all callers share, empty at program start.
 */
#include "root/lang.h"

std::unordered_map<std::string, std::string> lang::dic;

void lang::reset() { dic.clear(); }
