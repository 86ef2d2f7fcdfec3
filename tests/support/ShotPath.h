// Where a test writes the pictures it takes: $ORVANDEL_SHOT_DIR when it is set, else a
// "shots" folder beside the test program, so a run never writes into the folder it was
// started from.
#pragma once

#include <string>

namespace test_support {

// The folder for pictures, made if it is missing.
std::string shotDir();
// shotDir() joined with a file name.
std::string shotPath(const std::string& name);

} // namespace test_support
