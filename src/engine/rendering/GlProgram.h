#pragma once
// Compiles and links one GLES shader program. Failures are logged with what the
// program is for, and give 0 (drawing with program 0 draws nothing).
#include <string>

namespace engine {

class GlProgram {
public:
    static unsigned build(const std::string& vertexSource, const std::string& fragmentSource, const char* what);
};

} // namespace engine
