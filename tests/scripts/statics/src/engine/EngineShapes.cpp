// The engine keeps a list of its own (src/engine/STATICS): its mutable
// statics are found and checked the same way (see ../../EXPECTED).
#include <functional>

namespace engine {

void (*engineHook)(int) = nullptr;
std::function<void()> engineCallback;

class Runtime {
public:
    static Runtime* current;
    static Runtime& instance() {
        static Runtime r;
        return r;
    }
};

} // namespace engine
