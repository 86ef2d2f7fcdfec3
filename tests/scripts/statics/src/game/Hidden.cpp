// Built into an object of its own for the check of the built objects: two
// mutable statics the reader of the sources cannot see (made by the macros of
// another file), which only that check finds (see ../../EXPECTED_BUILT), beside
// what it must not take for a static: constants made as the program starts or
// at their first use (the reader sees them), and what the compiler makes for
// itself (guard variables, a class's table of virtual functions and its type).
#include "Hidden.h"

#include <string>
#include <vector>

HIDDEN_GLOBAL(int, hiddenCounter) = 0;

int hiddenCalls() {
    HIDDEN_LOCAL(int, calls);
    static const std::vector<int> kTable = {1, 2, 3};   // made at its first use, behind a guard variable
    return ++calls + static_cast<int>(kTable.size());
}

namespace {
const std::string kTitle = "title";                    // made as the program starts
} // namespace

class Shown {
public:
    virtual ~Shown() = default;
    static const std::string kName;
    virtual int size() const { return static_cast<int>(kTitle.size() + kName.size()); }
};

const std::string Shown::kName = "shown";

int shownSize() { return Shown().size() + hiddenCounter; }
