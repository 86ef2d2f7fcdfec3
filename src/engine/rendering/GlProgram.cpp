/*
 * Compiles a vertex and a fragment shader and links them into a program, or logs the failure and
 * gives 0. A failed step deletes the shader and program objects made so far. A GL context must be
 * current on the calling thread.
 */
#include "engine/rendering/GlProgram.h"

#include <epoxy/gl.h>

#include "engine/Log.h"

namespace engine {

namespace {
GLuint compile(GLenum kind, const std::string& src, const char* what) {
    GLuint s = glCreateShader(kind);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error(std::string(what) + " shader failed to compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

unsigned GlProgram::build(const std::string& vertexSource, const std::string& fragmentSource, const char* what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    // Both sources are compiled before either result is checked, so one run logs the errors of
    // both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // GL only marks an attached shader for deletion and frees it with the program, so the caller
    // has just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::error(std::string(what) + " program failed to link");
        glDeleteProgram(prog);
        return 0;
    }
    return prog;
}

} // namespace engine
