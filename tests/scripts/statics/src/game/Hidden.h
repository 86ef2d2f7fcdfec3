// Macros that make statics out of the sight of the reader of the sources,
// which writes out only the macros of the file it reads (see Hidden.cpp).
#pragma once

#define HIDDEN_GLOBAL(type, name) type name
#define HIDDEN_LOCAL(type, name) static type name = 0
